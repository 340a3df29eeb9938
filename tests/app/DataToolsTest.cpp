/*
 * Tests the data tools functions Compact, Repair and Backup on a SQLite data file, and the
 * Tdata_serv_tools window that runs them. fingerprint reduces every table to a row count and a
 * hash of its sorted rows. Comparing two fingerprints shows whether any row changed during an
 * operation, or differs between a file and its copy. The SQLite fixture fills the part table and
 * then deletes part of it, so there are free pages for Compact to remove. The window tests log in
 * through the LoginFixture helpers, and the last test runs the test binary again as a child that
 * writes backups until it is killed.
 */
#include "LoginFixture.h"
#include "app/DataTools.h"
#include "app/Tdata_serv_tools.h"
#include "data/Schema.h"
#include "common/Clock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QSqlRecord>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {
// Every row of every table, as sorted text per table: equal fingerprints
// mean no row and no sum changed.
QString fingerprint(const QString& file)
{
    db::Connection c(QStringLiteral("fingerprint"), file);
    EXPECT_TRUE(c.isOpen()) << c.openError().toStdString();
    QStringList tables;
    for (const schema::Table& t : schema::Tables()) {
        // select * returns columns in table order, so the same rows always join to the same text.
        // Only the tables listed in schema::Tables are covered.
        QSqlQuery q = db::Run(c, QStringLiteral("select * from ") + t.name);
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
        // Sorting makes the result independent of the order in which rows are read back, so only a
        // changed, added or lost row alters it.
        rows.sort();
        // Each table becomes name:count:hex SHA-256 of its sorted rows joined by newlines. The
        // count catches lost rows even before the hash is compared.
        tables << t.name + QLatin1Char(':') + QString::number(rows.size()) + QLatin1Char(':')
                + QString::fromLatin1(QCryptographicHash::hash(rows.join(QLatin1Char('\n')).toUtf8(),
                                                               QCryptographicHash::Sha256).toHex());
    }
    return tables.join(QLatin1Char('\n'));
}

int freePages(const QString& file)
{
    db::Connection c(QStringLiteral("free"), file);
    // freelist_count is SQLite's count of unused pages in the file. The Compact test expects it to
    // be above zero before and zero after.
    return db::Value(c, QStringLiteral("pragma freelist_count")).toInt();
}

class SqliteDataToolsTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        // Parts with prices, half of them removed again: free pages to compact.
        db::Connection c(QStringLiteral("fill"));
        db::WriteTransaction t(c);
        // Inserts 400 rows, P00000 to P00399. arg pads i to five digits, so 7 becomes P00007. Each
        // price is 12.34 × i, so i=3 gives 37.02, and each quantity is i % 7. The name text is
        // repeated twice so the rows are long and span many pages.
        for (int i = 0; i < 400; ++i)
            db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_SPRICE, PRO_TOTAL) values (:no, :name, :price, :qty)"),
                     {{QStringLiteral(":no"), QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'))},
                      {QStringLiteral(":name"), QStringLiteral("อะไหล่ทดสอบชิ้นที่ %1 ").arg(i).repeated(2)},
                      {QStringLiteral(":price"), 12.34 * i},
                      {QStringLiteral(":qty"), i % 7}});
        // Rows with quantity 4, 5 or 6 are removed. Of the 400 rows, 171 are deleted and 229 stay,
        // which leaves the free pages that the Compact test asserts.
        db::Exec(c, QStringLiteral("delete from part where PRO_TOTAL > 3"));
        // The inserts and the delete all land in this one transaction; nothing is written before
        // commit.
        t.commit();
    }

    Tdata_serv_tools* openTools()
    {
        // The window is opened through the main window's command, so the level check applies. A
        // refused open leaves no Tdata_serv_tools child, and this returns null.
        window.runCommand(cmd::DataTools);
        return window.findChild<Tdata_serv_tools*>();
    }
};
} // namespace

