#include "FakeDialogs.h"
#include "TempDataFolder.h"
#include "common/Globals.h"
#include "app/StartUp.h"
#include "data/Database.h"
#include "app/UserAccounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void writeAppPath(const QTemporaryDir& work, const QByteArray& text)
{
    QFile file(QDir(work.path()).filePath(QStringLiteral("app_path.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Points the user's data directory at `folder` for one test.
struct DataHome {
    explicit DataHome(const QString& folder) : kept(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", folder.toUtf8());
    }
    ~DataHome()
    {
        if (kept.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", kept);
    }
    QByteArray kept;
};
} // namespace

TEST(StartUp, AppPathIsTrimmedOfBlanksAndLineBreaks)
{
    QTemporaryDir work;
    QString problem;
    for (const QByteArray& text : {QByteArray("/srv/shop/"), QByteArray("  /srv/shop/  \r\n"),
                                   QByteArray("/srv/shop/\n\n")}) {
        writeAppPath(work, text);
        EXPECT_EQ(ReadAppPath(work.path(), &problem), QStringLiteral("/srv/shop/")) << text.constData();
    }
    SetDataFolder(ReadAppPath(work.path(), &problem));
    EXPECT_EQ(DatabaseFile, QStringLiteral("/srv/shop/data.abs"));
    EXPECT_EQ(DbMaxConnections, 5);
    EXPECT_TRUE(DbMultiUser);
}

// Started from the desktop's menu: no --data-folder and no app_path.txt in
// the working folder. The shop goes into the user's own data folder, made
// only when the user agrees, and readable by that user alone.
TEST(StartUp, WithoutAppPathTheShopIsOfferedInTheUsersOwnFolder)
{
    QTemporaryDir work;
    QTemporaryDir home;
    const DataHome dataHome(home.path());
    const QString own = UserDataFolder();
    ASSERT_TRUE(own.startsWith(home.path() + QLatin1Char('/'))) << own.toStdString();

    FakeDialogs dialogs;
    EXPECT_FALSE(PrepareDataFolder(work.path(), QString()));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(own + QStringLiteral("data.abs")));
    EXPECT_FALSE(QFileInfo::exists(own));

    dialogs.answers << true;
    dialogs.inputs << QStringLiteral("pw-1") << QStringLiteral("pw-1");
    EXPECT_TRUE(PrepareDataFolder(work.path(), QString()));
    EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral("data.abs")));
    EXPECT_EQ(QFileInfo(own).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST(StartUp, AnAppPathThatCannotBeUsedIsReportedWithItsPath)
{
    QTemporaryDir work;
    writeAppPath(work, "  \n");
    FakeDialogs dialogs;
    EXPECT_FALSE(PrepareDataFolder(work.path(), QString()));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(QDir(work.path()).filePath(QStringLiteral("app_path.txt"))));
}

TEST(StartUp, UnreachableFolderIsReportedAndNothingIsCreated)
{
    QTemporaryDir work;
    const QString gone = work.path() + QStringLiteral("/share-that-is-down/");
    writeAppPath(work, gone.toUtf8());
    FakeDialogs dialogs;
    EXPECT_FALSE(PrepareDataFolder(work.path(), QString()));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(gone));
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST(StartUp, MissingDatabaseIsCreatedOnlyWhenTheUserAgrees)
{
    QTemporaryDir work;
    FakeDialogs dialogs;
    dialogs.answers << false;
    EXPECT_FALSE(PrepareDataFolder(work.path(), work.path()));
    EXPECT_FALSE(QFileInfo::exists(work.path() + QStringLiteral("/data.abs")));

    // Yes; the two passwords differ once, then match.
    dialogs.answers << true;
    dialogs.inputs << QStringLiteral("first") << QStringLiteral("other") << QStringLiteral("pw-1")
                   << QStringLiteral("pw-1");
    EXPECT_TRUE(PrepareDataFolder(work.path(), work.path()));
    EXPECT_TRUE(QFileInfo::exists(work.path() + QStringLiteral("/data.abs")));
    EXPECT_TRUE(dialogs.shown.contains(QStringLiteral("รหัสผ่านทั้งสองครั้งไม่ตรงกัน กรุณาพิมพ์ใหม่")));
}

TEST(StartUp, CancelledPasswordCreatesNothing)
{
    QTemporaryDir work;
    FakeDialogs dialogs;
    dialogs.answers << true; // no passwords queued: the input box is cancelled
    EXPECT_FALSE(PrepareDataFolder(work.path(), work.path()));
    EXPECT_FALSE(QFileInfo::exists(work.path() + QStringLiteral("/data.abs")));
}

TEST(StartUp, ShopRecordFillsTheShopGlobals)
{
    TempDataFolder folder;
    {
        db::Connection c;
        db::Exec(c, QStringLiteral("update shopsys set OF_NAME = :n, OF_TEL = :t, HAVE_VAT = '1'"),
                 {{QStringLiteral(":n"), QStringLiteral("ร้านซ่อมดี")}, {QStringLiteral(":t"), QStringLiteral("02-123")}});
    }
    LoadShopGlobals();
    EXPECT_EQ(ShopName, QStringLiteral("ร้านซ่อมดี"));
    EXPECT_EQ(ShopTel, QStringLiteral("02-123"));
    EXPECT_EQ(ShopHaveVat, QStringLiteral("1"));
}

TEST(StartUp, AFolderNamingAServerIsOpenedOnTheServer)
{
    QTemporaryDir shop;
    QFile uri(QDir(shop.path()).filePath(QStringLiteral("database.uri")));
    ASSERT_TRUE(uri.open(QIODevice::WriteOnly));
    uri.write("postgresql://shop:secret@server/benchkeep\n");
    uri.close();
    SetDataFolder(shop.path());
    EXPECT_EQ(DatabaseFile, DataFolder + QStringLiteral("database.uri"));
    // A password in the shared folder is refused with a Thai message; nothing is created.
    FakeDialogs dialogs;
    EXPECT_FALSE(PrepareDataFolder(shop.path(), shop.path()));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(QStringLiteral("รหัสผ่าน")));
    EXPECT_FALSE(QFile::exists(QDir(shop.path()).filePath(QStringLiteral("data.abs"))));
    DataFolder.clear();
    DatabaseFile.clear();
}

namespace {
// Runs `sql` on the file with a plain connection, then leaves it in
// rollback-journal mode with everything written into the file itself.
void rawExec(const QString& file, const QStringList& statements)
{
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(file);
        ASSERT_TRUE(raw.open());
        QSqlQuery q(raw);
        for (const QString& sql : statements)
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << q.lastError().text().toStdString();
        q.exec(QStringLiteral("pragma journal_mode = delete"));
        q.finish();
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

char journalByte(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(19).at(18) : 0;
}
} // namespace

TEST(SqliteStartUp, AFileOfANewerProgramIsRefusedUnchanged)
{
    TempDataFolder folder(TempDataFolder::Engine::Sqlite);
    rawExec(DatabaseFile, {QStringLiteral("update schema_info set version = 99")});
    ASSERT_EQ(journalByte(DatabaseFile), 1); // rollback journal
    FakeDialogs dialogs;
    EXPECT_FALSE(PrepareDataFolder(QString(), folder.path()));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(QStringLiteral("รุ่นใหม่กว่า")));
    EXPECT_EQ(journalByte(DatabaseFile), 1) << "not switched to WAL";
}

// A file too damaged to open is reported as damaged, with its path, and a
// level-1 user may keep a copy of it as it is and repair it from there.
TEST(SqliteStartUp, ADamagedFileIsNamedSoAndReachesTheDataTools)
{
    TempDataFolder folder(TempDataFolder::Engine::Sqlite);
    int page = 0;
    int pageSize = 0;
    {
        db::Connection c;
        page = db::Value(c, QStringLiteral("select rootpage from sqlite_master where name = 'schema_info'")).toInt();
        pageSize = db::Value(c, QStringLiteral("pragma page_size")).toInt();
    }
    rawExec(DatabaseFile, {QStringLiteral("pragma wal_checkpoint(truncate)")});
    {
        QFile f(DatabaseFile);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(qint64(page - 1) * pageSize));
        f.write(QByteArray(64, '\xff')); // no b-tree page starts so
    }
    QFile damaged(DatabaseFile);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    const QByteArray damagedBytes = damaged.readAll();
    damaged.close();

    FakeDialogs dialogs;
    dialogs.answers << false;
    EXPECT_FALSE(PrepareDataFolder(QString(), folder.path()));
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown.first().contains(QStringLiteral("เสียหาย"))) << dialogs.shown.first().toStdString();
    EXPECT_TRUE(dialogs.shown.first().contains(DatabaseFile));

    // A wrong password reaches nothing.
    dialogs.shown.clear();
    dialogs.answers << true;
    dialogs.inputs << QStringLiteral("admin") << QStringLiteral("wrong");
    EXPECT_FALSE(PrepareDataFolder(QString(), folder.path()));
    EXPECT_EQ(dialogs.shown.last(), users::LoginFailedMessage);
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("data-damaged-*")}).isEmpty());

    // The administrator gets a byte-for-byte copy, then the repair runs.
    dialogs.shown.clear();
    dialogs.answers << true;
    dialogs.inputs << QStringLiteral("admin") << TempDataFolder::AdminPassword;
    PrepareDataFolder(QString(), folder.path());
    const QStringList copies = QDir(folder.path()).entryList({QStringLiteral("data-damaged-*.abs")});
    ASSERT_EQ(copies.size(), 1);
    QFile copy(QDir(folder.path()).filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damagedBytes);
    EXPECT_GE(dialogs.shown.size(), 2);
}
