#include "app/DataTools.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "common/Clock.h"
#include "ui/Failures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace datatools {
namespace {
// The findings of "pragma integrity_check": empty when the engine says ok.
QStringList integrityFindings(const QSqlDatabase& database, QString* failure)
{
    QSqlQuery q(database);
    if (!q.exec(QStringLiteral("pragma integrity_check"))) {
        *failure = q.lastError().text();
        return {};
    }
    QStringList findings;
    while (q.next())
        findings << q.value(0).toString();
    if (findings == QStringList{QStringLiteral("ok")})
        findings.clear();
    return findings;
}

// Checks a copy with a plain connection of its own: it must be sound and
// carry the program's schema. The copy is left in rollback-journal mode so
// that it can go straight onto a shared folder.
QString checkCopy(const QString& file)
{
    const QString name = QStringLiteral("bk-check-copy-") + file;
    QString problem;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(file);
        if (!database.open()) {
            problem = database.lastError().text();
        } else {
            QSqlQuery q(database);
            q.exec(QStringLiteral("pragma journal_mode = delete"));
            QString failure;
            const QStringList findings = integrityFindings(database, &failure);
            if (!failure.isEmpty())
                problem = failure;
            else if (!findings.isEmpty())
                problem = findings.join(QLatin1Char('\n'));
            else if (!q.exec(QStringLiteral("select version from schema_info")) || !q.next())
                problem = QStringLiteral("ไม่พบตารางของโปรแกรมในสำเนา");
            q.finish();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

Outcome failed(const QString& what, const QString& detail)
{
    Outcome o;
    o.message = what + QStringLiteral("\n") + detail;
    return o;
}

// A database failure: logged, and told as the lock message or with its cause.
Outcome failed(const QString& what, const db::Error& error)
{
    Outcome o;
    o.message = failures::Logged(what, error);
    return o;
}

// Compact, repair and backup work on a SQLite file; a server keeps its own.
const QString ServerToolsMessage = QStringLiteral(
    "ข้อมูลอยู่บนเครื่องแม่ข่าย PostgreSQL: ให้ผู้ดูแลเครื่องแม่ข่ายใช้เครื่องมือของ PostgreSQL"
    " (VACUUM, REINDEX, pg_dump) แทน");
} // namespace

QString StampedCopyPath(const QString& folder, const QString& kind)
{
    const QDateTime now = Now();
    const QDate d = now.date();
    const QString stamp = QStringLiteral("%1%2%3-%4")
                              .arg(d.year() + 543)
                              .arg(d.month(), 2, 10, QLatin1Char('0'))
                              .arg(d.day(), 2, 10, QLatin1Char('0'))
                              .arg(now.time().toString(QStringLiteral("HHmmss")));
    const QDir dir(folder);
    QString path = dir.filePath(QStringLiteral("data-%1-%2.abs").arg(kind, stamp));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("data-%1-%2-%3.abs").arg(kind, stamp).arg(n));
    return path;
}

Outcome CopyChecked(const QString& databaseFile, const QString& target)
{
    if (db::IsServerLocation(databaseFile))
        return failed(ServerToolsMessage, databaseFile);
    if (QFileInfo::exists(target))
        return failed(QStringLiteral("มีแฟ้มชื่อนี้อยู่แล้ว จะไม่เขียนทับ"), target);
    {
        db::Connection source(QStringLiteral("copy"), databaseFile);
        if (!source.isOpen())
            return failed(QStringLiteral("เปิดแฟ้มข้อมูลไม่ได้"), source.openError());
        try {
            db::Run(source, QStringLiteral("vacuum into :target"), {{QStringLiteral(":target"), target}});
        } catch (const db::Error& e) {
            QFile::remove(target);
            return failed(QStringLiteral("เขียนสำเนาไม่สำเร็จ"), e);
        }
    }
    const QString problem = checkCopy(target);
    if (!problem.isEmpty()) {
        QFile::remove(target);
        return failed(QStringLiteral("สำเนาที่เขียนไม่สมบูรณ์ จึงลบทิ้งแล้ว"), problem);
    }
    Outcome o;
    o.ok = true;
    o.copyFile = target;
    return o;
}

Outcome Compact(const QString& databaseFile)
{
    const Outcome copy = CopyChecked(databaseFile,
                                     StampedCopyPath(QFileInfo(databaseFile).absolutePath(), QStringLiteral("before-compact")));
    if (!copy.ok)
        return failed(QStringLiteral("บีบอัดฐานข้อมูลไม่สำเร็จ ยังไม่ได้แก้ไขแฟ้มข้อมูล"), copy.message);
    db::Connection connection(QStringLiteral("compact"), databaseFile);
    if (!connection.isOpen())
        return failed(QStringLiteral("บีบอัดฐานข้อมูลไม่สำเร็จ"), connection.openError());
    try {
        db::Run(connection, QStringLiteral("vacuum"));
    } catch (const db::Error& e) {
        Outcome o = failed(QStringLiteral("บีบอัดฐานข้อมูลไม่สำเร็จ"), e);
        o.copyFile = copy.copyFile;
        return o;
    }
    Outcome o;
    o.ok = true;
    o.message = DoneMessage;
    o.copyFile = copy.copyFile;
    return o;
}

Outcome Repair(const QString& databaseFile)
{
    if (db::IsServerLocation(databaseFile))
        return failed(ServerToolsMessage, databaseFile);
    db::Connection connection(QStringLiteral("repair"), databaseFile);
    if (!connection.isOpen())
        return failed(QStringLiteral("ตรวจซ่อมฐานข้อมูลไม่สำเร็จ"), connection.openError());
    QString failure;
    const QStringList before = integrityFindings(connection.database(), &failure);
    if (!failure.isEmpty())
        return failed(QStringLiteral("ตรวจซ่อมฐานข้อมูลไม่สำเร็จ"), failure);
    Outcome o;
    o.log = before.join(QLatin1Char('\n'));
    try {
        db::Run(connection, QStringLiteral("reindex"));
    } catch (const db::Error& e) {
        Outcome f = failed(QStringLiteral("สร้างดัชนีใหม่ไม่สำเร็จ ข้อมูลยังอยู่ครบ"), e);
        f.log = o.log;
        return f;
    }
    const QStringList after = integrityFindings(connection.database(), &failure);
    if (!failure.isEmpty() || !after.isEmpty()) {
        o.log += QStringLiteral("\nหลังซ่อมยังพบปัญหา:\n") + (failure.isEmpty() ? after.join(QLatin1Char('\n')) : failure);
        o.log = o.log.trimmed();
    }
    o.ok = true;
    o.message = o.log.isEmpty() ? DoneMessage : o.log;
    return o;
}

Outcome Backup(const QString& databaseFile, const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return failed(QStringLiteral("สำรองข้อมูลไม่สำเร็จ ไม่พบโฟลเดอร์ปลายทาง"), folder);
    Outcome o = CopyChecked(databaseFile, StampedCopyPath(folder, QStringLiteral("backup")));
    if (!o.ok)
        return failed(QStringLiteral("สำรองข้อมูลไม่สำเร็จ"), o.message);
    o.message = QStringLiteral("สำรองข้อมูลเสร็จแล้ว\n%1").arg(QDir::toNativeSeparators(o.copyFile));
    return o;
}

QString ShopNameOf(const QString& databaseFile, QString* problem)
{
    db::Connection connection(QStringLiteral("shopname"), databaseFile);
    if (!connection.isOpen()) {
        *problem = connection.openError();
        return {};
    }
    try {
        problem->clear();
        return db::Value(connection, QStringLiteral("Select of_name from shopsys"), {}, QString()).toString();
    } catch (const db::Error& e) {
        *problem = failures::Logged(QStringLiteral("อ่านชื่อสถานประกอบการไม่ได้"), e);
        return {};
    }
}

} // namespace datatools