TEST_F(SqliteDataToolsTest, CompactKeepsEveryRowAndLeavesACheckedCopyBeside)
{
    // Taken before Compact, so both the compacted file and the copy beside it can be compared with
    // the original rows.
    const QString before = fingerprint(DatabaseFile);
    ASSERT_GT(freePages(DatabaseFile), 0);
    // The clock is fixed so the copy's name is known in advance. The stamp holds the set day and
    // time, with the year written 543 above the clock's year.
    SetClock(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
    const datatools::Outcome o = datatools::Compact(DatabaseFile);
    // The clock is cleared before the assertions, because a failing ASSERT would end the test
    // early.
    SetClock({});
    ASSERT_TRUE(o.ok) << o.message.toStdString();
    EXPECT_EQ(o.message, datatools::DoneMessage);
    EXPECT_EQ(QFileInfo(o.copyFile).fileName(), QStringLiteral("data-before-compact-25691213-090507.abs"));
    EXPECT_EQ(QFileInfo(o.copyFile).absolutePath(), QFileInfo(DatabaseFile).absolutePath());
    // Compact leaves no free pages behind.
    EXPECT_EQ(freePages(DatabaseFile), 0);
    EXPECT_EQ(fingerprint(DatabaseFile), before);
    // The copy written beside the file holds every row as well.
    EXPECT_EQ(fingerprint(o.copyFile), before);
    // Again on a compact file: still fine.
    EXPECT_TRUE(datatools::Compact(DatabaseFile).ok);
    EXPECT_EQ(fingerprint(DatabaseFile), before);
}

TEST_F(SqliteDataToolsTest, RepairRebuildsADamagedIndexAndLogsWhatItFound)
{
    const QString before = fingerprint(DatabaseFile);
    // On a sound file Repair succeeds with an empty log. This is the baseline for the damaged run
    // below.
    datatools::Outcome sound = datatools::Repair(DatabaseFile);
    EXPECT_TRUE(sound.ok);
    EXPECT_TRUE(sound.log.isEmpty()) << sound.log.toStdString();
    EXPECT_EQ(sound.message, datatools::DoneMessage);

    {   // Damage: the index on part names is declared over another column,
        // so its stored entries no longer match the rows.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        raw.setDatabaseName(DatabaseFile);
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        // writable_schema lets the update edit sqlite_master directly. The entries stored in the
        // index stay as they were built over PRO_NAME, so they no longer match the new definition.
        ASSERT_TRUE(q.exec(QStringLiteral("pragma writable_schema = on")));
        ASSERT_TRUE(q.exec(QStringLiteral("update sqlite_master set sql = replace(sql, '(PRO_NAME', '(PRO_GROUP')"
                                          " where type = 'index' and tbl_name = 'part' and sql like '%(PRO_NAME%'")));
        // Exactly one index on part matches, so only one known index is damaged.
        ASSERT_EQ(q.numRowsAffected(), 1);
        q.finish();
        raw.close();
    }
    // removeDatabase runs after the block, so the QSqlDatabase and the query using the connection
    // are already gone.
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));

    const datatools::Outcome repaired = datatools::Repair(DatabaseFile);
    EXPECT_TRUE(repaired.ok) << repaired.message.toStdString();
    // The log reports rows missing from the index, which is what the mismatched definition
    // produces.
    EXPECT_TRUE(repaired.log.contains(QStringLiteral("missing from index"))) << repaired.log.toStdString();
    EXPECT_FALSE(repaired.log.contains(QStringLiteral("หลังซ่อม")));
    // A second Repair logs nothing, so the first one rebuilt the index rather than only reporting
    // on it.
    EXPECT_TRUE(datatools::Repair(DatabaseFile).log.isEmpty());
    // Rebuilding the index changed no row.
    EXPECT_EQ(fingerprint(DatabaseFile), before);
}

