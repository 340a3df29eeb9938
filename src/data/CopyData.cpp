/*
 * Copies a whole shop between a SQLite file and a PostgreSQL database through two temporary named
 * connections. Copy checks the source's schema version and creates the current tables on the
 * target inside one target transaction. For each table it streams the rows across, advances server
 * counters, and compares row counts and scaled float sums on both sides. Any error or difference
 * rolls the target back. A file target is built under a ".copying" name and renamed into place
 * only after the commit succeeds.
 */
#include "data/CopyData.h"
#include "data/Database.h"
#include "data/NewDataFolder.h"
#include "data/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace copydata {
namespace {
// A raw connection for the copy, removed when it goes.
class RawConnection {
public:
    // Each RawConnection registers its own Qt connection name, so the "from" and "to" connections
    // of one Copy stay apart; the driver follows place.server.
    RawConnection(const Place& place, const QString& purpose, bool create)
        : m_name(QStringLiteral("bk-copy-") + purpose)
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(place.server ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), m_name);
        if (place.server) {
            m_open = db::OpenServer(database, place.location, &m_problem);
            return;
        }
        // Without create, a missing file is refused before open, since SQLite would otherwise make
        // a new empty database at that path.
        if (!create && !QFileInfo(place.location).isFile()) {
            m_problem = QStringLiteral("ไม่พบแฟ้มข้อมูล %1").arg(place.location);
            return;
        }
        database.setDatabaseName(place.location);
        m_open = database.open();
        if (!m_open)
            m_problem = database.lastError().text();
    }
    // The handle is dropped in the inner block before removeDatabase, so no QSqlDatabase copy of
    // this name is still alive when it is removed.
    ~RawConnection()
    {
        {
            QSqlDatabase database = QSqlDatabase::database(m_name, false);
            if (database.isOpen())
                database.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    bool open() const { return m_open; }
    QString problem() const { return m_problem; }

private:
    QString m_name;
    bool m_open = false;
    QString m_problem;
};

// Checksum of one table: its row count and the sum of each Float column, compared between source
// and target.
struct Figures {
    qint64 rows = 0;
    QList<qint64> sums; // money and number columns, in 1/10000
};

QList<QString> floatColumns(const schema::Table& table)
{
    QList<QString> names;
    for (const schema::Column& c : table.columns)
        if (c.type == schema::ColumnType::Float)
            names << c.name;
    return names;
}

// Runs one query such as "select count(*), coalesce(sum(a), 0) from t"; coalesce makes an empty
// table sum to 0 instead of NULL.
bool figuresOf(QSqlDatabase& database, const schema::Table& table, Figures& out, QString& problem)
{
    QStringList terms{QStringLiteral("count(*)")};
    for (const QString& c : floatColumns(table))
        terms << QStringLiteral("coalesce(sum(%1), 0)").arg(c);
    QSqlQuery q(database);
    const QString sql = QStringLiteral("select %1 from %2").arg(terms.join(QStringLiteral(", ")), table.name);
    if (!q.exec(sql) || !q.next()) {
        problem = q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']');
        return false;
    }
    out.rows = q.value(0).toLongLong();
    // Sums are scaled to integers, e.g. 12.34567 becomes 123457, so engines that differ only in
    // the last bits of a float sum still match.
    for (int i = 1; i < terms.size(); ++i)
        out.sums << std::llround(q.value(i).toDouble() * 10000.0);
    return true;
}

