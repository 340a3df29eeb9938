/*
 * Checks the db row-reading helpers Value, Record, ForEachRow and Exec: they return what is
 * stored, bind each call's parameters afresh, work when nested and after a table change, and end
 * their statements so no read keeps a lock. The two helpers in the anonymous namespace insert
 * brands one statement at a time and list the brands at or after a bound value in BRAND order, and
 * the tests build on them.
 */
#include "TempDataFolder.h"
#include "data/Database.h"
#include "data/Rows.h"

#include <QSqlRecord>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using db::Connection;

namespace {
// Each brand is inserted by its own statement, with no transaction around them.
void addBrands(const Connection& c, const QStringList& brands)
{
    for (const QString& b : brands)
        db::Exec(c, QStringLiteral("insert into brand (BRAND) values (:b)"), {{QStringLiteral(":b"), b}});
}

QStringList brandsFrom(const Connection& c, const QString& from)
{
    QStringList seen;
    // The order by makes the result comparable with an expected QStringList.
    db::ForEachRow(c, QStringLiteral("select BRAND from brand where BRAND >= :from order by BRAND"),
                   {{QStringLiteral(":from"), from}}, [&seen](const QSqlQuery& q) { seen << q.value(0).toString(); });
    return seen;
}
} // namespace

TEST(Rows, RecordAndForEachRowReadWhatIsStored)
{
    TempDataFolder folder;
    Connection c;
    addBrands(c, {QStringLiteral("HONDA"), QStringLiteral("SONY"), QStringLiteral("YAMAHA")});
    const QString one = QStringLiteral("select BRAND from brand where BRAND = :b");
    EXPECT_EQ(db::Record(c, one, {{QStringLiteral(":b"), QStringLiteral("SONY")}}).value(0).toString(),
              QStringLiteral("SONY"));
    // LG matches no row, so Record returns an empty QSqlRecord instead of throwing.
    EXPECT_TRUE(db::Record(c, one, {{QStringLiteral(":b"), QStringLiteral("LG")}}).isEmpty());
    // "I" comes after HONDA and before SONY, so only the two later brands come back.
    EXPECT_EQ(brandsFrom(c, QStringLiteral("I")), (QStringList{QStringLiteral("SONY"), QStringLiteral("YAMAHA")}));
    // Run again, the same statement reads anew with the new value.
    EXPECT_EQ(brandsFrom(c, QStringLiteral("T")), QStringList{QStringLiteral("YAMAHA")});
}

TEST(Rows, AParameterLeftOutIsNullAsOnAStatementPreparedAnew)
{
    TempDataFolder folder;
    Connection c;
    const QString sql = QStringLiteral("select coalesce(cast(:a as varchar(10)), 'none')");
    EXPECT_EQ(db::Value(c, sql, {{QStringLiteral(":a"), QStringLiteral("given")}}).toString(), QStringLiteral("given"));
    // Same text as the call above but with no map: :a must read null, so coalesce gives "none"
    // rather than the "given" bound before.
    EXPECT_EQ(db::Value(c, sql).toString(), QStringLiteral("none"));
    EXPECT_EQ(db::Record(c, sql).value(0).toString(), QStringLiteral("none"));
}

// (The server's driver reads one statement at a time on a connection.)
TEST(RowsSqlite, TheSameStatementRunInsideItsOwnRowsReadsOnItsOwn)
{
    TempDataFolder folder;
    Connection c;
    addBrands(c, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QStringList outer, inner;
    // For each outer row the callback runs the identical statement through brandsFrom, and the
    // outer read must keep its place meanwhile.
    db::ForEachRow(c, QStringLiteral("select BRAND from brand where BRAND >= :from order by BRAND"),
                   {{QStringLiteral(":from"), QStringLiteral("A")}}, [&](const QSqlQuery& q) {
                       outer << q.value(0).toString();
                       inner << QString::number(brandsFrom(c, q.value(0).toString()).size());
                   });
    EXPECT_EQ(outer, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // Starting from A, B and C, the inner reads find 3, 2 and 1 brands.
    EXPECT_EQ(inner, (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
}

TEST(Rows, AStatementKeptFromBeforeAChangeOfTheTablesReadsTheNewColumns)
{
    TempDataFolder folder;
    Connection c;
    addBrands(c, {QStringLiteral("HONDA")});
    const QString sql = QStringLiteral("select * from brand where BRAND = :b");
    const QVariantMap honda = {{QStringLiteral(":b"), QStringLiteral("HONDA")}};
    // Column count of brand before the ALTER.
    const int before = db::Record(c, sql, honda).count();
    db::ExecSchemaChange(c, QStringLiteral("alter table brand add column NOTE varchar(10)"));
    const QSqlRecord after = db::Record(c, sql, honda);
    // One column more shows that running the same text again is not answered with the column list
    // of the earlier run.
    EXPECT_EQ(after.count(), before + 1);
    EXPECT_TRUE(after.contains(QStringLiteral("NOTE")));
}

TEST(RowsSqlite, NoReadIsLeftOpenToHoldUpAnotherWorkstationsSave)
{
    // With the rollback journal (a network folder) a read left open blocks
    // every other save: each helper ends its statement, even one that read
    // only the first of many rows.
    db::SetRollbackJournalEverywhere(true);
    TempDataFolder folder(TempDataFolder::Engine::Sqlite);
    db::SetBusyTimeout(100);
    Connection reader;
    Connection editor;
    db::SetBusyTimeout(3000);
    ASSERT_TRUE(reader.readsBlockWriters());
    QStringList many;
    // 300 names, B000 to B299, padded so they sort in numeric order.
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'));
    addBrands(editor, many);
    const QString all = QStringLiteral("select BRAND from brand order by BRAND");
    // Each entry names a helper and a call of it that reads the whole ordered table; Value and
    // Record want only the first of its 300 rows.
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"Value", [&] { db::Value(reader, all); }},
        {"Record", [&] { db::Record(reader, all); }},
        {"ForEachRow", [&] { db::ForEachRow(reader, all, {}, [](const QSqlQuery&) {}); }},
        {"Exec", [&] { db::Exec(reader, all); }},
    };
    int saved = 0;
    for (const auto& [name, read] : reads) {
        // After each read a save on the other connection must commit; the counter gives each
        // insert its own BRAND, so a key clash cannot hide behind a lock.
        read();
        db::WriteTransaction tx(editor);
        db::Exec(editor, QStringLiteral("insert into brand (BRAND) values (:b)"),
                 {{QStringLiteral(":b"), QStringLiteral("NEW%1").arg(++saved)}});
        EXPECT_NO_THROW(tx.commit()) << name;
    }
    db::SetRollbackJournalEverywhere(false);
}
