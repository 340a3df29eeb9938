#include "common/Globals.h"
#include "TempDataFolder.h"
#include "data/CopyData.h"
#include "data/Database.h"
#include "data/NewDataFolder.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A folder whose database.uri names `uri`; returns the file.
QString uriFile(const QTemporaryDir& dir, const QString& uri)
{
    const QString path = dir.filePath(DatabaseUriFileName);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(uri.toUtf8() + '\n');
    return path;
}

// Every row of every table, as text, in a fixed order.
QStringList contents(const db::Connection& c)
{
    QStringList rows;
    for (const schema::Table& t : schema::Tables()) {
        const QString table = t.name;
        QSqlQuery q = db::Run(c, QStringLiteral("select * from %1").arg(table));
        while (q.next()) {
            QStringList fields{table};
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                fields << r.fieldName(i).toUpper() + QLatin1Char('=') + r.value(i).toString();
            rows << fields.join(QLatin1Char('|'));
        }
    }
    rows.sort();
    return rows;
}
} // namespace

TEST(ServerUri, PasswordsAndOtherThanPostgresqlUrisAreRefused)
{
    const struct {
        const char* uri;
        bool ok;
    } cases[] = {
        {"postgresql://server:5432/benchkeep?user=shop", true},
        {"postgres://shop@server/benchkeep?sslmode=require", true},
        {"postgresql://shop:secret@server/benchkeep", false},
        {"postgresql://server/benchkeep?user=shop&password=secret", false},
        {"postgresql://server/benchkeep?user=shop&sslmode=disable;password=secret", false},
        {"postgresql://server/benchkeep?application_name=x%20password%3Dsecret", false},
        {"postgresql://server/benchkeep?PassWord=secret", false},
        {"postgresql://server/benchkeep?passfile=/tmp/p", false},
        {"postgresql://server/benchkeep?service=shop", false},
        {"postgresql://server/benchkeep?application_name=counter%201", true},
        {"postgresql://server:5432", false},
        {"mysql://server/benchkeep", false},
        {"/srv/shop/data.abs", false},
    };
    for (const auto& c : cases) {
        const QString problem = db::CheckServerUri(QString::fromUtf8(c.uri));
        EXPECT_EQ(problem.isEmpty(), c.ok) << c.uri;
    }
    EXPECT_TRUE(db::CheckServerUri(QStringLiteral("postgresql://shop:secret@server/benchkeep"))
                    .contains(QStringLiteral("รหัสผ่าน")));
    QTemporaryDir dir;
    db::Connection c(QStringLiteral("t"), uriFile(dir, QStringLiteral("postgresql://shop:secret@server/benchkeep")));
    EXPECT_FALSE(c.isOpen());
    EXPECT_TRUE(c.openError().contains(QStringLiteral("รหัสผ่าน")));
}

TEST(OnServer, CreatedDatabaseHasTheShopAndSortsTextAsSqliteDoes)
{
    const QString uri = TempDataFolder::NewEmptyServerDatabase();
    ASSERT_EQ(CreateServerDatabase(uri, QStringLiteral("pw")), QString());
    QTemporaryDir dir;
    db::Connection c(QStringLiteral("t"), uriFile(dir, uri));
    ASSERT_TRUE(c.isOpen()) << c.openError().toStdString();
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from market where USRNAME = 'admin'")).toInt(), 1);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from shopsys")).toInt(), 1);
    for (const char* b : {"a", "B", "_1", "10", "9"})
        db::Exec(c, QStringLiteral("insert into brand (BRAND) values (:b)"), {{QStringLiteral(":b"), QLatin1String(b)}});
    QStringList order;
    QSqlQuery q = db::Run(c, QStringLiteral("select BRAND from brand order by BRAND"));
    while (q.next())
        order << q.value(0).toString();
    EXPECT_EQ(order, (QStringList{"10", "9", "B", "_1", "a"}));
    EXPECT_EQ(db::Value(c, QStringLiteral("select max(BRAND) from brand")).toString(), QStringLiteral("a"));
    // A database that already holds tables is left alone.
    EXPECT_FALSE(CreateServerDatabase(uri, QStringLiteral("pw")).isEmpty());
}

