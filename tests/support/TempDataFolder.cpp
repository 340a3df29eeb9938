/*
 * Gives each test its own data folder and database, copied from a template made once rather than
 * built afresh. SQLite runs copy a data folder that templateFolder creates once per process.
 * Server runs copy a PostgreSQL template database that ensureTemplate creates once per server
 * under an advisory lock, and each copy is named by process id and counter. The constructor fills
 * the folder and points the program's globals at it; the destructor clears them and drops the
 * server copy.
 */
#include "TempDataFolder.h"
#include "common/Globals.h"
#include "data/Database.h"
#include "data/NewDataFolder.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <stdexcept>

namespace {
// One new database per test process, copied for each test: hashing the
// administrator's password on every test would cost a second apiece.
QString templateFolder()
{
    static QTemporaryDir dir;
    // Both statics are set on the first call only, so a failed creation throws again on every
    // later call instead of retrying.
    static const QString problem = CreateDataFolder(dir.path(), TempDataFolder::AdminPassword);
    if (!problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    return dir.path();
}

const QString TemplateName = QStringLiteral("bk_test_template");

// The server's maintenance connection of this test process.
QSqlDatabase admin()
{
    const QString name = QStringLiteral("bk-test-admin");
    // The named connection is opened once per process and reused by every later call.
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    QString problem;
    if (!db::OpenServer(database, TempDataFolder::ServerBase() + QStringLiteral("/postgres"), &problem))
        throw std::runtime_error(("test server unreachable: " + problem).toStdString());
    return database;
}

void run(QSqlDatabase database, const QString& sql)
{
    QSqlQuery q(database);
    if (!q.exec(sql))
        throw std::runtime_error((q.lastError().text() + " [" + sql + "]").toStdString());
}

// The template database every test's database is copied from, made once for
// the whole server (the first test process makes it; the others wait).
void ensureTemplate()
{
    static bool done = false;
    if (done)
        return;
    QSqlDatabase database = admin();
    // The advisory lock serialises test processes that share the server: only one creates the
    // template, while the others wait here and then find it.
    run(database, QStringLiteral("select pg_advisory_lock(4711)"));
    QSqlQuery q(database);
    q.exec(QStringLiteral("select 1 from pg_database where datname = '%1'").arg(TemplateName));
    const bool exists = q.next();
    q.finish();
    QString problem;
    if (!exists) {
        run(database, QStringLiteral("create database %1").arg(TemplateName));
        problem = CreateServerDatabase(TempDataFolder::ServerBase() + QLatin1Char('/') + TemplateName,
                                       TempDataFolder::AdminPassword);
        if (!problem.isEmpty())
            run(database, QStringLiteral("drop database %1").arg(TemplateName));
    }
    // The lock is released before the throw, so a failure here does not leave the other processes
    // waiting.
    run(database, QStringLiteral("select pg_advisory_unlock(4711)"));
    if (!problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    done = true;
}

QString newDatabaseName()
{
    static QAtomicInteger<int> counter;
    // The process id keeps names apart between concurrent processes, and the counter keeps them
    // apart within one process, for example bk_t_4242_1 and bk_t_4242_2.
    return QStringLiteral("bk_t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

void createDatabase(const QString& name, const QString& templateName)
{
    QSqlDatabase database = admin();
    const QString sql = QStringLiteral("create database %1 template %2").arg(name, templateName);
    // The template's last session may still be ending on the server.
    for (int attempt = 1;; ++attempt) {
        QSqlQuery q(database);
        if (q.exec(sql))
            return;
        // Fifty tries with 100 ms sleeps between them give up after about 4.9 seconds.
        if (attempt == 50)
            throw std::runtime_error((q.lastError().text() + " [" + sql + "]").toStdString());
        QThread::msleep(100);
    }
}
} // namespace

bool TempDataFolder::ServerRun() { return qgetenv("BENCHKEEP_TEST_ENGINE") == "pg"; }

QString TempDataFolder::ServerBase()
{
    const QString base = qEnvironmentVariable("BENCHKEEP_TEST_PG");
    if (base.isEmpty())
        throw std::runtime_error("BENCHKEEP_TEST_ENGINE=pg but no test server in BENCHKEEP_TEST_PG");
    return base;
}

QString TempDataFolder::NewEmptyServerDatabase()
{
    const QString name = newDatabaseName();
    createDatabase(name, QStringLiteral("template0"));
    return ServerBase() + QLatin1Char('/') + name;
}

TempDataFolder::TempDataFolder(Engine engine)
{
    QDir target(m_dir.path());
    // Engine::Sqlite forces the local copy even in a server run.
    if (engine == Engine::Chosen && ServerRun()) {
        ensureTemplate();
        m_serverDatabase = newDatabaseName();
        createDatabase(m_serverDatabase, TemplateName);
        QFile uri(target.filePath(DatabaseUriFileName));
        if (!uri.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write database.uri");
        uri.write(serverUri().toUtf8() + '\n');
        for (const char* pictures : {"pict_map", "pict_part", "pict_pro"})
            target.mkpath(QLatin1String(pictures));
        // The picture folders still come from the SQLite template folder, so a server run also
        // builds that folder once.
        const QDir source(templateFolder());
        for (const char* pictures : {"pict_map", "pict_part", "pict_pro"})
            QFile::copy(source.filePath(QLatin1String(pictures) + QStringLiteral("/temp.jpg")),
                        target.filePath(QLatin1String(pictures) + QStringLiteral("/temp.jpg")));
    } else {
        const QDir source(templateFolder());
        QFile::copy(source.filePath(DatabaseFileName), target.filePath(DatabaseFileName));
        for (const char* pictures : {"pict_map", "pict_part", "pict_pro"}) {
            target.mkpath(QLatin1String(pictures));
            QFile::copy(source.filePath(QLatin1String(pictures) + QStringLiteral("/temp.jpg")),
                        target.filePath(QLatin1String(pictures) + QStringLiteral("/temp.jpg")));
        }
    }
    // The program's globals now point at this folder, with multi-user access and a limit of 5
    // connections, until the destructor clears them.
    DataFolder = path();
    DatabaseFile = databaseFile();
    DbMaxConnections = 5;
    DbMultiUser = true;
}

TempDataFolder::~TempDataFolder()
{
    DataFolder.clear();
    DatabaseFile.clear();
    if (onServer()) {
        QSqlQuery q(admin());
        // The result is not checked, so the destructor does not throw here; with (force) ends
        // sessions still open on the database before it is dropped.
        q.exec(QStringLiteral("drop database if exists %1 with (force)").arg(m_serverDatabase));
    }
}

QString TempDataFolder::databaseFile() const
{
    // path() already ends in a slash, so the file name is appended directly.
    return path() + (onServer() ? DatabaseUriFileName : DatabaseFileName);
}

QString TempDataFolder::serverUri() const
{
    return onServer() ? ServerBase() + QLatin1Char('/') + m_serverDatabase : QString();
}
