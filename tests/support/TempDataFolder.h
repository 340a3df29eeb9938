#pragma once
#include <QString>
#include <QTemporaryDir>

// A fresh data folder with a complete new database, set as the program's
// data folder (DataFolder, DatabaseFile) for the lifetime of the object.
//
// The engine follows the environment: with BENCHKEEP_TEST_ENGINE=pg the
// database is a new PostgreSQL database on the server whose base URI is in
// BENCHKEEP_TEST_PG (postgresql://user@host:port), named by a database.uri
// file in the folder; otherwise a data.abs. A test asked to run on the server
// that cannot reach it fails.
class TempDataFolder {
public:
    static inline const QString AdminPassword = QStringLiteral("test-admin-1");
    enum class Engine { Chosen, Sqlite };
    explicit TempDataFolder(Engine engine = Engine::Chosen);
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    // data.abs, or database.uri on the server.
    QString databaseFile() const;
    bool onServer() const { return !m_serverDatabase.isEmpty(); }
    // The server database's URI (empty on SQLite).
    QString serverUri() const;

    // True when this test run asks for the server.
    static bool ServerRun();
    // The base URI of the test server; throws when the run asks for the
    // server and none is given.
    static QString ServerBase();
    // A new, empty server database (no tables), dropped at the end of the
    // test process; returns its URI.
    static QString NewEmptyServerDatabase();

private:
    QTemporaryDir m_dir;
    QString m_serverDatabase;
};
