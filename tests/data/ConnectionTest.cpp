/*
 * Exercises db::Connection and the db helpers that run statements on it. The tests cover opening
 * only an existing shop database, giving each instance its own named Qt connection, binding
 * parameters, refusing over-wide text, turning engine errors into db::Error kinds and rolling back
 * uncommitted WriteTransactions. Most cases open a TempDataFolder's database through a
 * default-constructed Connection, so the folder is declared first and outlives the connections.
 * The busy timeout and the rollback-journal switch are set through free functions rather than on
 * one connection, so each test that changes them puts them back.
 */
#include "TempDataFolder.h"
#include "data/Database.h"
#include "ui/LocateListDialog.h"

#include <QFile>
#include <QSet>
#include <QTableView>
#include <QFileInfo>
#include <QSqlError>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using db::Connection;

TEST(Connection, NeverCreatesAMissingSqliteFile)
{
    // No TempDataFolder here: the path lies in an empty temporary directory, so no file exists
    // there beforehand.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("data.abs"));
    Connection c(QStringLiteral("t"), file);
    EXPECT_FALSE(c.isOpen());
    EXPECT_TRUE(c.openError().contains(file));
    // Opening must leave nothing behind, although SQLite by default creates a file it is asked to
    // open.
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(Connection, RefusesASqliteFileThatIsNotTheShopsDatabase)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("data.abs"));
    {
        // The file exists but holds plain text with no SQLite header; the inner block closes it
        // before Connection opens the path.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    Connection c(QStringLiteral("t"), file);
    EXPECT_FALSE(c.isOpen());
}

TEST(Connection, EachScreenHasItsOwnNamedConnection)
{
    TempDataFolder folder;
    QString name;
    {
        // Both are default-constructed, yet their names differ, so two screens never share one
        // entry in QSqlDatabase's registry.
        Connection a;
        Connection b;
        EXPECT_NE(a.name(), b.name());
        name = a.name();
        EXPECT_TRUE(QSqlDatabase::contains(name));
    }
    // Once both are out of scope the name is no longer registered, so destroying a Connection
    // removes its Qt connection and the name can be used again.
    EXPECT_FALSE(QSqlDatabase::contains(name));
}

TEST(Connection, ParametersMustCarryTheirColon)
{
    TempDataFolder folder;
    Connection c;
    // The key is "b" without the colon that the placeholder carries, and Run throws rather than
    // leaving :b unbound.
    EXPECT_THROW(db::Run(c, QStringLiteral("select * from brand where BRAND = :b"), {{QStringLiteral("b"), 1}}),
                 db::Error);
}

TEST(Connection, UpdatesThatTouchNoRowAreFailures)
{
    TempDataFolder folder;
    Connection c;
    try {
        // A new folder's brand table is empty, so the update touches zero rows, and ExecTouching
        // turns that count into an error rather than a quiet success.
        db::ExecTouching(c, QStringLiteral("update brand set BRAND = 'X' where BRAND = :b"),
                         {{QStringLiteral(":b"), QStringLiteral("none")}});
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::RowMissing);
        EXPECT_EQ(e.userMessage(), db::SaveFailedMessage);
    }
}

TEST(Connection, TooLongTextIsRefusedBeforeWriting)
{
    // SERV1000001 has 11 characters and SERV_NO is 11 wide, so a value exactly at the width
    // passes; the key still matches its column when it carries the colon.
    EXPECT_NO_THROW(db::CheckWidths(QStringLiteral("service"), {{QStringLiteral(":SERV_NO"), QStringLiteral("SERV1000001")}}));
    try {
        // 81 characters for CUST_NAME raise TooLong; CheckWidths takes no connection, so the
        // refusal comes before any statement reaches the engine.
        db::CheckWidths(QStringLiteral("service"), {{QStringLiteral("CUST_NAME"), QString(81, QChar(0x0E01))}});
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::TooLong);
    }
}

