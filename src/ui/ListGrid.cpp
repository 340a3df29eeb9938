#include "ListGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

QTableWidget* MakeListGrid(const QString& objectName, const QStringList& headings, QWidget* parent)
{
    auto* grid = new QTableWidget(0, int(headings.size()), parent);
    grid->setObjectName(objectName);
    grid->setHorizontalHeaderLabels(headings);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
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
    layout->addWidget(grid, 1);
    layout->addWidget(entry);
}