TEST_F(SqliteDataToolsTest, AFileThatDoesNotOpenIsAFailure)
{
    QTemporaryDir empty;
    // data.abs inside a fresh temporary folder does not exist.
    const QString missing = QDir(empty.path()).filePath(QStringLiteral("data.abs"));
    // All three operations get the same missing file, and Backup also targets the empty folder.
    for (const datatools::Outcome& o : {datatools::Compact(missing), datatools::Repair(missing),
                                        datatools::Backup(missing, empty.path())}) {
        EXPECT_FALSE(o.ok);
        EXPECT_FALSE(o.message.isEmpty());
        EXPECT_NE(o.message, datatools::DoneMessage);
    }
    // The folder stays empty: none of the operations created the missing file or wrote a copy of
    // it.
    EXPECT_TRUE(QDir(empty.path()).entryList(QDir::Files).isEmpty()) << "no empty database made";
}

TEST_F(SqliteDataToolsTest, TheWindowIsForLevelOneAndBacksUpToTheChosenFolder)
{
    // A level-2 user, to try the window with someone logged in who is not level 1.
    addUser(QStringLiteral("chief"), QStringLiteral("chief-pw"), 2);
    // Level 0 comes first, since SetUp leaves the session logged out, then level 2 after logging
    // in as chief. Both are refused, and the admin-only message is the only dialog shown.
    for (int level : {0, 2}) {
        if (level == 2)
            login(openLogin(), QStringLiteral("chief"), QStringLiteral("chief-pw"));
        dialogs.shown.clear();
        EXPECT_EQ(openTools(), nullptr);
        EXPECT_EQ(dialogs.shown, QStringList{Tdata_serv_tools::AdminOnlyMessage});
    }

    login(openLogin(), QStringLiteral("admin"), TempDataFolder::AdminPassword);
    Tdata_serv_tools* tools = openTools();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->windowTitle(), QStringLiteral(" Data Tools"));
    QTemporaryDir target;
    // The folder chooser is replaced by one that returns the temporary folder. The previous
    // chooser is restored right after the click, so later tests get the normal one.
    const auto previous = Tdata_serv_tools::SetFolderChooser([&](QWidget*) { return target.path(); });
    dialogs.shown.clear();
    click(tools, "btnBackup");
    Tdata_serv_tools::SetFolderChooser(previous);
    // Exactly one file matching the backup name pattern appears, and its fingerprint shows it
    // holds the same rows as the live file.
    const QStringList copies = QDir(target.path()).entryList({QStringLiteral("data-backup-*.abs")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = QDir(target.path()).filePath(copies.first());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().startsWith(QStringLiteral("สำรองข้อมูลเสร็จแล้ว")));
    EXPECT_EQ(fingerprint(copy), fingerprint(DatabaseFile));

    dialogs.shown.clear();
    click(tools, "btnRepair");
    // Repair on the undamaged file shows only the done message.
    EXPECT_EQ(dialogs.shown, QStringList{datatools::DoneMessage});
    click(tools, "btnCompact");
    // After compacting, the shop name label still matches OF_NAME from shopsys.
    EXPECT_EQ(part<QLabel>(tools, "lblShopName")->text(),
              db::Value(db::Connection(QStringLiteral("t")), QStringLiteral("select OF_NAME from shopsys")).toString());

    // A logout while the window is open takes its commands away.
    window.runCommand(cmd::Logout);
    EXPECT_FALSE(part<QPushButton>(tools, "btnCompact")->isEnabled());
}

using DataToolsWindowTest = LoginFixture;

