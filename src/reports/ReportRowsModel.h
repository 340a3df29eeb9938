#pragma once
#include "reports/ReportDeclaration.h"
#include "reports/ReportRows.h"

#include <QAbstractTableModel>
#include <functional>

// A report's rows as its grid shows them: the declared columns, numbers
// through their masks. Cells are read from the rows as they are shown.
class ReportRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportRowsModel(QList<reports::ReportColumn> columns, QObject* parent = nullptr);
    void setRows(reports::ReportRows rows);
    const reports::ReportRows& rows() const { return m_rows; }
    // The first page of a list read by key as the grid scrolls: `more`
    // gives the rows after the last one read, fewer than `pageRows` (or
    // none) at the end; it throws db::Error when it cannot read.
    using More = std::function<reports::ReportRows(const print::Row& last)>;
    void setFirstPage(reports::ReportRows rows, int pageRows, More more);
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    // Reads the next page; a failed read is shown and ends the list there.
    void fetchMore(const QModelIndex& parent = {}) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void learnStoredColumns();

    QList<reports::ReportColumn> m_columns;
    QList<int> m_stored; // each column's stored column in the rows; -1 derived
    reports::ReportRows m_rows;
    More m_more;
    int m_pageRows = 0;
    bool m_atEnd = true;
};
