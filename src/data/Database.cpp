#include "data/Database.h"
#include "data/FileSystem.h"
#include "data/Schema.h"
#include "common/Globals.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QFile>
#include <QSqlDriver>
#include <QUrl>
#include <QUrlQuery>

namespace db {
namespace {
QAtomicInteger<quint64> connectionCounter;

// How long a write waits for another workstation before it gives up.
int busyTimeoutMs = 3000;
constexpr int cacheKiB = 16384;
// Treats every SQLite file as if it lay on a network folder.
bool rollbackJournalEverywhere = false;

Error failure(const QSqlError& error, const QString& sql)
{
    return Error(Classify(error), error.text() + QStringLiteral(" [") + sql.simplified() + QLatin1Char(']'));
}

void bindAll(QSqlQuery& query, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (!it.key().startsWith(QLatin1Char(':')))
            throw Error(Error::Kind::Other, QStringLiteral("parameter without colon: ") + it.key());
        query.bindValue(it.key(), it.value());
    }
}
} // namespace

void SetBusyTimeout(int milliseconds) { busyTimeoutMs = milliseconds; }

void SetRollbackJournalEverywhere(bool on) { rollbackJournalEverywhere = on; }

bool IsServerLocation(const QString& location)
{
    return location.endsWith(QStringLiteral(".uri"), Qt::CaseInsensitive);
}

QString CheckServerUri(const QString& uri)
{
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres"))
        || url.path().size() < 2)
        return QStringLiteral("ที่อยู่ฐานข้อมูล \"%1\" ไม่ถูกต้อง ต้องเป็นแบบ postgresql://เครื่อง:พอร์ต/ชื่อฐานข้อมูล")
            .arg(uri);
    const QUrlQuery query(url);
    if (!url.password().isEmpty() || query.hasQueryItem(QStringLiteral("password")))
        return QStringLiteral("ห้ามใส่รหัสผ่านในที่อยู่ฐานข้อมูล ให้เก็บรหัสผ่านไว้ในแฟ้ม .pgpass ของผู้ใช้แต่ละเครื่องแทน");
    return {};
}

QString ReadServerUri(const QString& file, QString* problem)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("ไม่พบแฟ้มข้อมูล %1").arg(file);
        return {};
    }
    const QString uri = QString::fromUtf8(f.readAll()).trimmed();
    *problem = CheckServerUri(uri);
    return problem->isEmpty() ? uri : QString();
}

bool OpenServer(QSqlDatabase& database, const QString& uri, QString* problem)
{
    *problem = CheckServerUri(uri);
    if (!problem->isEmpty())
        return false;
    // Qt's driver takes the parts of the URI one by one; libpq itself then
    // finds the password in ~/.pgpass (or PGPASSFILE).
    const QUrl url(uri);
    database.setHostName(url.host());
    if (url.port() > 0)
        database.setPort(url.port());
    database.setDatabaseName(url.path().mid(1));
    database.setUserName(url.userName());
    QStringList options;
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("user"))
            database.setUserName(value);
        else if (key == QLatin1String("host"))
            database.setHostName(value);
        else if (key == QLatin1String("port"))
            database.setPort(value.toInt());
        else if (key == QLatin1String("dbname"))
            database.setDatabaseName(value);
        else
            options << key + QLatin1Char('=') + value;
    }
    database.setConnectOptions(options.join(QLatin1Char(';')));
    if (!database.open()) {
        *problem = QStringLiteral("เชื่อมต่อฐานข้อมูล %1 ไม่ได้: %2").arg(uri, database.lastError().text());
        return false;
    }
    QSqlQuery setup(database);
    // A row another workstation holds makes a write wait this long, then
    // fail with the lock message instead of hanging.
    setup.exec(QStringLiteral("set lock_timeout = %1").arg(busyTimeoutMs));
    return true;
}

Error::Error(Kind kind, const QString& detail)
    : std::runtime_error(detail.toStdString()), m_kind(kind), m_detail(detail)
{
}

QString Error::userMessage() const { return m_kind == Kind::Lock ? LockMessage : SaveFailedMessage; }

Error::Kind Classify(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    bool numeric = false;
    const int native = code.toInt(&numeric);
    // A SQLSTATE always has five characters, often all digits ("23505");
    // SQLite's extended result codes have at most four digits.
    if (numeric && code.size() < 5) { // SQLite extended result code
        const int primary = native & 0xff;
        if (primary == 5 || primary == 6)
            return Error::Kind::Lock;
        if (native == 2067 || native == 1555)
            return Error::Kind::Duplicate;
        return Error::Kind::Other;
    }
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01") || code == QLatin1String("40001"))
        return Error::Kind::Lock;
    if (code == QLatin1String("23505"))
        return Error::Kind::Duplicate;
    if (code == QLatin1String("22001"))
        return Error::Kind::TooLong;
    return Error::Kind::Other;
}

Connection::Connection(const QString& purpose) : Connection(purpose, DatabaseFile) {}

Connection::Connection(const QString& purpose, const QString& location)
    : m_name(QStringLiteral("bk-%1-%2").arg(purpose).arg(++connectionCounter))
{
    if (IsServerLocation(location))
        openServer(location);
    else
        open(location);
}

