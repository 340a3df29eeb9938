#pragma once
#include "reports/ReportDeclaration.h"

#include <QAbstractTableModel>
#include <functional>

// A report's rows as its grid shows them: the declared columns, numbers
// through their masks.
class ReportRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportRowsModel(QList<reports::ReportColumn> columns, QObject* parent = nullptr);
    void setRows(QList<print::Row> rows);
    const QList<print::Row>& rows() const { return m_rows; }
    // The first page of a list read by key as the grid scrolls: `more`
    // gives the rows after the last one read, fewer than `pageRows` (or
    // none) at the end; it throws db::Error when it cannot read.
    using More = std::function<QList<print::Row>(const print::Row& last)>;
    void setFirstPage(QList<print::Row> rows, int pageRows, More more);
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    // Reads the next page; a failed read is shown and ends the list there.
    void fetchMore(const QModelIndex& parent = {}) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<reports::ReportColumn> m_columns;
    QList<print::Row> m_rows;
    More m_more;
    int m_pageRows = 0;
    bool m_atEnd = true;
};
