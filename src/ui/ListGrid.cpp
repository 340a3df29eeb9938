/*
 * Shared setup for the program's grids. SetUpRowList makes a grid read-only with single whole-row
 * selection. The other helpers build on it for report rows, register grids and headed table
 * widgets, and for a panel that stacks commands, grid and entry.
 */
#include "ui/ListGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

void SetUpRowList(QTableView* view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
}

void SetUpReportGrid(QTableView* view)
{
    SetUpRowList(view);
    // Rows are the font's line height plus 8 pixels; a 16-pixel font gives 24-pixel rows.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
}

QTableView* MakeRegisterGrid(QAbstractItemModel* model, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setModel(model);
    SetUpRowList(grid);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->setColumnWidth(0, 110);
    return grid;
}

QTableWidget* MakeListGrid(const QString& objectName, const QStringList& headings, QWidget* parent)
{
    // Starts with no rows and one column per heading.
    auto* grid = new QTableWidget(0, int(headings.size()), parent);
    grid->setObjectName(objectName);
    grid->setHorizontalHeaderLabels(headings);
    SetUpRowList(grid);
    return grid;
}

void LayOutListPanel(QWidget* panel, const QList<QPushButton*>& commands, QWidget* grid, QWidget* entry)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* b : commands)
        row->addWidget(b);
    row->addStretch();
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(row);
    // Stretch 1 gives the grid all the spare height.
    layout->addWidget(grid, 1);
    layout->addWidget(entry);
}
