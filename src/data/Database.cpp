#include "data/Database.h"
#include "data/Rows.h"
#include "data/FileSystem.h"
#include "data/Schema.h"
#include "common/Globals.h"
#include "common/Log.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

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

// A failure on a server connection: a statement the driver could not send
// at all (no SQLSTATE, as when the server ended the session) on a
// connection that no longer answers is a lost connection.
Error failureOn(const QSqlDatabase& database, const QSqlError& error, const QString& sql)
{
    Error e = failure(error, sql);
    if (e.kind() == Error::Kind::Other && error.nativeErrorCode().isEmpty()
        && database.driverName() == QLatin1String("QPSQL")) {
        QSqlQuery probe(database);
        if (!probe.exec(QStringLiteral("select 1")))
            return Error(Error::Kind::ConnectionLost, e.detail());
    }
    return e;
}

// Why a SQLite file could not be read, in Thai, naming the file and keeping
// the engine's own reason.
QString OpenFailureText(const QString& file, const QSqlError& error)
{
    const QString reason = error.text();
    switch (Classify(error)) {
    case Error::Kind::Corrupt:
        return error.nativeErrorCode() == QLatin1String("26")
                   ? QStringLiteral("แฟ้ม %1 ไม่ใช่แฟ้มข้อมูลของโปรแกรม (%2)").arg(file, reason)
                   : QStringLiteral("แฟ้มข้อมูล %1 เสียหาย (%2)").arg(file, reason);
    case Error::Kind::Lock:
        return QStringLiteral("แฟ้มข้อมูล %1 ถูกเครื่องอื่นใช้งานค้างอยู่ รอสักครู่แล้วลองใหม่ (%2)").arg(file, reason);
    case Error::Kind::ReadOnly:
        return QStringLiteral("แฟ้มข้อมูล %1 เปิดได้เพื่ออ่านอย่างเดียว (%2)").arg(file, reason);
    case Error::Kind::DiskFull:
        return QStringLiteral("เนื้อที่ในดิสก์ที่เก็บแฟ้มข้อมูล %1 เต็ม (%2)").arg(file, reason);
    default:
        return QStringLiteral("แฟ้ม %1 ไม่ใช่แฟ้มข้อมูลของโปรแกรม (%2)").arg(file, reason);
    }
}

// Statements that only read may be sent again after a broken connection
// was reopened: sending them twice changes nothing.
bool onlyReads(const QString& sql)
{
    const QString head = sql.trimmed().left(6).toLower();
    return head.startsWith(QLatin1String("select")) || head.startsWith(QLatin1String("with"));
}

void bindAll(QSqlQuery& query, const QVariantMap& params)
{
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        if (!it.key().startsWith(QLatin1Char(':')))
            throw Error(Error::Kind::Other, QStringLiteral("parameter without colon: ") + it.key());
        query.bindValue(it.key(), it.value());
    }
}

// A statement kept prepared on its connection, with the parameter names it
// was last bound with (a name left out of the next call is bound to NULL,
// as on a statement prepared anew).
struct Kept {
    QSqlQuery query;
    QStringList names;
};
using KeptStatements = QHash<QString, std::shared_ptr<Kept>>;

// The kept statements of each open connection, by connection name. Never
// destroyed: a connection may close while the program ends.
struct KeptRegistry {
    QMutex mutex;
    QHash<QString, std::shared_ptr<KeptStatements>> byConnection;
};
KeptRegistry& keptRegistry()
{
    static KeptRegistry* registry = new KeptRegistry;
    return *registry;
}

// A connection keeps at most this many statements; past it, those not in
// use are let go.
constexpr int MaxKept = 64;

std::shared_ptr<KeptStatements> keptOf(const QString& connection)
{
    KeptRegistry& r = keptRegistry();
    QMutexLocker lock(&r.mutex);
    std::shared_ptr<KeptStatements>& kept = r.byConnection[connection];
    if (!kept)
        kept = std::make_shared<KeptStatements>();
    return kept;
}