// Streams rows with a forward-only read into one prepared insert that names every column, AutoInc
// ones included, so copied rows keep their numbers.
bool copyTable(QSqlDatabase& source, QSqlDatabase& target, const schema::Table& table, QString& problem)
{
    QStringList names;
    QStringList params;
    for (const schema::Column& c : table.columns) {
        names << c.name;
        params << QLatin1Char(':') + c.name.toLower();
    }
    QSqlQuery read(source);
    read.setForwardOnly(true);
    const QString select = QStringLiteral("select %1 from %2").arg(names.join(QStringLiteral(", ")), table.name);
    if (!read.exec(select)) {
        problem = read.lastError().text() + QStringLiteral(" [") + select + QLatin1Char(']');
        return false;
    }
    QSqlQuery write(target);
    const QString insert = QStringLiteral("insert into %1 (%2) values (%3)")
                               .arg(table.name, names.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
    if (!write.prepare(insert)) {
        problem = write.lastError().text() + QStringLiteral(" [") + insert + QLatin1Char(']');
        return false;
    }
    while (read.next()) {
        for (int i = 0; i < params.size(); ++i) {
            // A server keeps text widths that a SQLite file does not: name
            // the row and column that would not fit, so the shop can mend it.
            const schema::Column& column = table.columns.at(i);
            const QString text = read.value(i).toString();
            // Only Text columns with a positive width are checked; the first over-long value stops
            // the whole copy.
            if (column.type == schema::ColumnType::Text && column.width > 0 && text.size() > column.width) {
                // The row is identified by the table's first column and its value in that row.
                problem = QStringLiteral("ตาราง %1 แถวที่ %2 = \"%3\": คอลัมน์ %4 มีค่า \"%5\" ยาว %6 ตัวอักษร เกินที่คอลัมน์รับได้ %7 ตัวอักษร")
                              .arg(table.name, table.columns.first().name, read.value(0).toString(), column.name, text)
                              .arg(text.size())
                              .arg(column.width);
                return false;
            }
            write.bindValue(params.at(i), read.value(i));
        }
        if (!write.exec()) {
            problem = write.lastError().text() + QStringLiteral(" [") + table.name + QLatin1Char(']');
            return false;
        }
    }
    return true;
}

// Lets the server's automatic numbers continue after the copied ones.
bool resetIdentities(QSqlDatabase& target, const schema::Table& table, QString& problem)
{
    for (const schema::Column& c : table.columns) {
        if (c.type != schema::ColumnType::AutoInc)
            continue;
        QSqlQuery q(target);
        // setval with false makes the next generated value max+1: max 57 gives 58, and an empty
        // table gives 1.
        const QString sql = QStringLiteral("select setval(pg_get_serial_sequence('%1', '%2'),"
                                           " coalesce(max(%2), 0) + 1, false) from %1")
                                .arg(table.name, c.name.toLower());
        if (!q.exec(sql)) {
            problem = q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']');
            return false;
        }
    }
    return true;
}

Outcome failure(const QString& problem)
{
    return Outcome{false, QStringLiteral("คัดลอกข้อมูลไม่สำเร็จ ไม่ได้เปลี่ยนแปลงปลายทาง: %1").arg(problem), {}};
}
} // namespace

Place ParsePlace(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QStringLiteral("postgresql://")) || t.startsWith(QStringLiteral("postgres://")))
        return Place{true, t};
    if (QFileInfo(t).isDir())
        return Place{false, QDir(t).filePath(DatabaseFileName)};
    return Place{false, t};
}

