#pragma once
#include <QStringList>

class QAbstractItemModel;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;

#include <QList>

// Makes `view` a read-only list picked a whole row at a time, without row
// numbers, its last column taking the spare width.
void SetUpRowList(QTableView* view);
// SetUpRowList, with rows a line of the view's font high (the reports' grids).
void SetUpReportGrid(QTableView* view);

// A grid of a register's list (code, name): read-only, rows of a fixed
// height, the code column 110 pixels wide.
QTableView* MakeRegisterGrid(QAbstractItemModel* model, QWidget* parent);

// A read-only grid of whole rows, one selected at a time, as the screens'
// small lists (job lines, job sheet) show them.
QTableWidget* MakeListGrid(const QString& objectName, const QStringList& headings, QWidget* parent);

// Lays out a list panel: its commands in a row above the grid, and the
// entry panel that adds or changes rows below it.
void LayOutListPanel(QWidget* panel, const QList<QPushButton*>& commands, QWidget* grid, QWidget* entry);
