#pragma once
#include "reports/PartsList.h"
#include "ui/ScreenWindow.h"

#include <QAbstractTableModel>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The lines of a parts search, fetched a page at a time as the grid scrolls.
class PartsListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageSize = 200;
    enum Column { CodeColumn, NameColumn, OnHandColumn, UnitColumn, GroupColumn, ColumnCount };

    explicit PartsListModel(const db::Connection& connection, QObject* parent = nullptr);
    // Starts a new search (throws db::Error when the first page cannot be read).
    void search(const partslist::Search& search);
    void clear();
    const partslist::Line& line(int row) const { return m_lines.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    const db::Connection& m_connection;
    partslist::Search m_search;
    QList<partslist::Line> m_lines;
    bool m_more = false;
};

// The parts list window: searches the part register and prints the list
// with each part's quantity on hand.
class Tfind_product_code : public ScreenWindow {
    Q_OBJECT
public:
    explicit Tfind_product_code(QWidget* parent = nullptr);

    QLineEdit* searchText() const { return m_text; }
    QLabel* searchLabel() const { return m_label; }
    QButtonGroup* searchChoice() const { return m_searchBy; }
    QButtonGroup* sortChoice() const { return m_sortBy; }
    QPushButton* printButton() const { return m_print; }
    QTableView* grid() const { return m_grid; }
    PartsListModel* model() const { return m_model; }

protected:
    void firstActivation() override;

private:
    partslist::Search currentSearch() const;
    void runQuery();
    void searchChoiceClicked(int id);
    void cellClicked(const QModelIndex& index);
    void cellDoubleClicked(const QModelIndex& index);
    void printList();

    QButtonGroup* m_searchBy;
    QButtonGroup* m_sortBy;
    QLabel* m_label;
    QLineEdit* m_text;
    QPushButton* m_print;
    QTableView* m_grid;
    PartsListModel* m_model;
};
