#include "jobs/JobCursor.h"

#include <QSqlQuery>

void JobCursor::setList(const QString& head, Filter filter, const QString& key)
{
    m_head = head;
    m_filter = filter;
    m_key = key;
    m_current.clear();
}

QString JobCursor::where() const
{
    QString sql = QStringLiteral("SERV_NO between :low and :high");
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
    QVariantMap p = {{QStringLiteral(":low"), m_head + QStringLiteral("000000")},
                     {QStringLiteral(":high"), m_head + QStringLiteral("999999")}};
    if (m_filter == Filter::Item || m_filter == Filter::Customer)
        p.insert(QStringLiteral(":key"), m_key);
    return p;
}

bool JobCursor::isEmpty() const
{
    return db::Value(m_connection, QStringLiteral("select count(*) from (select 1 from service where %1 limit 1) t").arg(where()),
                     params())
               .toInt()
        == 0;
}

bool JobCursor::step(const QString& comparison, const QString& order)
{
    QVariantMap p = params();
    QString sql = QStringLiteral("select SERV_NO from service where ") + where();
    if (!comparison.isEmpty()) {
        // The current job bounds the range on the side the move goes: SQLite
        // seeks with one bound per side, and with the head's own bound it
        // would step over every job between the head's first and this one.
        const bool forward = comparison == QLatin1String(">");
        const QString low = p.value(QStringLiteral(":low")).toString();
        const QString high = p.value(QStringLiteral(":high")).toString();
        if (m_current >= low && m_current <= high) {
            sql.replace(QStringLiteral("SERV_NO between :low and :high"),
                        forward ? QStringLiteral("SERV_NO > :current and SERV_NO <= :high")
                                : QStringLiteral("SERV_NO < :current and SERV_NO >= :low"));
            p.remove(forward ? QStringLiteral(":low") : QStringLiteral(":high"));
        } else {
            sql += QStringLiteral(" and SERV_NO ") + comparison + QStringLiteral(" :current");
        }
        p.insert(QStringLiteral(":current"), m_current);
    }
    sql += QStringLiteral(" order by SERV_NO ") + order + QStringLiteral(" limit 1");
    const QString found = db::Value(m_connection, sql, p).toString();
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
    const QString found =
        db::Value(m_connection, QStringLiteral("select SERV_NO from service where %1 and SERV_NO = :wanted").arg(where()), p)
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
    QSqlQuery q = db::Run(m_connection, QStringLiteral("select * from service where SERV_NO = :n"),
                          {{QStringLiteral(":n"), m_current}});
    return q.next() ? q.record() : QSqlRecord();
}
