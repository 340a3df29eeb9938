#pragma once
#include <QApplication>

// The program's application object. A database failure that a screen does
// not handle itself (a read in a slot, say) ends the action, not the program:
// it is logged with its detail and told to the user by its cause.
class ProgramApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

class QIcon;
// The program's own icon in every size it is drawn in, shown on every window
// instead of Qt's.
QIcon ProgramIcon();

// What every window of the program shares: its icon, Qt's own texts in
// Thai, and the keyboard rules of the counter (ui/KeyboardFlow.h).
void SetUpProgramLook();
