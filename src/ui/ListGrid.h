#pragma once
#include <QStringList>

class QTableWidget;
class QWidget;

// A read-only grid of whole rows, one selected at a time, as the screens'
// small lists (job lines, job sheet) show them.
QTableWidget* MakeListGrid(const QString& objectName, const QStringList& headings, QWidget* parent);