TEST(Connection, AWriteMeetingAnotherWritersLockFailsCleanlyAsALock)
{
    TempDataFolder folder;
    // Both connections are made while the short timeout is set, so the refused writer fails
    // quickly; the longer value is restored for connections made afterwards.
    db::SetBusyTimeout(100);
    Connection first;
    Connection second;
    db::SetBusyTimeout(3000);
    // Run outside any transaction, so both connections see the committed HONDA row.
    db::Exec(first, QStringLiteral("insert into brand (BRAND) values ('HONDA')"));
    // holding keeps its write lock, with HONDA changed but not committed, until its commit below.
    db::WriteTransaction holding(first);
    db::Exec(first, QStringLiteral("update brand set BRAND = 'HONDA1' where BRAND = 'HONDA'"));
    try {
        // SQLite refuses the second writer at its start, the server when it
        // reaches the held row; both after the wait, neither hangs.
        db::WriteTransaction blocked(second);
        db::Exec(second, QStringLiteral("update brand set BRAND = 'HONDA2' where BRAND = 'HONDA'"));
        blocked.commit();
        FAIL() << "second writer got in";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Lock);
        EXPECT_EQ(e.userMessage(), db::LockMessage);
    }
    // Ending holding's transaction frees the lock for the next transaction on second.
    holding.commit();
    // Once released, the other workstation writes; nothing was half-written.
    db::WriteTransaction after(second);
    db::Exec(second, QStringLiteral("insert into brand (BRAND) values ('YAMAHA')"));
    after.commit();
    // Two rows, HONDA1 from first and YAMAHA from second; exactly one HONDA1 shows that second's
    // refused update changed nothing.
    EXPECT_EQ(db::Value(first, QStringLiteral("select count(*) from brand")).toInt(), 2);
    EXPECT_EQ(db::Value(first, QStringLiteral("select count(*) from brand where BRAND = 'HONDA1'")).toInt(), 1);
}

TEST(Connection, AnOpenListDoesNotBlockASaveElsewhere)
{
    TempDataFolder folder;
    Connection list;
    Connection editor;
    // 300 rows, of which the list reads only the first, so its statement stays open while the
    // editor writes.
    for (int i = 0; i < 300; ++i)
        db::Exec(editor, QStringLiteral("insert into brand (BRAND) values (:b)"), {{QStringLiteral(":b"), i}});
    QSqlQuery open = db::Run(list, QStringLiteral("select BRAND from brand"));
    ASSERT_TRUE(open.next()); // a half-read list, as a screen's grid keeps it
    db::WriteTransaction tx(editor);
    db::Exec(editor, QStringLiteral("insert into brand (BRAND) values ('NEW')"));
    // The commit must succeed while list's query is still positioned on its first row.
    EXPECT_NO_THROW(tx.commit());
}

TEST(Connection, RollsBackWhatWasNotCommitted)
{
    TempDataFolder folder;
    Connection c;
    {
        // tx leaves its scope without commit(), so its destructor undoes the insert and the count
        // reads 0.
        db::WriteTransaction tx(c);
        db::Exec(c, QStringLiteral("insert into brand (BRAND) values ('HONDA')"));
    }
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from brand")).toInt(), 0);
}

