/*
 * Holds the user-table logic behind the login window: Login checks a name and password against the
 * stored hash, List reads every user, and Save validates a SaveRequest, then inserts or updates
 * one row inside a write transaction. User names are compared with upper() on both sides
 * throughout, so names differing only in letter case count as the same user.
 */
#include "app/UserAccounts.h"
#include "data/Database.h"
#include "data/PasswordHash.h"
#include "ui/Failures.h"

#include <QSqlRecord>

namespace users {
namespace {
// A hash of nothing anybody types, checked when the name is unknown so that
// both failures take the same time.
const QString& decoyHash()
{
    static const QString hash = HashPassword(QStringLiteral("\x01 no such user \x01"));
    return hash;
}

SaveResult refuse(SaveProblem problem, const QString& message) { return {problem, message}; }
} // namespace

LoginResult Login(const db::Connection& connection, const QString& userName, const QString& password)
{
    LoginResult result;
    QSqlQuery q = db::Run(connection,
                          QStringLiteral("select PASSWD, NAME, AC1 from market where upper(USRNAME) = upper(:name)"),
                          {{QStringLiteral(":name"), userName.trimmed()}});
    // An unknown name still costs one VerifyPassword against the decoy hash and returns the
    // default result: ok false, level 0, no greeting.
    if (!q.next()) {
        VerifyPassword(decoyHash(), password);
        return result;
    }
    if (!VerifyPassword(q.value(0).toString(), password))
        return result;
    result.ok = true;
    const int level = q.value(2).toInt();
    // A stored AC1 outside 1 to 5, for example 7 or 0, still gives ok true but level 0.
    result.level = level >= 1 && level <= 5 ? level : 0;
    result.greeting = QStringLiteral("Hello ") + q.value(1).toString();
    return result;
}

QList<User> List(const db::Connection& connection)
{
    QList<User> list;
    QSqlQuery q = db::Run(connection, QStringLiteral("select USRNAME, NAME, AC1 from market order by upper(USRNAME)"));
    while (q.next())
        list.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt()});
    return list;
}

SaveResult Save(const db::Connection& connection, const SaveRequest& r)
{
    // An empty original name marks an add; any other value is the USRNAME of the row being edited.
    const bool adding = r.originalUserName.isEmpty();
    const QString userName = r.userName.trimmed();
    // These checks run in this order, so the first broken rule decides the problem; on an edit,
    // both password boxes empty pass all of them.
    if (r.password != r.passwordAgain)
        return refuse(SaveProblem::PasswordsDiffer, PasswordsDifferMessage);
    if (userName.isEmpty())
        return refuse(SaveProblem::EmptyName, EmptyNameMessage);
    if (adding && r.password.isEmpty())
        return refuse(SaveProblem::PasswordNeeded, PasswordNeededMessage);
    if (r.level < 1 || r.level > 5)
        return refuse(SaveProblem::Level, LevelMessage);

    try {
        // Hashing is slow; do it before the write lock is taken.
        const QString hash = r.password.isEmpty() ? QString() : HashPassword(r.password);
        QVariantMap values = {{QStringLiteral("USRNAME"), userName}, {QStringLiteral("NAME"), r.name}};
        db::CheckWidths(QStringLiteral("market"), values);

        db::WriteTransaction transaction(connection);
        const QVariantMap key = {{QStringLiteral(":old"), r.originalUserName}};
        // Counts rows with the new name other than the row being edited, so renaming "bob" to
        // "Bob" is not a duplicate.
        const int taken = db::Value(connection,
                                    QStringLiteral("select count(*) from market where upper(USRNAME) = upper(:name)"
                                                   " and upper(USRNAME) <> upper(:old)"),
                                    {{QStringLiteral(":name"), userName}, {QStringLiteral(":old"), r.originalUserName}})
                              .toInt();
        // Each refusal inside the try returns before commit() is reached.
        if (taken > 0)
            return refuse(SaveProblem::Duplicate, DuplicateNameMessage);
        // An edit that sets a level other than 1 needs another level-1 row: with a single admin,
        // changing it to 5 finds zero others and is refused. An add lowers nobody, so it skips
        // this.
        if (!adding && r.level != 1) {
            const int otherAdmins = db::Value(connection,
                                              QStringLiteral("select count(*) from market where AC1 = 1"
                                                             " and upper(USRNAME) <> upper(:old)"),
                                              key)
                                        .toInt();
            if (otherAdmins == 0)
                return refuse(SaveProblem::LastLevelOne, NoLevelOneMessage);
        }

        QVariantMap params = {{QStringLiteral(":usrname"), userName},
                              {QStringLiteral(":name"), r.name},
                              {QStringLiteral(":level"), r.level}};
        if (adding) {
            params.insert(QStringLiteral(":passwd"), hash);
            db::Exec(connection,
                     QStringLiteral("insert into market (USRNAME, PASSWD, NAME, AC1)"
                                    " values (:usrname, :passwd, :name, :level)"),
                     params);
        } else {
            params.insert(QStringLiteral(":old"), r.originalUserName);
            QString sql = QStringLiteral("update market set USRNAME = :usrname, NAME = :name, AC1 = :level");
            // An empty hash means both password boxes were empty on an edit, so PASSWD is left out
            // of the update.
            if (!hash.isEmpty()) {
                sql += QStringLiteral(", PASSWD = :passwd");
                params.insert(QStringLiteral(":passwd"), hash);
            }
            sql += QStringLiteral(" where upper(USRNAME) = upper(:old)");
            db::ExecTouching(connection, sql, params);
        }
        transaction.commit();
    } catch (const db::Error& e) {
        const QString message = failures::Logged(db::SaveFailedMessage, e);
        // A duplicate reported by the database itself is answered as the count check above answers
        // it; other database errors return the logged message.
        if (e.kind() == db::Error::Kind::Duplicate)
            return refuse(SaveProblem::Duplicate, DuplicateNameMessage);
        return refuse(SaveProblem::Database, message);
    } catch (const std::exception& e) { // the password library ran out of memory
        return refuse(SaveProblem::Database, failures::Logged(db::SaveFailedMessage, e));
    }
    // A default SaveResult: problem None, empty message, ok() true.
    return {};
}

} // namespace users