TEST_F(DataToolsWindowTest, AFailedCompactKeepsTheCommandsOffUntilTheWindowOpensAgain)
{
    // Only level 1 may open the tools, so the admin logs in first.
    login(openLogin(), QStringLiteral("admin"), TempDataFolder::AdminPassword);
    window.runCommand(cmd::DataTools);
    auto* tools = window.findChild<Tdata_serv_tools*>();
    ASSERT_NE(tools, nullptr);
    // Reads the enabled state of the three command buttons, always in the same order.
    auto commandsOn = [](Tdata_serv_tools* w) {
        QList<bool> on;
        for (const char* name : {"btnCompact", "btnRepair", "btnBackup"})
            on << part<QPushButton>(w, name)->isEnabled();
        return on;
    };
    ASSERT_EQ(commandsOn(tools), (QList<bool>{true, true, true}));

    QTemporaryDir empty;
    const QString file = DatabaseFile;
    // DatabaseFile points at a missing file only for the click and is restored right after it, so
    // TearDown and the rest of the test use the real data.
    DatabaseFile = QDir(empty.path()).filePath(QStringLiteral("data.abs")); // nothing there to compact
    dialogs.shown.clear();
    click(tools, "btnCompact");
    DatabaseFile = file;
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_NE(dialogs.shown.first(), datatools::DoneMessage);
    // One failed command turns all three commands off, not just Compact.
    EXPECT_EQ(commandsOn(tools), (QList<bool>{false, false, false}));
    SetUserLevel(1); // nor does a new login bring them back
    EXPECT_EQ(commandsOn(tools), (QList<bool>{false, false, false}));

    // Closing the window and flushing deferred deletes destroys it. The next command then builds a
    // new window, whose commands are on again.
    tools->closeScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.runCommand(cmd::DataTools);
    tools = window.findChild<Tdata_serv_tools*>();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(commandsOn(tools), (QList<bool>{true, true, true}));
}

// A backup killed at any moment leaves no file under a backup's real name
// that is not whole. The test runs itself again as the child that keeps
// writing backups, and kills it with SIGKILL part-way.
TEST_F(SqliteDataToolsTest, ABackupKilledPartWayLeavesOnlyWholeCopies)
{
    // In the child this variable is set, and the test only loops over Backup until it is killed.
    // The child never reaches the parent's part below.
    const QByteArray childFolder = qgetenv("BENCHKEEP_BACKUP_CHILD");
    if (!childFolder.isEmpty()) {
        for (;;)
            datatools::Backup(QString::fromLocal8Bit(qgetenv("BENCHKEEP_BACKUP_SOURCE")), QString::fromLocal8Bit(childFolder));
    }
    QTemporaryDir backups;
    const QString source = DatabaseFile;
    const auto backupsWritten = [&] {
        // Counts only files under a backup's real name pattern, so a file under any other name is
        // not counted or checked.
        return QDir(backups.path()).entryList({QStringLiteral("data-backup-*.abs")}, QDir::Files).size();
    };
    // Four rounds, each killing the child a different number of milliseconds after a new backup
    // appears.
    for (const int ms : {0, 7, 23, 61}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BENCHKEEP_BACKUP_CHILD"), backups.path());
        env.insert(QStringLiteral("BENCHKEEP_BACKUP_SOURCE"), source);
        child.setProcessEnvironment(env);
        // The child is this same test binary, filtered so that it runs only this test.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SqliteDataToolsTest.ABackupKilledPartWayLeavesOnlyWholeCopies")});
        ASSERT_TRUE(child.waitForStarted());
        // Once the child is writing backups it is killed a little later,
        // each round at another point of a copy.
        const qsizetype before = backupsWritten();
        QElapsedTimer waited;
        waited.start();
        // Waits, for at most 60 seconds, until the child has finished a new copy, so the kill
        // lands while it keeps looping.
        while (backupsWritten() == before && waited.elapsed() < 60000)
            QThread::msleep(1);
        QThread::msleep(ms);
        child.kill(); // SIGKILL: no clean-up runs
        child.waitForFinished();
    }
    const QStringList copies = QDir(backups.path()).entryList({QStringLiteral("data-backup-*.abs")}, QDir::Files);
    // Each round waits for one new copy, so four rounds should leave at least four.
    EXPECT_GE(copies.size(), 4) << "the child wrote no backup before it was killed";
    for (const QString& name : copies) {
        const QString file = QDir(backups.path()).filePath(name);
        // Every file under the real name must hold all the rows of the source; a copy cut short
        // would differ.
        EXPECT_EQ(fingerprint(file), fingerprint(source)) << name.toStdString();
    }
}