// Lets go of a connection's kept statements (before it closes, after it
// was reopened or its tables changed). A statement still being read stays
// alive with its reader.
void dropKept(const QString& connection)
{
    KeptRegistry& r = keptRegistry();
    std::shared_ptr<KeptStatements> gone;
    {
        QMutexLocker lock(&r.mutex);
        gone = r.byConnection.take(connection);
    } // the statements end outside the lock
}
} // namespace

void SetBusyTimeout(int milliseconds) { busyTimeoutMs = milliseconds; }

void SetRollbackJournalEverywhere(bool on) { rollbackJournalEverywhere = on; }

// The connection options a URI may carry. Anything else (a password in any
// spelling, a password file, service files) is refused.
const QStringList& ServerUriKeys()
{
    static const QStringList keys = {
        QStringLiteral("user"), QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("dbname"),
        QStringLiteral("sslmode"), QStringLiteral("sslrootcert"), QStringLiteral("sslcert"), QStringLiteral("sslkey"),
        QStringLiteral("sslcrl"), QStringLiteral("connect_timeout"), QStringLiteral("application_name"),
        QStringLiteral("target_session_attrs"), QStringLiteral("keepalives"), QStringLiteral("keepalives_idle"),
        QStringLiteral("keepalives_interval"), QStringLiteral("keepalives_count"), QStringLiteral("gssencmode")};
    return keys;
}

namespace {
// A value as libpq reads it between single quotes.
QString quotedOption(QString value)
{
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}
} // namespace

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
    const QString passwordRefused =
        QStringLiteral("ห้ามใส่รหัสผ่านในที่อยู่ฐานข้อมูล ให้เก็บรหัสผ่านไว้ในแฟ้ม .pgpass ของผู้ใช้แต่ละเครื่องแทน");
    if (!url.password().isEmpty())
        return passwordRefused;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key.contains(QLatin1String("pass"), Qt::CaseInsensitive) || value.contains(QLatin1String("password"), Qt::CaseInsensitive))
            return passwordRefused;
        if (!ServerUriKeys().contains(key))
            return QStringLiteral("ที่อยู่ฐานข้อมูลมีตัวเลือก \"%1\" ที่โปรแกรมไม่รับ").arg(key);
        // The driver joins the options with ';' and libpq reads the result:
        // a value may not carry either's separators or control characters.
        for (const QChar c : value)
            if (c == QLatin1Char(';') || c.category() == QChar::Other_Control)
                return QStringLiteral("ค่าของตัวเลือก \"%1\" ในที่อยู่ฐานข้อมูลมีอักขระที่ใช้ไม่ได้").arg(key);
    }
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
            options << key + QLatin1Char('=') + quotedOption(value);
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

QString Error::userMessage() const
{
    switch (m_kind) {
    case Kind::Lock:
        return LockMessage;
    case Kind::ReadOnly:
        return ReadOnlyMessage;
    case Kind::DiskFull:
        return DiskFullMessage;
    case Kind::Corrupt:
        return CorruptMessage;
    case Kind::ConnectionLost:
        return ConnectionLostMessage;
    case Kind::CommitUnknown:
        return CommitUnknownMessage;
    default:
        return SaveFailedMessage;
    }
}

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
        if (primary == 8)
            return Error::Kind::ReadOnly;
        if (primary == 13)
            return Error::Kind::DiskFull;
        if (primary == 11 || primary == 26)
            return Error::Kind::Corrupt;
        return Error::Kind::Other;
    }
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01") || code == QLatin1String("40001"))
        return Error::Kind::Lock;
    if (code == QLatin1String("23505"))
        return Error::Kind::Duplicate;
    if (code == QLatin1String("22001"))
        return Error::Kind::TooLong;
    if (code == QLatin1String("53100"))
        return Error::Kind::DiskFull;
    if (code == QLatin1String("25006"))
        return Error::Kind::ReadOnly;
    if (code == QLatin1String("XX001") || code == QLatin1String("XX002"))
        return Error::Kind::Corrupt;
    // Class 08 (connection exception), an administrator's shutdown, or a
    // connection the driver found broken before the server could answer.
    if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P0"))
        || (code.isEmpty() && error.type() == QSqlError::ConnectionError))
        return Error::Kind::ConnectionLost;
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

