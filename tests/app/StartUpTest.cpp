#include "FakeDialogs.h"
#include "TempDataFolder.h"
#include "common/Globals.h"
#include "app/StartUp.h"
#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void writeAppPath(const QTemporaryDir& work, const QByteArray& text)
{
    QFile file(QDir(work.path()).filePath(QStringLiteral("app_path.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}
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

TEST(StartUp, MissingAppPathIsReportedWithItsPath)
{
    QTemporaryDir work;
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
