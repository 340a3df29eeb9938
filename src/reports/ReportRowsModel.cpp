#include "reports/ReportRowsModel.h"
#include "print/NumberMask.h"

ReportRowsModel::ReportRowsModel(QList<reports::ReportColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_stored(m_columns.size(), -1)
{
}

void ReportRowsModel::setRows(reports::ReportRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    for (int i = 0; i < m_columns.size(); ++i)
        m_stored[i] = m_rows.storedColumn(m_columns.at(i).field);
    endResetModel();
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
    return c.mask.isEmpty() ? value.toString() : print::FormatNumber(value.toDouble(), c.mask);
}

QVariant ReportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns.at(section).caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}
