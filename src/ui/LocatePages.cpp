#include "ui/LocatePages.h"
#include "ui/Failures.h"

#include <QSqlQuery>

namespace {
// Names of the order values a page's statement adds after sql's columns.
QString keyName(int i) { return QStringLiteral("locate_key%1").arg(i); }
} // namespace

LocatePages::LocatePages(const db::Connection& connection, QObject* parent)
    : QAbstractTableModel(parent), m_connection(connection)
{
}

void LocatePages::clear()
{
    beginResetModel();
    m_rows.clear();
    m_keys.clear();
    m_atEnd = true;
    endResetModel();
}

void LocatePages::open(const QString& sql, const QVariantMap& params, const QStringList& orderExpressions,
                       const QString& lead, const QVariantList& from)
{
    beginResetModel();
    m_sql = sql;
    m_params = params;
    m_order = orderExpressions;
    m_lead = lead;
    m_rows.clear();
    m_keys.clear();
    m_atEnd = true;
    try {
        append(readPage(from, 0));
    } catch (const db::Error&) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void LocatePages::append(const Page& page)
{
    m_atEnd = page.rows.size() < PageSize;
    if (m_rows.isEmpty() && !page.rows.isEmpty())
        m_shownColumns = page.rows.first().count();
    m_rows += page.rows;
    m_keys += page.keys;
}

LocatePages::Page LocatePages::readPage(const QVariantList& from, int skip) const
{
    QVariantMap params = m_params;
    QString where;
    if (!from.isEmpty() && !m_order.isEmpty()) {
        // The rows from the given order values on, in the same order: the
        // rows stream from the order's index with no sort (the outer query
        // adds none). The first order expression is a bound of its own as
        // well: SQLite seeks in an expression's index with a plain bound,
        // not with a row of values.
        QStringList names;
        for (int i = 0; i < from.size(); ++i) {
            names << QStringLiteral(":from%1").arg(i);
            params.insert(names.last(), from.at(i));
        }
        where = QStringLiteral(" where %1 (%2) >= (%3)")
                    .arg(m_lead.isEmpty() ? QString() : m_lead + QStringLiteral(" >= :from_lead and"),
                         m_order.join(QLatin1Char(',')), names.join(QLatin1Char(',')));
        if (!m_lead.isEmpty())
            params.insert(QStringLiteral(":from_lead"), from.first());
    }
    QStringList keys;
    for (int i = 0; i < m_order.size(); ++i)
        keys << m_order.at(i) + QStringLiteral(" as ") + keyName(i);
    const QString ordered = m_order.isEmpty() ? m_sql
                                               : m_sql + QStringLiteral(" order by ") + m_order.join(QLatin1Char(','));
    params.insert(QStringLiteral(":page_rows"), PageSize + skip);
    QString statement = QStringLiteral("select ordered.*%1 from (%2) ordered%3 limit :page_rows")
                            .arg(keys.isEmpty() ? QString() : QLatin1Char(',') + keys.join(QLatin1Char(',')),
                                 ordered, where);
    // A list in no order is paged by its position (the engine's own order).
    if (m_order.isEmpty()) {
        statement += QStringLiteral(" offset :page_start");
        params.insert(QStringLiteral(":page_start"), int(m_rows.size()));
    }
    Page page;
    {
        QSqlQuery q = db::Run(m_connection, statement, params);
        while (q.next()) {
            if (skip > 0) {
                --skip;
                continue;
            }
            QSqlRecord r = q.record();
            QVariantList k;
            for (int i = 0; i < m_order.size(); ++i) {
                k << r.value(keyName(i));
                r.remove(r.indexOf(keyName(i)));
            }
            page.rows << r;
            page.keys << k;
        }
        // Stepped to its end: the statement is reset and its read ends here.
        q.finish();
    }
    return page;
}

int LocatePages::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int LocatePages::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(m_shownColumns, int(m_captions.size()));
}

QVariant LocatePages::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    return m_rows.at(index.row()).value(index.column());
}

QVariant LocatePages::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < m_captions.size())
        return m_captions.at(section);
    return m_rows.isEmpty() ? QVariant() : QVariant(m_rows.first().fieldName(section));
}

bool LocatePages::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !m_atEnd; }

void LocatePages::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // From the last row's order values on, past the rows already read that
    // share them (rows of equal order values come in the same order again).
    QVariantList from;
    int skip = 0;
    if (!m_keys.isEmpty() && !m_order.isEmpty()) {
        from = m_keys.last();
        for (auto it = m_keys.crbegin(); it != m_keys.crend() && *it == from; ++it)
            ++skip;
    }
    Page page;
    try {
        page = readPage(from, skip);
    } catch (const db::Error& e) {
        m_atEnd = true;
        failures::Show(failures::ReadFailed, e);
        return;
    }
    if (page.rows.isEmpty()) {
        m_atEnd = true;
        return;
    }
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(page.rows.size()) - 1);
    append(page);
    endInsertRows();
}

QSqlRecord LocatePages::record(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QSqlRecord();
}
