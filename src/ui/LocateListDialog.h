#pragma once
#include "data/Database.h"

#include <QDialog>
#include <functional>
#include <QList>
#include <QSqlRecord>
#include <QVariantList>
#include <QVariantMap>

class QLabel;
class QLineEdit;
class LocatePages;
class QTableView;
class QButtonGroup;

// A search page: a read-only list from one query, a search box that moves
// to the first row whose chosen column begins with the typed text, Enter
// takes the row, Esc closes. Optional sort choices re-run the list in
// another order and search another column.
class LocateListDialog : public QDialog {
    Q_OBJECT
public:
    struct Column {
        QString name;    // result column
        QString caption; // grid heading
    };
    struct SortChoice {
        QString caption;      // the choice's caption
        QString orderBy;      // appended as " order by ..."
        QString searchColumn; // the column the search box matches
        QString searchLabel;  // caption beside the search box
        // Where the search column does not lead the order: the order's first
        // expression, and from the typed text a value every matching row's
        // expression begins with (empty when the text gives none), so that
        // the search seeks in the order's index instead of reading from the
        // top. Without them a search of such a column looks among the first
        // rows and then through the column's own index.
        QString seekExpression = {};
        std::function<QString(const QString&)> seekFrom = {};
    };

    // `sql` is the statement without its order clause; `params` its values.
    LocateListDialog(const db::Connection& connection, const QString& title, const QString& sql,
                     const QVariantMap& params, const QList<Column>& columns, const QList<SortChoice>& sorts,
                     const QString& sortGroupCaption = QString(), QWidget* parent = nullptr);

    // The chosen row (empty when closed without one).
    QSqlRecord chosen() const { return m_chosen; }
    // Locates the first row that begins with `text` in the current search
    // column. A row beyond those read so far is found by the database, and
    // the list then starts at it (until the text is cleared or the sort
    // changed), so a list of a million rows is never read up to it.
    bool locate(const QString& text);
    // Picks another sort choice (index into the choices).
    void chooseSort(int index);
    QLineEdit* searchBox() const { return m_search; }
    QTableView* view() const { return m_view; }
    // Rows read so far (the list reads a page at a time as it scrolls).
    int rowCount() const;
    // The statement (and its values) that finds the first row beginning
    // with `text` in the current order, when the database is asked for it
    // beyond the first rows: always a bounded range on an index where the
    // search column or a seek expression leads the order.
    struct Query {
        QString sql;
        QVariantMap params;
    };
    Query locateQuery(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString orderedSql() const;
    // One statement finding the first row in list order among the first
    // rows `firstInRange` finds in each of the typed text's prefix ranges.
    QString firstOfRanges(const QString& wanted, const std::function<QString(int)>& firstInRange) const;
    // The current order's expressions, one by one.
    QStringList orderExpressions() const;
    // The order's first expression, when it can stand alone in a bound.
    static QString leadingOrderExpression(const SortChoice& sort);
    // Runs the list, from the row whose order values are `from` when given.
    void run(const QVariantList& from = {});
    int firstReadRowBeginningWith(const QString& wanted) const;
    // The order values of the first row in list order that begins with `wanted`.
    // `rowsSearched`: how many of the first rows were searched in memory.
    QVariantList firstRowBeginningWith(const QString& wanted, int rowsSearched) const;
    bool selectFound(int row);
    void take();

    const db::Connection& m_connection;
    QString m_sql;
    QVariantMap m_params;
    QList<Column> m_columns;
    QList<SortChoice> m_sorts;
    int m_sort = 0;
    LocatePages* m_model;
    QTableView* m_view;
    QLineEdit* m_search;
    QLabel* m_searchLabel;
    QButtonGroup* m_sortGroup = nullptr;
    QSqlRecord m_chosen;
    bool m_startsAtRow = false; // the list starts at a located row
};
