/*
 * Browses the documents of one head in number order without holding a query open. setList fixes
 * the head, filter and key, and each move builds one select from headRange, where and params,
 * fetches a single job number and keeps it in m_current. The head becomes a key range by padding
 * it with six zeros and six nines, so the key's index serves every look-up. next and previous need
 * a current job found earlier by first, last or moveTo, and record then reads that job's whole
 * header row.
 */
#include "jobs/JobCursor.h"
#include "data/Rows.h"

#include <QSqlQuery>

void JobCursor::setList(const QString& head, Filter filter, const QString& key)
{
    m_head = head;
    m_filter = filter;
    m_key = key;
    // Clearing the current job makes next and previous fail until first, last or moveTo finds a
    // job in the new list.
    m_current.clear();
}

QString JobCursor::headRange() const { return m_tables.key() + QStringLiteral(" between :low and :high"); }

QString JobCursor::where() const
{
    QString sql = headRange();
    // Item and Customer narrow the range by :key. None adds a condition no row meets, so that list
    // is always empty. Everything adds nothing.
    if (m_filter == Filter::Item)
        sql += QStringLiteral(" and SER_NO1 = :key");
    else if (m_filter == Filter::Customer)
        sql += QStringLiteral(" and CUST_NO = :key");
    else if (m_filter == Filter::None)
        sql += QStringLiteral(" and 1 = 0");
    return sql;
}

QVariantMap JobCursor::params() const
{
    // For the head "S1" the range runs from "S1000000" to "S1999999", compared as text.
    QVariantMap p = {{QStringLiteral(":low"), m_head + QStringLiteral("000000")},
                     {QStringLiteral(":high"), m_head + QStringLiteral("999999")}};
    if (m_filter == Filter::Item || m_filter == Filter::Customer)
        p.insert(QStringLiteral(":key"), m_key);
    return p;
}

bool JobCursor::isEmpty() const
{
    // The inner select stops at the first matching row, so the count is only ever 0 or 1.
    return db::Value(m_connection,
                     QStringLiteral("select count(*) from (select 1 from %1 where %2 limit 1) t")
                         .arg(m_tables.header(), where()),
                     params())
               .toInt()
        == 0;
}

bool JobCursor::step(const QString& comparison, const QString& order)
{
    const QString key = m_tables.key();
    QVariantMap p = params();
    QString sql = QStringLiteral("select %1 from %2 where %3").arg(key, m_tables.header(), where());
    if (!comparison.isEmpty()) {
        // The current job bounds the range on the side the move goes: SQLite
        // seeks with one bound per side, and with the head's own bound it
        // would step over every job between the head's first and this one.
        const bool forward = comparison == QLatin1String(">");
        const QString low = p.value(QStringLiteral(":low")).toString();
        const QString high = p.value(QStringLiteral(":high")).toString();
        // Example: with head "S1" and current "S1000042", a forward move reads keys above
        // "S1000042" up to "S1999999". :low is dropped because the replaced range no longer names
        // it.
        if (m_current >= low && m_current <= high) {
            sql.replace(headRange(), forward ? QStringLiteral("%1 > :current and %1 <= :high").arg(key)
                                             : QStringLiteral("%1 < :current and %1 >= :low").arg(key));
            p.remove(forward ? QStringLiteral(":low") : QStringLiteral(":high"));
        } else {
            sql += QStringLiteral(" and %1 %2 :current").arg(key, comparison);
        }
        p.insert(QStringLiteral(":current"), m_current);
    }
    sql += QStringLiteral(" order by %1 %2 limit 1").arg(key, order);
    const QString found = db::Value(m_connection, sql, p).toString();
    // An empty result means no further job in that direction, and the cursor keeps its place.
    if (found.isEmpty())
        return false;
    m_current = found;
    return true;
}

bool JobCursor::last() { return step(QString(), QStringLiteral("desc")); }
bool JobCursor::first() { return step(QString(), QStringLiteral("asc")); }
bool JobCursor::next() { return !m_current.isEmpty() && step(QStringLiteral(">"), QStringLiteral("asc")); }
bool JobCursor::previous() { return !m_current.isEmpty() && step(QStringLiteral("<"), QStringLiteral("desc")); }

bool JobCursor::moveTo(const QString& jobNo)
{
    QVariantMap p = params();
    p.insert(QStringLiteral(":wanted"), jobNo);
    // The wanted number is looked up under the list's own conditions, so a job outside the list is
    // not found.
    const QString found =
        db::Value(m_connection,
                  QStringLiteral("select %1 from %2 where %3 and %1 = :wanted").arg(m_tables.key(), m_tables.header(), where()),
                  p)
            .toString();
    if (found.isEmpty())
        return false;
    m_current = found;
    return true;
}

QSqlRecord JobCursor::record() const
{
    if (m_current.isEmpty())
        return {};
    // Reads by key alone, not through the list's filter.
    return db::Record(m_connection,
                      QStringLiteral("select * from %1 where %2 = :n").arg(m_tables.header(), m_tables.key()),
                      {{QStringLiteral(":n"), m_current}});
}
