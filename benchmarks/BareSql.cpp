#include "BareSql.h"

#include <QSqlError>
#include <QSqlRecord>
#include <stdexcept>

BareConnection::BareConnection(const QString& purpose) : db::Connection(purpose) {}

// The statements go before the connection they were prepared on.
BareConnection::~BareConnection() { m_statements.clear(); }

QSqlQuery& BareConnection::run(const QString& sql, const QVariantMap& params) const
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        QSqlQuery q(database());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw std::runtime_error(("prepare: " + q.lastError().text() + " in " + sql).toStdString());
        it = m_statements.insert(sql, q);
    }
    QSqlQuery& q = *it;
    for (auto p = params.begin(); p != params.end(); ++p)
        q.bindValue(p.key(), p.value());
    if (!q.exec())
        throw std::runtime_error(("run: " + q.lastError().text() + " in " + sql).toStdString());
    return q;
}

int drain(QSqlQuery& q)
{
    int n = 0;
    while (q.next())
        n += q.record().count();
    return n;
}

int drain(const BareConnection& c, const QString& sql, const QVariantMap& params)
{
    QSqlQuery& q = c.run(sql, params);
    const int n = drain(q);
    q.finish();
    return n;
}

QVariant value(const BareConnection& c, const QString& sql, const QVariantMap& params)
{
    QSqlQuery& q = c.run(sql, params);
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

int exec(const BareConnection& c, const QString& sql, const QVariantMap& params)
{
    QSqlQuery& q = c.run(sql, params);
    const int rows = q.numRowsAffected();
    q.finish();
    return rows;
}
