/*
 * Runs the maintenance work on a shop's SQLite file: checked copies, compaction, repair, backup, a
 * raw copy of a damaged file, and reading the shop name. CopyChecked is the core. It counts each
 * program table's rows, writes the copy with "vacuum into" under a ".unfinished" name, and reopens
 * it on a separate connection to check its integrity, its schema and that its counts lie between
 * the counts taken before and after. Only then does it give the copy its real name. Compact and
 * Backup both go through CopyChecked, and every result is an Outcome whose message is shown to the
 * user.
 */
#include "app/DataTools.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "common/Clock.h"
#include "common/Log.h"
#include "ui/Failures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace datatools {
namespace {
// The names of the tables declared by schema::Tables, used both to count the source and to check
// the copy.
QStringList programTables()
{
    QStringList names;
    for (const schema::Table& table : schema::Tables())
        names << table.name;
    return names;
}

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
    // A single "ok" row means no findings. Any other rows, "ok" among them, are kept as they are.
    if (findings == QStringList{QStringLiteral("ok")})
        findings.clear();
    return findings;
}

// Checks a copy with a plain connection of its own: it must be sound and
// carry the program's schema. The copy is left in rollback-journal mode so
// that it can go straight onto a shared folder.
QString checkCopy(const QString& file, QMap<QString, qint64>* counts)
{
    // The file's path is part of the connection name, so checks of different files never share a
    // connection.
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
            // Tables are counted only while no problem has been found, so `counts` may stay partly
            // filled when one table cannot be read.
            for (const QString& table : programTables()) {
                if (!problem.isEmpty())
                    break;
                if (q.exec(QStringLiteral("select count(*) from %1").arg(table)) && q.next())
                    counts->insert(table, q.value(0).toLongLong());
                else
                    problem = QStringLiteral("อ่านตาราง %1 ในสำเนาไม่ได้: %2").arg(table, q.lastError().text());
            }
            q.finish();
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

// Rows of every table of the program, counted on one connection.
QMap<QString, qint64> rowCounts(const db::Connection& connection)
{
    QMap<QString, qint64> counts;
    for (const QString& table : programTables())
        counts.insert(table, db::Value(connection, QStringLiteral("select count(*) from %1").arg(table)).toLongLong());
    return counts;
}

// The copy's rows against the source's, counted before and after the copy
// was written (other workstations may save meanwhile): each table of the
// copy must hold a count between the two.
QString compareRowCounts(const QMap<QString, qint64>& before, const QMap<QString, qint64>& after,
                         const QMap<QString, qint64>& copy)
{
    // Example: a table with 100 rows before and 103 after passes with 101 copied rows and fails
    // with 99. A table missing from the copy counts as -1 and always fails. The message gives the
    // higher of the two source counts.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const qint64 low = qMin(it.value(), after.value(it.key()));
        const qint64 high = qMax(it.value(), after.value(it.key()));
        const qint64 copied = copy.value(it.key(), -1);
        if (copied < low || copied > high)
            return QStringLiteral("ตาราง %1 ในสำเนามี %2 แถว แต่แฟ้มข้อมูลมี %3 แถว").arg(it.key()).arg(copied).arg(high);
    }
    return {};
}

// The message is the headline, a line break, then the detail: a path, a database error text or an
// earlier Outcome's message.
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

// The stamp is the year plus 543, the month and day padded to two digits, a dash, and the time as
// HHmmss, giving data-<kind>-<stamp>.abs. When that name is taken, -2, -3 and so on are added
// until the name is free.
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
    // Works only on a SQLite file; a server location is refused before anything is touched.
    if (db::IsServerLocation(databaseFile))
        return failed(ServerToolsMessage, databaseFile);
    // An existing target is never overwritten.
    if (QFileInfo::exists(target))
        return failed(QStringLiteral("มีแฟ้มชื่อนี้อยู่แล้ว จะไม่เขียนทับ"), target);
    // The copy is written and checked under a name of its own and only then
    // takes the real name: a copy under that name is always whole, even when
    // the program is stopped half-way.
    const QString unfinished = target + QStringLiteral(".unfinished");
    // Clears a leftover from an earlier run that was stopped half-way.
    QFile::remove(unfinished);
    QMap<QString, qint64> before;
    QMap<QString, qint64> after;
    {
        // The source connection lives only inside this block, so it is closed before the copy is
        // checked.
        db::Connection source(QStringLiteral("copy"), databaseFile);
        if (!source.isOpen())
            return failed(QStringLiteral("เปิดแฟ้มข้อมูลไม่ได้"), source.openError());
        try {
            // Counts taken just before and just after the vacuum bracket any rows saved meanwhile
            // by other workstations; compareRowCounts accepts any count between them.
            before = rowCounts(source);
            db::Run(source, QStringLiteral("vacuum into :target"), {{QStringLiteral(":target"), unfinished}});
            after = rowCounts(source);
        } catch (const db::Error& e) {
            QFile::remove(unfinished);
            return failed(QStringLiteral("เขียนสำเนาไม่สำเร็จ"), e);
        }
    }
    QMap<QString, qint64> copied;
    QString problem = checkCopy(unfinished, &copied);
    if (problem.isEmpty())
        problem = compareRowCounts(before, after, copied);
    if (!problem.isEmpty()) {
        qCWarning(lcBenchkeep) << "copy" << unfinished << "failed its check:" << problem;
        QFile::remove(unfinished);
        return failed(QStringLiteral("สำเนาที่เขียนไม่สมบูรณ์ จึงลบทิ้งแล้ว"), problem);
    }
    // The file gets its real name only after both checks pass; on any failure the unfinished file
    // is deleted.
    if (!QFile::rename(unfinished, target)) {
        qCWarning(lcBenchkeep) << "renaming" << unfinished << "to" << target << "failed";
        QFile::remove(unfinished);
        return failed(QStringLiteral("ตั้งชื่อสำเนาไม่สำเร็จ"), target);
    }
    Outcome o;
    o.ok = true;
    o.copyFile = target;
    return o;
}