Connection::Connection(const QString& purpose, const QString& file, AsItIs)
    : m_name(QStringLiteral("bk-%1-%2").arg(purpose).arg(++connectionCounter))
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_open = openSqliteFile(database, file);
    m_readsBlockWriters = true;
}

bool Connection::openSqliteFile(QSqlDatabase& database, const QString& file)
{
    // Opening a missing file would silently make an empty database where the
    // shop's data should be (a network folder that is down for a minute).
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        m_openError = QStringLiteral("ไม่พบแฟ้มข้อมูล %1").arg(file);
        return false;
    }
    database.setDatabaseName(file);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!database.open()) {
        m_openError = QStringLiteral("เปิดแฟ้มข้อมูล %1 ไม่ได้: %2").arg(file, database.lastError().text());
        return false;
    }
    return true;
}

std::unique_ptr<Connection> Connection::OpenDamaged(const QString& purpose, const QString& file)
{
    return std::unique_ptr<Connection>(new Connection(purpose, file, AsItIs{}));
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
    if (!openSqliteFile(database, file))
        return;
    QSqlQuery pragma(database);
    pragma.exec(QStringLiteral("pragma busy_timeout = %1").arg(busyTimeoutMs));
    // The file is read before anything is written to it: a file the program
    // refuses (empty, foreign, damaged, from a newer program) stays as it was.
    if (!pragma.exec(QStringLiteral("select max(version) from schema_info")) || !pragma.next()) {
        m_openFailure = Classify(pragma.lastError());
        m_openError = OpenFailureText(file, pragma.lastError());
        pragma.finish();
        database.close();
        return;
    }
    const int version = pragma.value(0).toInt();
    pragma.finish();
    // WAL lets a list open on one screen coexist with a save on another; it
    // does not work on network folders, where the rollback journal stays. A
    // file of a newer program is left in its mode: start-up refuses it.
    if (version <= schema::CurrentVersion()) {
        if (!IsNetworkFileSystem(file) && !rollbackJournalEverywhere)
            pragma.exec(QStringLiteral("pragma journal_mode = wal"));
        else // a file that was once used in WAL mode on a local disk
            pragma.exec(QStringLiteral("pragma journal_mode = delete"));
    }
    m_readsBlockWriters = pragma.exec(QStringLiteral("pragma journal_mode")) && pragma.next()
                       && pragma.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0;
    pragma.finish();
    // Counting a list position or skipping to a page walks an index of a
    // 200,000-row register; the default 2 MB cache holds less than that and
    // falls back to a read call per page.
    pragma.exec(QStringLiteral("pragma cache_size = -%1").arg(cacheKiB));
    m_keepsStatistics = version <= schema::CurrentVersion();
    m_open = true;
}

bool GatherStatistics(QSqlDatabase& database)
{
    QSqlQuery query(database);
    const bool server = database.driverName() == QLatin1String("QPSQL");
    const bool ok = (server || query.exec(QStringLiteral("pragma analysis_limit = 400"))) &&
                    query.exec(QStringLiteral("analyze"));
    if (!ok)
        qCWarning(lcBenchkeep) << "gathering statistics of" << database.databaseName()
                               << "failed:" << query.lastError().text();
    return ok;
}

void Connection::updateStatistics() const
{
    // The planner chooses between a register's indexes by the statistics of
    // sqlite_stat1; a file that never had them is planned on guesses. The
    // optimize pragma analyses only the tables this connection searched and
    // only when they changed much, on a sample, so it costs milliseconds. It
    // never waits for another workstation's lock: the next close does it.
    QSqlQuery pragma(database());
    if (!pragma.exec(QStringLiteral("pragma busy_timeout = 0")) ||
        !pragma.exec(QStringLiteral("pragma analysis_limit = 400")) ||
        !pragma.exec(QStringLiteral("pragma optimize")))
        qCInfo(lcBenchkeep) << "statistics of" << m_name << "not updated:" << pragma.lastError().text();
}