Outcome Copy(const QString& fromText, const QString& toText)
{
    const Place from = ParsePlace(fromText);
    const Place to = ParsePlace(toText);
    // An existing target file is refused at once; a server target's emptiness is checked later,
    // once connected.
    if (!to.server && QFileInfo::exists(to.location))
        return failure(QStringLiteral("มีแฟ้มข้อมูล %1 อยู่แล้ว จะไม่เขียนทับ").arg(to.location));

    RawConnection source(from, QStringLiteral("from"), false);
    if (!source.open())
        return failure(source.problem());
    QSqlDatabase in = source.database();
    {
        QSqlQuery version(in);
        // The source must carry exactly the current schema version, since the target gets the
        // current CreateStatements and copyTable selects their columns.
        if (!version.exec(QStringLiteral("select max(version) from schema_info")) || !version.next()
            || version.value(0).toInt() != schema::CurrentVersion())
            return failure(QStringLiteral("ต้นทางไม่ใช่ข้อมูลของโปรแกรมรุ่นนี้"));
    }

    // A new data.abs is built under another name and renamed at the end.
    const Place building = to.server ? to : Place{false, to.location + QStringLiteral(".copying")};
    // Another copy may be under way into the same place: its file is not ours
    // to delete.
    if (!to.server && QFileInfo::exists(building.location))
        return failure(QStringLiteral("มีแฟ้ม %1 อยู่แล้ว (การคัดลอกอื่นกำลังทำงานหรือค้างอยู่) ตรวจสอบแล้วลบแฟ้มนั้นก่อน")
                           .arg(building.location));
    Outcome outcome;
    {
        // The target connection lives in this block, so it is closed and removed before the file
        // is renamed or deleted below.
        RawConnection target(building, QStringLiteral("to"), true);
        if (!target.open())
            return failure(target.problem());
        QSqlDatabase out = target.database();
        QString problem;
        if (to.server && !IsEmptyServerDatabase(out, problem))
            return failure(problem);
        // Reads see one state of the source throughout.
        in.transaction();
        // The target's table creation, inserts and counter resets all run in this one transaction,
        // so a rollback leaves no partial tables.
        out.transaction();
        bool ok = true;
        const schema::Engine engine = to.server ? schema::Engine::Postgres : schema::Engine::Sqlite;
        QSqlQuery ddl(out);
        for (const QString& sql : schema::CreateStatements(engine)) {
            if (!ddl.exec(sql)) {
                problem = ddl.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']');
                ok = false;
                break;
            }
        }
        QStringList report;
        // Tables go in schema::Tables() order; after the first failure ok stays false and the loop
        // stops.
        for (const schema::Table& table : schema::Tables()) {
            if (!ok)
                break;
            // Counter resets run only for a server target; a false from copyTable skips them by
            // short-circuit.
            ok = copyTable(in, out, table, problem) && (!to.server || resetIdentities(out, table, problem));
            Figures a;
            Figures b;
            // The target's figures are read through its own open transaction, so they include the
            // rows just inserted.
            ok = ok && figuresOf(in, table, a, problem) && figuresOf(out, table, b, problem);
            if (ok && (a.rows != b.rows || a.sums != b.sums)) {
                problem = QStringLiteral("ตาราง %1 ไม่ตรงกันหลังคัดลอก").arg(table.name);
                ok = false;
            }
            if (ok) {
                QStringList sums;
                for (qint64 s : a.sums)
                    sums << QString::number(s / 10000.0, 'f', 4);
                // A report line reads like "t: 3 rows, sums 12.5000 0.0000", or has no sums for a
                // table without a Float column.
                report << QStringLiteral("%1: %2 rows%3").arg(table.name).arg(a.rows)
                              .arg(sums.isEmpty() ? QString() : QStringLiteral(", sums ") + sums.join(QLatin1Char(' ')));
            }
        }
        // Commit happens only after every table matched; a failed commit counts as a failure and
        // is rolled back.
        if (ok && !out.commit()) {
            problem = out.lastError().text();
            ok = false;
        }
        if (!ok)
            out.rollback();
        // The source was only read, so its transaction is always rolled back.
        in.rollback();
        if (!ok) {
            outcome = failure(problem);
        } else {
            db::GatherStatistics(out); // a fresh copy has none; the data is whole without them
            outcome.ok = true;
            outcome.report = report.join(QLatin1Char('\n'));
            outcome.message = QStringLiteral("คัดลอกข้อมูลเสร็จแล้ว");
        }
    }
    if (!to.server) {
        // QFile::rename does not overwrite an existing file, so a data.abs that appeared during
        // the copy is kept and the copy is reported as failed.
        if (outcome.ok && !QFile::rename(building.location, to.location))
            outcome = failure(QStringLiteral("มีแฟ้มข้อมูล %1 อยู่แล้ว จะไม่เขียนทับ").arg(to.location));
        if (!outcome.ok)
            QFile::remove(building.location);
    }
    return outcome;
}

} // namespace copydata
