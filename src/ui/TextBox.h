#pragma once

class QLineEdit;
class QWidget;

// A one-line text box named `name` (its object name), taking at most
// `maxLength` characters, read-only where the clerk only reads it.
QLineEdit* MakeTextBox(QWidget* parent, const char* name, int maxLength, bool readOnly);