void Connection::openServer(const QString& uriFile)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    const QString uri = ReadServerUri(uriFile, &m_openError);
    if (uri.isEmpty())
        return;
    if (!OpenServer(database, uri, &m_openError))
        return;
    QSqlQuery probe(database);
    if (!probe.exec(QStringLiteral("select version from schema_info")) || !probe.next()) {
        m_openError = QStringLiteral("ฐานข้อมูล %1 ไม่ใช่ฐานข้อมูลของโปรแกรม").arg(uri);
        database.close();
        return;
    }
    m_open = true;
}

void Connection::open(const QString& file)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    // Opening a missing file would silently make an empty database where the
    // shop's data should be (a network folder that is down for a minute).
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        m_openError = QStringLiteral("ไม่พบแฟ้มข้อมูล %1").arg(file);
        return;
    }
    database.setDatabaseName(file);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!database.open()) {
        m_openError = QStringLiteral("เปิดแฟ้มข้อมูล %1 ไม่ได้: %2").arg(file, database.lastError().text());
        return;
    }
    QSqlQuery pragma(database);
    // WAL lets a list open on one screen coexist with a save on another; it
    // does not work on network folders, where the rollback journal stays.
    if (!IsNetworkFileSystem(file) && !rollbackJournalEverywhere)
        pragma.exec(QStringLiteral("pragma journal_mode = wal"));
    else // a file that was once used in WAL mode on a local disk
        pragma.exec(QStringLiteral("pragma journal_mode = delete"));
    m_readsBlockWriters = pragma.exec(QStringLiteral("pragma journal_mode")) && pragma.next()
                       && pragma.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0;
    pragma.finish();
    pragma.exec(QStringLiteral("pragma busy_timeout = %1").arg(busyTimeoutMs));
    // Counting a list position or skipping to a page walks an index of a
    // 200,000-row register; the default 2 MB cache holds less than that and
    // falls back to a read call per page.
    pragma.exec(QStringLiteral("pragma cache_size = -%1").arg(cacheKiB));
    if (!pragma.exec(QStringLiteral("select version from schema_info")) || !pragma.next()) {
        m_openError = QStringLiteral("แฟ้ม %1 ไม่ใช่แฟ้มข้อมูลของโปรแกรม").arg(file);
        database.close();
        return;
    }
    m_open = true;
}

Connection::~Connection()
{
    {
        QSqlDatabase database = QSqlDatabase::database(m_name, false);
        if (database.isOpen())
            database.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

bool Connection::isPostgres() const { return database().driverName() == QLatin1String("QPSQL"); }

namespace {
QSqlQuery run(const Connection& connection, const QString& sql, const QVariantMap& params, bool forwardOnly)
{
    QSqlQuery query(connection.database());
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        throw failure(query.lastError(), sql);
    bindAll(query, params);
    if (!query.exec())
        throw failure(query.lastError(), sql);
    return query;
}
} // namespace

QSqlQuery Run(const Connection& connection, const QString& sql, const QVariantMap& params)
{
    return run(connection, sql, params, true);
}

QSqlQuery RunScrollable(const Connection& connection, const QString& sql, const QVariantMap& params)
{
    return run(connection, sql, params, false);
}

int Exec(const Connection& connection, const QString& sql, const QVariantMap& params)
{
    QSqlQuery query = Run(connection, sql, params);
    return query.numRowsAffected();
}

int ExecTouching(const Connection& connection, const QString& sql, const QVariantMap& params)
{
    const int rows = Exec(connection, sql, params);
    if (rows < 1)
        throw Error(Error::Kind::RowMissing, sql.simplified());
    return rows;
}

QVariant Value(const Connection& connection, const QString& sql, const QVariantMap& params,
               const QVariant& fallback)
{
    QSqlQuery query = Run(connection, sql, params);
    return query.next() ? query.value(0) : fallback;
}

QVariant InsertReturning(const Connection& connection, const QString& sql, const QVariantMap& params)
{
    QSqlQuery query = Run(connection, sql, params);
    const QVariant value = query.next() ? query.value(0) : QVariant();
    query.finish();
    if (!value.isValid())
        throw Error(Error::Kind::Other, QStringLiteral("no row returned [") + sql.simplified() + QLatin1Char(']'));
    return value;
}

void LockRow(const Connection& connection, const QString& table, const QString& keyColumn, const QVariant& key)
{
    Exec(connection, QStringLiteral("update %1 set %2 = %2 where %2 = :lockkey").arg(table, keyColumn),
         {{QStringLiteral(":lockkey"), key}});
}

void CheckWidths(const QString& table, const QVariantMap& values)
{
    const QString column = schema::FirstTooLong(table, values);
    if (!column.isEmpty())
        throw Error(Error::Kind::TooLong, table + QLatin1Char('.') + column);
}

WriteTransaction::WriteTransaction(const Connection& connection) : m_connection(connection)
{
    QSqlDatabase database = connection.database();
    const QString begin = connection.isPostgres() ? QStringLiteral("begin") : QStringLiteral("begin immediate");
    QSqlQuery query(database);
    if (!query.exec(begin))
        throw failure(query.lastError(), begin);
}

WriteTransaction::~WriteTransaction()
{
    if (!m_done) {
        QSqlQuery rollback(m_connection.database());
        rollback.exec(QStringLiteral("rollback"));
    }
    // (The same statements serve both engines: PostgreSQL's "begin" in the
    // constructor is ended by these plain "commit" and "rollback" too.)
}

void WriteTransaction::commit()
{
    QSqlQuery commit(m_connection.database());
    if (!commit.exec(QStringLiteral("commit")))
        throw failure(commit.lastError(), QStringLiteral("commit"));
    m_done = true;
}

} // namespace db