bool Connection::reopen() const
{
    dropKept(m_name);
    QSqlDatabase database = this->database();
    database.close();
    m_inTransaction = false;
    if (!database.open()) {
        qCWarning(lcBenchkeep) << "reopening" << m_name << "failed:" << database.lastError().text();
        return false;
    }
    if (isPostgres()) {
        QSqlQuery setup(database);
        setup.exec(QStringLiteral("set lock_timeout = %1").arg(busyTimeoutMs));
    }
    qCInfo(lcBenchkeep) << "reopened" << m_name << "after the connection broke";
    return true;
}

Connection::~Connection()
{
    dropKept(m_name);
    {
        QSqlDatabase database = QSqlDatabase::database(m_name, false);
        if (database.isOpen() && m_open && m_keepsStatistics && !m_inTransaction)
            updateStatistics();
        if (database.isOpen())
            database.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

bool Connection::isPostgres() const { return database().driverName() == QLatin1String("QPSQL"); }

namespace {
QSqlQuery runOnce(const Connection& connection, const QString& sql, const QVariantMap& params, bool forwardOnly)
{
    QSqlQuery query(connection.database());
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        throw failureOn(connection.database(), query.lastError(), sql);
    bindAll(query, params);
    if (!query.exec())
        throw failureOn(connection.database(), query.lastError(), sql);
    return query;
}

// A server connection that broke (a restart, a network drop) is opened
// again at once, so the next try works; a read outside a transaction is
// sent again, anything else is reported as not stored.
template <class Attempt>
auto onceMoreAfterABreak(const Connection& connection, const QString& sql, Attempt attempt) -> decltype(attempt())
{
    try {
        return attempt();
    } catch (const Error& e) {
        if (e.kind() != Error::Kind::ConnectionLost || !connection.isPostgres())
            throw;
        qCWarning(lcBenchkeep) << "connection" << connection.name() << "broke:" << e.detail();
        const bool retry = !connection.inTransaction() && onlyReads(sql);
        if (!connection.reopen() || !retry)
            throw;
        return attempt();
    }
}

QSqlQuery run(const Connection& connection, const QString& sql, const QVariantMap& params, bool forwardOnly)
{
    return onceMoreAfterABreak(connection, sql, [&] { return runOnce(connection, sql, params, forwardOnly); });
}

// A statement run on the connection's kept statement for its text and
// ended when this goes. The same text run again while its rows are still
// being read gets a statement of its own.
class KeptStatement {
public:
    KeptStatement(const Connection& connection, const QString& sql, const QVariantMap& params)
    {
        onceMoreAfterABreak(connection, sql, [&] { start(connection, sql, params); });
    }
    ~KeptStatement()
    {
        if (m_kept)
            m_kept->query.finish();
    }
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    QSqlQuery& query() { return m_kept->query; }

private:
    void start(const Connection& connection, const QString& sql, const QVariantMap& params)
    {
        m_kept.reset();
        const std::shared_ptr<KeptStatements> kept = keptOf(connection.name());
        std::shared_ptr<Kept> k = kept->value(sql);
        if (!k || k->query.isActive()) {
            const bool keep = !k;
            k = std::make_shared<Kept>();
            k->query = QSqlQuery(connection.database());
            k->query.setForwardOnly(true);
            if (!k->query.prepare(sql))
                throw failureOn(connection.database(), k->query.lastError(), sql);
            if (keep) {
                if (kept->size() >= MaxKept) {
                    for (auto it = kept->begin(); it != kept->end();)
                        it = it.value()->query.isActive() ? std::next(it) : kept->erase(it);
                }
                kept->insert(sql, k);
            }
        }
        for (const QString& name : std::as_const(k->names))
            if (!params.contains(name))
                k->query.bindValue(name, QVariant());
        bindAll(k->query, params);
        k->names = params.keys();
        m_kept = k;
        if (!k->query.exec()) {
            const QSqlError error = k->query.lastError();
            k->query.finish();
            m_kept.reset();
            throw failureOn(connection.database(), error, sql);
        }
    }

    std::shared_ptr<Kept> m_kept;
};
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
    KeptStatement statement(connection, sql, params);
    return statement.query().numRowsAffected();
}

void ExecSchemaChange(const Connection& connection, const QString& sql)
{
    // A statement prepared on the tables as they were may no longer fit them.
    dropKept(connection.name());
    QSqlQuery query(connection.database());
    if (!query.exec(sql))
        throw failure(query.lastError(), sql);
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
    KeptStatement statement(connection, sql, params);
    return statement.query().next() ? statement.query().value(0) : fallback;
}

QSqlRecord Record(const Connection& connection, const QString& sql, const QVariantMap& params)
{
    KeptStatement statement(connection, sql, params);
    return statement.query().next() ? statement.query().record() : QSqlRecord();
}

void ForEachRow(const Connection& connection, const QString& sql, const QVariantMap& params,
                const std::function<void(const QSqlQuery&)>& row)
{
    KeptStatement statement(connection, sql, params);
    while (statement.query().next())
        row(statement.query());
}

QVariant InsertReturning(const Connection& connection, const QString& sql, const QVariantMap& params)
{
    QVariant value;
    {
        KeptStatement statement(connection, sql, params);
        if (statement.query().next())
            value = statement.query().value(0);
    }
    if (!value.isValid())
        throw Error(Error::Kind::Other, QStringLiteral("no row returned [") + sql.simplified() + QLatin1Char(']'));
    return value;
}

void LockRow(const Connection& connection, const QString& table, const QString& keyColumn, const QVariant& key)
{
    if (!connection.isPostgres())
        return; // the write transaction holds the whole file already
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
    const QString begin = connection.isPostgres() ? QStringLiteral("begin") : QStringLiteral("begin immediate");
    // Nothing of the transaction is sent before its begin: a begin that
    // meets a broken connection is sent again on the reopened one.
    for (int attempt = 0;; ++attempt) {
        QSqlQuery query(connection.database());
        if (query.exec(begin))
            break;
        const Error e = failureOn(connection.database(), query.lastError(), begin);
        if (e.kind() != Error::Kind::ConnectionLost || attempt > 0 || !connection.reopen())
            throw e;
        qCWarning(lcBenchkeep) << "begin on" << connection.name() << "met a broken connection:" << e.detail();
    }
    connection.m_inTransaction = true;
}

WriteTransaction::~WriteTransaction()
{
    if (!m_done) {
        QSqlQuery rollback(m_connection.database());
        if (!rollback.exec(QStringLiteral("rollback")))
            qCWarning(lcBenchkeep) << "rollback on" << m_connection.name() << "failed:" << rollback.lastError().text();
    }
    m_connection.m_inTransaction = false;
    // (The same statements serve both engines: PostgreSQL's "begin" in the
    // constructor is ended by these plain "commit" and "rollback" too.)
}

void WriteTransaction::commit()
{
    QSqlQuery commit(m_connection.database());
    if (!commit.exec(QStringLiteral("commit"))) {
        const Error e = failureOn(m_connection.database(), commit.lastError(), QStringLiteral("commit"));
        if (e.kind() != Error::Kind::ConnectionLost)
            throw e;
        // The server may have stored the transaction before the line broke:
        // the caller reads the row again and shows what is stored.
        m_done = true;
        m_connection.m_inTransaction = false;
        m_connection.reopen();
        throw Error(Error::Kind::CommitUnknown, e.detail());
    }
    m_done = true;
    m_connection.m_inTransaction = false;
}

} // namespace db
