#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <stdexcept>

// The connection layer. Each screen owns one Connection to the shop's
// database (DatabaseFile), opened when the screen is made and removed when
// it closes. All SQL goes through the helpers below with named parameters
// (":name"); a parameter name without its colon is a programming error.
namespace db {

// The fixed message of a save that met another workstation's lock.
inline const QString LockMessage = QStringLiteral(
    "ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
// The message of a save that failed for any other reason.
inline const QString SaveFailedMessage = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
// Messages of failures that are not locks, each naming its cause.
inline const QString ReadOnlyMessage =
    QStringLiteral("บันทึกไม่ได้ แฟ้มข้อมูลเปิดได้เพื่ออ่านอย่างเดียว ให้ผู้ดูแลเครื่องตรวจสิทธิ์การเขียนแฟ้มข้อมูล");
inline const QString DiskFullMessage =
    QStringLiteral("บันทึกไม่ได้ เนื้อที่ในดิสก์ที่เก็บแฟ้มข้อมูลเต็ม ให้ลบแฟ้มที่ไม่ใช้ออกก่อน แล้วลองใหม่");
inline const QString CorruptMessage =
    QStringLiteral("บันทึกไม่ได้ แฟ้มข้อมูลเสียหาย ให้ผู้ดูแลระบบใช้เครื่องมือซ่อมแฟ้มข้อมูล (ตรวจซ่อม) แล้วลองใหม่");
inline const QString ConnectionLostMessage =
    QStringLiteral("การเชื่อมต่อกับเครื่องแม่ข่ายขาดหาย ยังไม่ได้บันทึก กรุณาลองใหม่อีกครั้ง");
inline const QString CommitUnknownMessage = QStringLiteral(
    "การเชื่อมต่อกับเครื่องแม่ข่ายขาดหายระหว่างบันทึก จึงไม่ทราบว่าบันทึกแล้วหรือไม่ กรุณาดูข้อมูลที่แสดงอยู่ซึ่งอ่านใหม่จากแฟ้มข้อมูล");

class Error : public std::runtime_error {
public:
    enum class Kind {
        Lock,       // another connection holds the data; try again later
        Duplicate,  // a unique key is already taken
        RowMissing, // an update or delete touched no row
        TooLong,    // a text is longer than its column
        ReadOnly,   // the file or database may only be read
        DiskFull,   // no room left for the write
        Corrupt,    // the file is damaged or not a database
        ConnectionLost, // the server connection broke; nothing was stored
        CommitUnknown,  // the connection broke at commit: stored or not, unknown
        Other
    };
    Error(Kind kind, const QString& detail);
    Kind kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    // The Thai message for the user: the lock message for a lock, a message
    // naming the cause for a read-only file, a full disk, a damaged file or a
    // lost server, the general save message otherwise.
    QString userMessage() const;

private:
    Kind m_kind;
    QString m_detail;
};

// Classifies an engine error: SQLite by its native code (5 busy, 6 locked,
// 517 busy snapshot; 2067 and 1555 unique; 8 read-only, 13 full, 11 and 26
// damaged), PostgreSQL by SQLSTATE (and a broken connection by Qt's type).
Error::Kind Classify(const QSqlError& error);

// How long a connection opened from now on waits for another workstation's
// lock before its write fails (3 seconds unless changed).
void SetBusyTimeout(int milliseconds);
// Connections opened from now on keep SQLite's rollback journal even on a
// local disk, as on a network folder (tests of that mode).
void SetRollbackJournalEverywhere(bool on);

// True when `location` (DatabaseFile) names a server URI file rather than a
// SQLite file.
bool IsServerLocation(const QString& location);
// Checks a PostgreSQL connection URI: an empty text when it may be used,
// else a Thai message. A URI carrying a password in any form is refused
// (passwords belong in the user's ~/.pgpass, not in a shared folder), and so
// is any option outside ServerUriKeys() or a value the driver would split.
QString CheckServerUri(const QString& uri);
// The connection options a URI may name (user, host, port, dbname, ssl...).
const QStringList& ServerUriKeys();

// Reads the one-line URI file; empty with `problem` set on failure.
QString ReadServerUri(const QString& file, QString* problem);
// Opens `database` (a QPSQL connection not yet opened) to `uri`.
bool OpenServer(QSqlDatabase& database, const QString& uri, QString* problem);

// Gathers the planner's statistics of every table (after a copy or a
// compact, which leave a file the planner knows nothing about). On SQLite a
// sample of each index is read, so it takes seconds even on a large file.
// False, with the failure logged, when they could not be gathered: the data
// itself is untouched then.
bool GatherStatistics(QSqlDatabase& database);

class Connection {
public:
    // Opens a new, uniquely named connection to the shop's database. `purpose`
    // only helps reading connection names while debugging.
    explicit Connection(const QString& purpose = QStringLiteral("screen"));
    // Opens a connection to an explicit location: a SQLite file or a
    // database.uri file (tools, tests, creation).
    Connection(const QString& purpose, const QString& location);
    // Opens a SQLite file as it is, without reading the program's tables or
    // changing its journal mode: the data tools reach a damaged file so.
    static std::unique_ptr<Connection> OpenDamaged(const QString& purpose, const QString& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return m_open; }
    // Why the connection could not be opened, in Thai, naming the file, and
    // the kind of that failure (Corrupt for a damaged file).
    QString openError() const { return m_openError; }
    Error::Kind openFailure() const { return m_openFailure; }
    QSqlDatabase database() const;
    QString name() const { return m_name; }
    bool isPostgres() const;
    // True when a read left open on this connection blocks every other
    // workstation's save: SQLite in rollback-journal mode (a data.abs on a
    // network folder, where WAL cannot be used). Lists then read all their
    // rows at once and end the statement.
    bool readsBlockWriters() const { return m_readsBlockWriters; }

    // After a server connection broke: opens it again. False when the
    // server still does not answer.
    bool reopen() const;
    // True while a WriteTransaction is open on this connection: a broken
    // connection then lost the transaction, and no statement is retried.
    bool inTransaction() const { return m_inTransaction; }

private:
    friend class WriteTransaction;
    struct AsItIs {};
    Connection(const QString& purpose, const QString& file, AsItIs);
    void open(const QString& file);
    // Opens the SQLite file at `file`, never creating it; false with
    // m_openError set otherwise.
    bool openSqliteFile(QSqlDatabase& database, const QString& file);
    void openServer(const QString& uriFile);
    // Keeps the planner's statistics current; run as the connection closes.
    void updateStatistics() const;
    QString m_name;
    bool m_open = false;
    bool m_readsBlockWriters = false;
    bool m_keepsStatistics = false; // a program file opened normally (SQLite)
    mutable bool m_inTransaction = false;
    Error::Kind m_openFailure = Error::Kind::Other;
    QString m_openError;
};

// Runs a statement and returns the query, positioned before the first row.
// Throws db::Error on failure.
QSqlQuery Run(const Connection& connection, const QString& sql, const QVariantMap& params = {});
// As Run, but the query may move back as well (a QSqlQueryModel refuses a
// forward-only query and then shows no rows).
QSqlQuery RunScrollable(const Connection& connection, const QString& sql, const QVariantMap& params = {});
// Runs an insert, update or delete and returns the number of rows touched.
int Exec(const Connection& connection, const QString& sql, const QVariantMap& params = {});
// Runs a statement that changes the tables themselves (create, alter, drop)
// as it is, without parameters: PostgreSQL prepares only queries and row
// changes. Throws db::Error on failure.
void ExecSchemaChange(const Connection& connection, const QString& sql);
// Runs an update or delete that must touch at least one row; throws
// Error::RowMissing when it touched none (another workstation changed or
// removed the row).
int ExecTouching(const Connection& connection, const QString& sql, const QVariantMap& params = {});
// The first column of the first row, or `fallback` when there is no row.
QVariant Value(const Connection& connection, const QString& sql, const QVariantMap& params = {},
               const QVariant& fallback = {});
// Runs an insert and returns the first column of its "returning" clause
// (the new row's AUTO), the same on both engines.
QVariant InsertReturning(const Connection& connection, const QString& sql, const QVariantMap& params);
// Holds the row of `table` whose `keyColumn` is `key` for the rest of the
// write transaction (a write that changes nothing), so that what is read
// about it next cannot change before the commit. SQLite already holds the
// whole file; on PostgreSQL this waits for (or times out on) another
// workstation that holds the row. `table` and `keyColumn` are the program's
// own names, never user text.
void LockRow(const Connection& connection, const QString& table, const QString& keyColumn, const QVariant& key);
// Throws Error::TooLong when a value is longer than its text column.
void CheckWidths(const QString& table, const QVariantMap& values);

// A write transaction. SQLite starts it with BEGIN IMMEDIATE so that a
// read-then-write never fails half-way on a conflict. Rolled back unless
// commit() was called.
class WriteTransaction {
public:
    explicit WriteTransaction(const Connection& connection);
    ~WriteTransaction();
    void commit();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

private:
    const Connection& m_connection;
    bool m_done = false;
};

} // namespace db