Outcome Compact(const QString& databaseFile)
{
    // The safety copy goes next to the data file. When it cannot be made, the vacuum never runs
    // and the data file is left unchanged.
    const Outcome copy = CopyChecked(databaseFile,
                                     StampedCopyPath(QFileInfo(databaseFile).absolutePath(), QStringLiteral("before-compact")));
    if (!copy.ok)
        return failed(QStringLiteral("บีบอัดฐานข้อมูลไม่สำเร็จ ยังไม่ได้แก้ไขแฟ้มข้อมูล"), copy.message);
    db::Connection connection(QStringLiteral("compact"), databaseFile);
    if (!connection.isOpen())
        return failed(QStringLiteral("บีบอัดฐานข้อมูลไม่สำเร็จ"), connection.openError());
    try {
        db::Run(connection, QStringLiteral("vacuum"));
        QSqlDatabase database = connection.database();
        db::GatherStatistics(database); // the compacted file is whole without them
    } catch (const db::Error& e) {
        // The safety copy's path goes back with the failure as well, so the user can be told where
        // it is.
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
    // A damaged file cannot be checked by CopyChecked, so no copy is made before the reindex.
    if (db::IsServerLocation(databaseFile))
        return failed(ServerToolsMessage, databaseFile);
    // Opened as it is: a file too damaged to pass the start-up check still
    // gets its indexes rebuilt.
    const auto opened = db::Connection::OpenDamaged(QStringLiteral("repair"), databaseFile);
    const db::Connection& connection = *opened;
    if (!connection.isOpen())
        return failed(QStringLiteral("ตรวจซ่อมฐานข้อมูลไม่สำเร็จ"), connection.openError());
    QString failure;
    // The findings before the repair become the log. When they cannot be read at all, nothing is
    // changed.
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
    // The repair still reports success when problems remain; the log then holds the findings
    // before and after, and it becomes the message in place of DoneMessage.
    if (!failure.isEmpty() || !after.isEmpty()) {
        o.log += QStringLiteral("\nหลังซ่อมยังพบปัญหา:\n") + (failure.isEmpty() ? after.join(QLatin1Char('\n')) : failure);
        // Trimming removes the leading line break when nothing was found before the repair.
        o.log = o.log.trimmed();
    }
    o.ok = true;
    o.message = o.log.isEmpty() ? DoneMessage : o.log;
    return o;
}

Outcome Backup(const QString& databaseFile, const QString& folder)
{
    // The destination must be an existing folder. Server locations and any copy failure are then
    // handled by CopyChecked, whose message is kept after the backup's own headline.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return failed(QStringLiteral("สำรองข้อมูลไม่สำเร็จ ไม่พบโฟลเดอร์ปลายทาง"), folder);
    Outcome o = CopyChecked(databaseFile, StampedCopyPath(folder, QStringLiteral("backup")));
    if (!o.ok)
        return failed(QStringLiteral("สำรองข้อมูลไม่สำเร็จ"), o.message);
    o.message = QStringLiteral("สำรองข้อมูลเสร็จแล้ว\n%1").arg(QDir::toNativeSeparators(o.copyFile));
    return o;
}

Outcome CopyAsItIs(const QString& databaseFile, const QString& folder)
{
    if (db::IsServerLocation(databaseFile))
        return failed(ServerToolsMessage, databaseFile);
    // The folder is not checked here; when it does not exist, the copy below fails and is
    // reported.
    const QString target = StampedCopyPath(folder, QStringLiteral("damaged"));
    const QString unfinished = target + QStringLiteral(".unfinished");
    // The file and its write-ahead log, byte for byte: what the engine
    // cannot read any more is kept for a specialist.
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        // The main file is always copied. The -wal file is copied only when it exists next to the
        // data file.
        if (!suffix.isEmpty() && !QFileInfo::exists(databaseFile + suffix))
            continue;
        QFile::remove(unfinished + suffix);
        if (!QFile::copy(databaseFile + suffix, unfinished + suffix)) {
            qCWarning(lcBenchkeep) << "raw copy of" << databaseFile + suffix << "failed";
            // Both unfinished files are removed, so a failed copy of the -wal file leaves no
            // half-made pair behind.
            QFile::remove(unfinished);
            QFile::remove(unfinished + QStringLiteral("-wal"));
            return failed(QStringLiteral("สำรองแฟ้มข้อมูลไม่สำเร็จ"), target);
        }
    }
    // The -wal copy is renamed before the main file, so it is already beside the main file when
    // the main file's final name appears.
    if (QFileInfo::exists(unfinished + QStringLiteral("-wal")))
        QFile::rename(unfinished + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    if (!QFile::rename(unfinished, target)) {
        QFile::remove(unfinished);
        return failed(QStringLiteral("ตั้งชื่อสำเนาไม่สำเร็จ"), target);
    }
    Outcome o;
    o.ok = true;
    o.copyFile = target;
    o.message = QStringLiteral("สำรองแฟ้มข้อมูลตามสภาพไว้ที่\n%1").arg(QDir::toNativeSeparators(target));
    return o;
}

QString ShopNameOf(const QString& databaseFile, QString* problem)
{
    // `problem` must not be null: it is cleared on success, and on failure it gets the open error
    // or the logged read failure, with an empty name returned.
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