TEST(Connection, SqliteOnANetworkFolderAnOpenSearchPageHoldsUpNoSave)
{
    // On a network folder SQLite keeps its rollback journal, where a list
    // that has a read open blocks every other workstation's save. The page
    // reads a page of rows at a time, each read ended before it shows, and
    // never the table whole.
    db::SetRollbackJournalEverywhere(true);
    // The same checks run once with a sort choice on BRAND and once with none.
    for (const bool ordered : {true, false}) {
        TempDataFolder folder(TempDataFolder::Engine::Sqlite);
        db::SetBusyTimeout(100);
        Connection list;
        Connection editor;
        db::SetBusyTimeout(3000);
        // Confirms the setup really uses the blocking journal mode; without it the saves below
        // would prove nothing.
        ASSERT_TRUE(list.readsBlockWriters());
        {
            db::WriteTransaction fill(editor);
            // Padding to three digits (B007, B010, ...) makes text order the same as numeric
            // order.
            for (int i = 0; i < 300; ++i)
                db::Exec(editor, QStringLiteral("insert into brand (BRAND) values (:b)"),
                         {{QStringLiteral(":b"), QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'))}});
            fill.commit();
        }
        QList<LocateListDialog::SortChoice> sorts;
        if (ordered)
            sorts = {{QStringLiteral("ยี่ห้อ"), QStringLiteral("BRAND"), QStringLiteral("BRAND"), QString()}};
        // Constructing the page runs its first read; a row count under 300 shows it fetched only a
        // page.
        LocateListDialog page(list, QStringLiteral("ค้นหา"), QStringLiteral("select BRAND from brand"), {},
                              {{QStringLiteral("BRAND"), QStringLiteral("ยี่ห้อ")}}, sorts);
        EXPECT_LT(page.rowCount(), 300) << ordered;
        auto save = [&](const QString& brand) {
            db::WriteTransaction tx(editor);
            db::Exec(editor, QStringLiteral("insert into brand (BRAND) values (:b)"), {{QStringLiteral(":b"), brand}});
            EXPECT_NO_THROW(tx.commit()) << ordered;
        };
        // This save succeeds only if the first page's read was ended, since the page is still
        // showing rows.
        save(QStringLiteral("NEW"));
        // Scrolled to its end, the list reads the rest, each row once.
        QAbstractItemModel* rows = page.view()->model();
        // canFetchMore and fetchMore pull the remaining pages, the same calls a view makes when
        // scrolled to its end.
        while (rows->canFetchMore({}))
            rows->fetchMore({});
        // 301 is the 300 filled rows plus NEW, committed after the first page, so later pages see
        // inserts made in between.
        EXPECT_EQ(page.rowCount(), 301) << ordered;
        QSet<QString> seen;
        for (int r = 0; r < rows->rowCount(); ++r)
            seen.insert(rows->index(r, 0).data().toString());
        // 301 distinct values with 301 rows means no row was repeated across page boundaries.
        EXPECT_EQ(seen.size(), 301) << ordered;
        // A second save after the last page checks that the finished reads hold no lock either.
        save(QStringLiteral("NEWER"));
    }
    db::SetRollbackJournalEverywhere(false);
}

TEST(Connection, EngineErrorsAreClassifiedByTheirCodes)
{
    using K = db::Error::Kind;
    // Each row pairs a native error code with the Kind that Classify must return for it.
    const struct {
        const char* code;
        K kind;
    } cases[] = {
        {"5", K::Lock},       {"517", K::Lock},      {"2067", K::Duplicate}, {"1555", K::Duplicate},
        {"1", K::Other},      {"23505", K::Duplicate}, {"55P03", K::Lock},    {"40P01", K::Lock},
        {"22001", K::TooLong}, {"42601", K::Other},
        {"8", K::ReadOnly},   {"1032", K::ReadOnly}, {"13", K::DiskFull},   {"11", K::Corrupt},
        {"26", K::Corrupt},   {"53100", K::DiskFull}, {"25006", K::ReadOnly}, {"XX001", K::Corrupt},
        {"08006", K::ConnectionLost}, {"57P01", K::ConnectionLost},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::Classify(QSqlError(QString(), QString(), QSqlError::StatementError, QString::fromLatin1(c.code))),
                  c.kind)
            << c.code;
}

// A failure that is not a lock is never reported as one: the real engine's
// read-only and full-file errors reach the user as what they are.
TEST(Connection, SqliteSavesThatAreNotLocksNameTheirCause)
{
    TempDataFolder folder;
    const struct {
        const char* setup;
        db::Error::Kind kind;
        QString message;
    } cases[] = {
        {"pragma query_only = 1", db::Error::Kind::ReadOnly, db::ReadOnlyMessage},
        {"pragma max_page_count = 1", db::Error::Kind::DiskFull, db::DiskFullMessage},
    };
    for (const auto& c : cases) {
        Connection connection;
        db::Run(connection, QString::fromLatin1(c.setup));
        try {
            db::WriteTransaction tx(connection);
            // 200 long rows, so any size limit is reached inside the loop.
            for (int i = 0; i < 200; ++i)
                db::Exec(connection, QStringLiteral("insert into brand (BRAND) values (:b)"),
                         {{QStringLiteral(":b"), QStringLiteral("ยี่ห้อที่ %1 ").arg(i).repeated(4)}});
            tx.commit();
            // ADD_FAILURE is non-fatal, so the remaining cases still run.
            ADD_FAILURE() << c.setup << ": the save went through";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.setup << " " << e.detail().toStdString();
            EXPECT_EQ(e.userMessage(), c.message) << c.setup;
        }
    }
}

// A file the program refuses is left exactly as it was: not switched to
// WAL, not grown into a database.
TEST(Connection, SqliteRefusedFilesAreNotChanged)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.abs"));
    // Creates a zero-byte file; the temporary QFile closes it at the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString foreign = dir.filePath(QStringLiteral("foreign.abs"));
    {
        // A genuine SQLite database without the shop's tables; the block ends raw's scope before
        // removeDatabase, as Qt requires no QSqlDatabase copy to be alive when its connection is
        // removed.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        raw.setDatabaseName(foreign);
        ASSERT_TRUE(raw.open());
        QSqlQuery(raw).exec(QStringLiteral("create table notes (x text)"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    for (const QString& file : {empty, foreign}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The bytes read before opening are compared with those read after the Connection is gone.
        const QByteArray before = f.readAll();
        f.close();
        {
            Connection c(QStringLiteral("t"), file);
            EXPECT_FALSE(c.isOpen());
            EXPECT_TRUE(c.openError().contains(file));
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << file.toStdString();
        // The absence of a -wal file shows the refused open did not switch the file's journal
        // mode.
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
    }
}

// The planner chooses between a register's indexes by sqlite_stat1; a file
// that never had statistics is planned on guesses.
TEST(ConnectionSqlite, ClosingAfterSearchesKeepsThePlannersStatistics)
{
    TempDataFolder folder(TempDataFolder::Engine::Sqlite);
    {
        // The connection closes at the end of this block, after its inserts and one search.
        Connection screen;
        db::WriteTransaction write(screen);
        // 300 customers, C00000 to C00299, so there are rows for statistics to describe.
        for (int i = 0; i < 300; ++i)
            db::Run(screen, QStringLiteral("insert into customer (CUST_NO, CUST_NAME) values (:no, :name)"),
                    {{QStringLiteral(":no"), QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'))},
                     {QStringLiteral(":name"), QStringLiteral("ลูกค้า %1").arg(i)}});
        write.commit();
        // A search on CUST_NAME, run before the connection closes.
        db::Value(screen, QStringLiteral("select count(*) from customer where CUST_NAME >= :n"),
                  {{QStringLiteral(":n"), QStringLiteral("ลูกค้า 2")}});
    }
    Connection after;
    // Nothing in the test gathers statistics itself, so the rows found through a new connection
    // were left when screen closed.
    EXPECT_GT(db::Value(after, QStringLiteral("select count(*) from sqlite_stat1 where tbl = 'customer'")).toInt(), 0);
}

TEST(ConnectionSqlite, GatheringStatisticsCoversTheIndexesOfTablesWithRows)
{
    TempDataFolder folder(TempDataFolder::Engine::Sqlite);
    // Opened by explicit name and file rather than by the default constructor.
    Connection tool(QStringLiteral("tool"), folder.databaseFile());
    db::Run(tool, QStringLiteral("insert into customer (CUST_NO, CUST_NAME) values ('00001', 'ร้าน ก')"));
    QSqlDatabase database = tool.database();
    ASSERT_TRUE(db::GatherStatistics(database));
    // sqlite_stat1 holds a row per analysed index, so more than one row means more than one of
    // customer's indexes is covered, even with a single row in the table.
    EXPECT_GT(db::Value(tool, QStringLiteral("select count(*) from sqlite_stat1 where tbl = 'customer'")).toInt(), 1);
}
