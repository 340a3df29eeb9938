/*
 * Applies one register's save rules to its table through the db helpers. keyFree and keyInUse
 * answer the two key questions, and write and remove ask them again inside a write transaction
 * before changing anything. read and readByKey fetch rows as stored. Every SQL text takes its
 * table and column names from the RegisterSpec and passes values as bound parameters. Rows are
 * picked by identityColumn: the row id where the spec names one, otherwise the key.
 */
#include "ui/RegisterStore.h"

#include <QStringList>

RegisterStore::RegisterStore(const db::Connection& connection, RegisterSpec spec)
    : m_connection(connection), m_spec(std::move(spec))
{
}

QString RegisterStore::identityColumn() const
{
    // With an empty rowIdColumn and keyColumn CUST_NO, for example, every update, delete and read
    // picks its row by CUST_NO.
    return m_spec.rowIdColumn.isEmpty() ? m_spec.keyColumn : m_spec.rowIdColumn;
}

QVariant RegisterStore::identity(const QSqlRecord& row) const
{
    // An empty record gives an invalid QVariant instead of looking up a field it does not have.
    return row.isEmpty() ? QVariant() : row.value(identityColumn());
}

bool RegisterStore::keyFree(const QString& key, const std::optional<EditedRow>& edited) const
{
    // An edited row keeping its code keeps it, even where older data has
    // other rows with that code.
    if (key.isEmpty() || (edited && key == edited->key))
        return true;
    QString sql = QStringLiteral("select count(*) from %1 where %2 = :key").arg(m_spec.table, m_spec.keyColumn);
    QVariantMap params{{QStringLiteral(":key"), key}};
    if (edited) {
        // This branch only runs when the edited row's key has changed, so the row itself is left
        // out of the count. Editing row 7 to key 00002 counts rows with 00002 other than row 7.
        sql += QStringLiteral(" and %1 <> :self").arg(identityColumn());
        params.insert(QStringLiteral(":self"), edited->identity);
    }
    return db::Value(m_connection, sql, params).toInt() == 0;
}

bool RegisterStore::keyInUse(const QString& key) const
{
    // The loop stops at the first table that names the key. An empty keyUses list means no key is
    // ever in use.
    for (const KeyUse& use : m_spec.keyUses) {
        const QVariant found = db::Value(
            m_connection, QStringLiteral("select 1 from %1 where %2 = :key limit 1").arg(use.table, use.column),
            {{QStringLiteral(":key"), key}});
        if (found.isValid())
            return true;
    }
    return false;
}

RegisterStore::Refusal RegisterStore::write(const QVariantMap& values, const std::optional<EditedRow>& edited)
{
    db::CheckWidths(m_spec.table, values);
    db::WriteTransaction transaction(m_connection);
    // The key must still be free, and the old one unused, at the moment of
    // writing.
    const QString key = values.value(m_spec.keyColumn).toString();
    if (!keyFree(key, edited))
        return Refusal::Duplicate;
    // Only a changed, non-empty old key is checked for uses, since a row keeping its key or one
    // that had none leaves no reference behind.
    if (edited && key != edited->key && !edited->key.isEmpty() && keyInUse(edited->key))
        return Refusal::StillUsed;

    QVariantMap params;
    QStringList columns, names, sets;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Column names are lowered for the column list, the set list and the parameter names
        // alike, so CUST_NO becomes column cust_no bound as :cust_no.
        const QString name = QLatin1Char(':') + it.key().toLower();
        columns << it.key().toLower();
        names << name;
        sets << it.key().toLower() + QStringLiteral(" = ") + name;
        params.insert(name, it.value());
    }
    if (!edited) {
        db::Exec(m_connection, QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(m_spec.table, columns.join(QStringLiteral(", ")), names.join(QStringLiteral(", "))),
                 params);
    } else {
        // An update that finds no row (another workstation removed it) fails.
        params.insert(QStringLiteral(":row_identity"), edited->identity);
        // The row is found by its identity as it was when Edit began, so the update may change the
        // key column itself.
        db::ExecTouching(m_connection, QStringLiteral("update %1 set %2 where %3 = :row_identity")
                                           .arg(m_spec.table, sets.join(QStringLiteral(", ")), identityColumn()),
                         params);
    }
    // The commit is reached only after both checks pass and the statement has run. Each refusal
    // returns before it.
    transaction.commit();
    return Refusal::None;
}

RegisterStore::Refusal RegisterStore::remove(const QSqlRecord& row)
{
    db::WriteTransaction transaction(m_connection);
    if (keyInUse(row.value(m_spec.keyColumn).toString()))
        return Refusal::StillUsed;
    // A delete that finds no row (already removed elsewhere) fails.
    db::ExecTouching(m_connection,
                     QStringLiteral("delete from %1 where %2 = :row_identity").arg(m_spec.table, identityColumn()),
                     {{QStringLiteral(":row_identity"), identity(row)}});
    transaction.commit();
    return Refusal::None;
}

QSqlRecord RegisterStore::read(const QVariant& identity) const
{
    QSqlQuery q = db::Run(m_connection,
                          QStringLiteral("select * from %1 where %2 = :id").arg(m_spec.table, identityColumn()),
                          {{QStringLiteral(":id"), identity}});
    return q.next() ? q.record() : QSqlRecord();
}

QSqlRecord RegisterStore::readByKey(const QString& key) const
{
    // The order columns are joined with commas, so where older data holds several rows with one
    // key, the first in list order comes back.
    QSqlQuery q = db::Run(m_connection,
                          QStringLiteral("select * from %1 where %2 = :key order by %3 limit 1")
                              .arg(m_spec.table, m_spec.keyColumn, m_spec.orderColumns.join(QLatin1Char(','))),
                          {{QStringLiteral(":key"), key}});
    return q.next() ? q.record() : QSqlRecord();
}
