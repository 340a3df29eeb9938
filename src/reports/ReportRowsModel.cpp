/*
 * Table model over a ReportRows that is either set whole or grown page by page through Qt's
 * canFetchMore and fetchMore as the view scrolls. Each declared column's stored position is looked
 * up once per reset. data() therefore reads a stored cell directly and goes through the derive
 * only for derived fields. The More callback is given the last row held and returns the next page,
 * and a short page marks the end.
 */
#include "reports/ReportRowsModel.h"
#include "common/Money.h"
#include "ui/Failures.h"

ReportRowsModel::ReportRowsModel(QList<reports::ReportColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_stored(m_columns.size(), -1)
{
}

// Clears any paging callback, so a list set whole never fetches more.
void ReportRowsModel::setRows(reports::ReportRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_more = nullptr;
    m_atEnd = true;
    learnStoredColumns();
    endResetModel();
}

void ReportRowsModel::setFirstPage(reports::ReportRows rows, int pageRows, More more)
{
    beginResetModel();
    // A first page shorter than pageRows is already the whole list. This is computed before `rows`
    // is moved from.
    m_atEnd = rows.size() < pageRows;
    m_rows = std::move(rows);
    m_more = std::move(more);
    m_pageRows = pageRows;
    learnStoredColumns();
    endResetModel();
}

// Must run whenever m_rows is replaced, because storedColumn depends on the rows' fields and
// learnt replacements.
void ReportRowsModel::learnStoredColumns()
{
    for (int i = 0; i < m_columns.size(); ++i)
        m_stored[i] = m_rows.storedColumn(m_columns.at(i).field);
}

bool ReportRowsModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_more && !m_atEnd;
}

void ReportRowsModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    reports::ReportRows page;
    try {
        // With a positive pageRows, an empty first page has already set m_atEnd, so last() is
        // reached only while rows are held.
        page = m_more(m_rows.last());
    } catch (const db::Error& e) {
        // A failed read ends paging for this list.
        m_atEnd = true;
        failures::Show(failures::ReadFailed, e);
        return;
    }
    // A full page leaves paging open. If the next read then comes back empty, it only ends the
    // list.
    m_atEnd = page.size() < m_pageRows;
    if (page.isEmpty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(page.size()) - 1);
    m_rows.append(std::move(page));
    endInsertRows();
}

int ReportRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ReportRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ReportRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const reports::ReportColumn& c = m_columns.at(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant(c.align | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const int stored = m_stored.at(index.column());
    const QVariant value = stored >= 0 ? m_rows.stored(index.row(), stored) : m_rows.value(index.row(), c.field);
    // Columns without a mask show the value's text. Masked columns are formatted as numbers, so an
    // empty or non-numeric value is formatted as 0.
    return c.mask.isEmpty() ? value.toString() : money::FormatNumber(value.toDouble(), c.mask);
}

QVariant ReportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns.at(section).caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}