TEST(OnServer, AShopCopiedToTheServerAndBackKeepsEveryRowAndSum)
{
    TempDataFolder folder(TempDataFolder::Engine::Sqlite);
    {
        db::Connection c;
        db::Exec(c, QStringLiteral("insert into brand (BRAND) values ('ฮอนด้า')"));
        db::Exec(c, QStringLiteral("insert into customer (CUST_NO, CUST_NAME) values ('00001', 'นายก ''ไก่'' %_')"));
        db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, CUT_STOCK) values"
                                   " ('P1', 'อะไหล่', 12.3456, '1')"));
        db::Exec(c, QStringLiteral("insert into service (SERV_NO, SUM, TOTAL) values ('SERV1000001', 0.1, 1234567.89)"));
        for (int i = 0; i < 5; ++i)
            db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, SPR_NO, QTY, SUM) values"
                                       " ('SERV1000001', 'P1', :q, :s)"),
                     {{QStringLiteral(":q"), i + 1}, {QStringLiteral(":s"), 0.1 * (i + 1)}});
        db::Exec(c, QStringLiteral("delete from service1 where QTY = 2")); // a gap in the numbers
    }
    const QString server = TempDataFolder::NewEmptyServerDatabase();
    const copydata::Outcome up = copydata::Copy(folder.path(), server);
    ASSERT_TRUE(up.ok) << up.message.toStdString();
    EXPECT_TRUE(up.report.contains(QStringLiteral("service1: 4 rows")));

    // A target that holds data is refused and left as it was.
    const copydata::Outcome again = copydata::Copy(folder.path(), server);
    EXPECT_FALSE(again.ok);

    QTemporaryDir serverFolder;
    {
        db::Connection s(QStringLiteral("server"), uriFile(serverFolder, server));
        ASSERT_TRUE(s.isOpen()) << s.openError().toStdString();
        EXPECT_EQ(db::Value(s, QStringLiteral("select count(*) from service1")).toInt(), 4);
        // The server's automatic numbers continue after the copied ones.
        const int next = db::InsertReturning(s, QStringLiteral("insert into service1 (SERV_NO) values ('X')"
                                                               " returning AUTO"), {})
                             .toInt();
        EXPECT_EQ(next, 6);
        db::Exec(s, QStringLiteral("delete from service1 where AUTO = 6"));
    }

    QTemporaryDir back;
    const QString backFile = back.filePath(DatabaseFileName);
    const copydata::Outcome down = copydata::Copy(server, backFile);
    ASSERT_TRUE(down.ok) << down.message.toStdString();
    EXPECT_EQ(down.report, up.report);
    db::Connection original(QStringLiteral("a"), folder.databaseFile());
    db::Connection returned(QStringLiteral("b"), backFile);
    ASSERT_TRUE(returned.isOpen());
    EXPECT_EQ(contents(returned), contents(original));
    EXPECT_FALSE(copydata::Copy(server, backFile).ok); // an existing data.abs is never overwritten
}

// The server ends a workstation's session (a restart, a dropped line): the
// next read is sent again on a new connection, a write says the connection
// was lost and stored nothing, and the try after it works. A transaction
// whose commit met the break is reported as of unknown outcome.
TEST(OnServer, ABrokenConnectionIsReopenedAndTheNextTryWorks)
{
    TempDataFolder folder;
    db::Connection workstation;
    db::Connection server;
    const auto cut = [&] {
        const int pid = db::Value(workstation, QStringLiteral("select pg_backend_pid()")).toInt();
        db::Run(server, QStringLiteral("select pg_terminate_backend(:pid)"), {{QStringLiteral(":pid"), pid}});
    };
    const auto brands = [&] { return db::Value(server, QStringLiteral("select count(*) from brand")).toInt(); };
    int made = 0;
    const auto brand = [&] { return QVariantMap{{QStringLiteral(":b"), QStringLiteral("ยี่ห้อ %1").arg(++made)}}; };
    const QString insert = QStringLiteral("insert into brand (BRAND) values (:b)");

    cut();
    EXPECT_EQ(db::Value(workstation, QStringLiteral("select count(*) from brand")).toInt(), 0);

    cut();
    try {
        db::Exec(workstation, insert, brand());
        ADD_FAILURE() << "a write on a broken connection went through";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::ConnectionLost) << e.detail().toStdString();
        EXPECT_EQ(e.userMessage(), db::ConnectionLostMessage);
    }
    EXPECT_EQ(brands(), 0);
    db::Exec(workstation, insert, brand());
    EXPECT_EQ(brands(), 1);

    cut(); // a begin on a broken connection is sent again
    {
        db::WriteTransaction tx(workstation);
        db::Exec(workstation, insert, brand());
        cut();
        EXPECT_THROW(
            try { tx.commit(); } catch (const db::Error& e) {
                EXPECT_EQ(e.kind(), db::Error::Kind::CommitUnknown);
                throw;
            },
            db::Error);
    }
    EXPECT_EQ(brands(), 1);
    db::Exec(workstation, insert, brand());
    EXPECT_EQ(brands(), 2);
}
