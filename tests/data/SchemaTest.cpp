/*
 * Checks the schema a new data folder is given: every table and column of schema::Tables with its
 * text widths, settings tables that start with one valid row, an administrator whose password is
 * stored hashed, keys that refuse duplicates, and query plans that use the indexes made for date
 * ranges, stock sums and sold items. IndexesInPlan and PlanLines, from QueryPlan.h, supply the
 * index names and plan lines of a statement. Where the server and SQLite choose plans differently,
 * the checks branch on isPostgres.
 */
#include "QueryPlan.h"
#include "TempDataFolder.h"
#include "common/ThaiDate.h"
#include "data/Database.h"
#include "data/NewDataFolder.h"
#include "data/PasswordHash.h"
#include "data/Schema.h"
#include "data/StockOnHand.h"

#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using db::Connection;

namespace {
// Builds a QVariantMap from key/value pairs; QMap::insert keeps the last value when a key repeats.
QVariantMap p(std::initializer_list<std::pair<QString, QVariant>> values)
{
    QVariantMap map;
    for (const auto& [k, v] : values)
        map.insert(k, v);
    return map;
}
} // namespace

TEST(Schema, NewDatabaseHoldsEveryTableAndColumn)
{
    TempDataFolder folder;
    Connection c;
    ASSERT_TRUE(c.isOpen()) << c.openError().toStdString();
    // The count of tables in the list; adding a table changes it.
    EXPECT_EQ(schema::Tables().size(), 26);
    for (const schema::Table& t : schema::Tables()) {
        const QSqlRecord record = c.database().record(t.name);
        // An equal column count means no column is missing or extra; the loop then checks each
        // name.
        ASSERT_EQ(record.count(), t.columns.size()) << t.name.toStdString();
        for (const schema::Column& col : t.columns)
            EXPECT_GE(record.indexOf(col.name), 0) << t.name.toStdString() << "." << col.name.toStdString();
    }
    // Spot checks of the column lists.
    EXPECT_EQ(schema::TextWidth(QStringLiteral("service"), QStringLiteral("SERV_NO")), 11);
    // The lower-case column name is still found, so the lookup does not depend on letter case.
    EXPECT_EQ(schema::TextWidth(QStringLiteral("customer"), QStringLiteral("cust_add4")), 80);
    EXPECT_EQ(schema::TextWidth(QStringLiteral("shopsys"), QStringLiteral("PACK")), 20);
    EXPECT_EQ(schema::TextWidth(QStringLiteral("service"), QStringLiteral("SUM")), 0);
    EXPECT_EQ(schema::FindTable(QStringLiteral("market"))->columns.size(), 34);
    // product has four columns fewer than part.
    EXPECT_EQ(schema::FindTable(QStringLiteral("product"))->columns.size(),
              schema::FindTable(QStringLiteral("part"))->columns.size() - 4);
}

TEST(Schema, NewDatabaseHasValidSettingsRowsAndAHashedAdministrator)
{
    TempDataFolder folder;
    Connection c;
    QSqlQuery service = db::Run(c, QStringLiteral("select * from sevrsys"));
    ASSERT_TRUE(service.next());
    EXPECT_EQ(service.value(QStringLiteral("PAPER")).toInt(), 1);
    EXPECT_EQ(service.value(QStringLiteral("CATAGORY")).toString(), QStringLiteral("2"));
    EXPECT_EQ(service.value(QStringLiteral("PREFIX1")).toString().size(), 4);
    EXPECT_EQ(service.value(QStringLiteral("PREFIX2")).toString().size(), 4);
    // The settings table holds exactly one row.
    EXPECT_FALSE(service.next());

    QSqlQuery shop = db::Run(c, QStringLiteral("select * from shopsys"));
    ASSERT_TRUE(shop.next());
    EXPECT_EQ(shop.value(QStringLiteral("OF_NO")).toString(), QStringLiteral("0"));
    EXPECT_EQ(shop.value(QStringLiteral("PREFIX3")).toString().size(), 4);

    QSqlQuery users = db::Run(c, QStringLiteral("select USRNAME, PASSWD, AC1 from market"));
    ASSERT_TRUE(users.next());
    EXPECT_EQ(users.value(0).toString(), QStringLiteral("admin"));
    EXPECT_EQ(users.value(2).toInt(), 1);
    const QString stored = users.value(1).toString();
    // The plain password must not appear in the stored text, and VerifyPassword accepts it while
    // rejecting another.
    EXPECT_FALSE(stored.contains(TempDataFolder::AdminPassword));
    EXPECT_TRUE(VerifyPassword(stored, TempDataFolder::AdminPassword));
    EXPECT_FALSE(VerifyPassword(stored, QStringLiteral("wrong")));
}

TEST(Schema, CreationRefusesAnExistingDatabase)
{
    QTemporaryDir dir;
    // An empty return means the folder was created; any text is the reason for refusing.
    ASSERT_TRUE(CreateDataFolder(dir.path(), QStringLiteral("pw")).isEmpty());
    Connection c(QStringLiteral("t"), dir.filePath(DatabaseFileName));
    db::Exec(c, QStringLiteral("insert into brand (BRAND) values ('HONDA')"));
    // The second creation in the same folder returns a message and leaves the existing row in
    // place, so the count stays 1.
    EXPECT_FALSE(CreateDataFolder(dir.path(), QStringLiteral("pw")).isEmpty());
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from brand")).toInt(), 1);
}

TEST(Schema, KeysAreUnique)
{
    TempDataFolder folder;
    Connection c;
    const struct {
        const char* insert;
    } cases[] = {
        {"insert into service (SERV_NO) values ('SERV1000001')"},
        {"insert into order0 (INV_NO) values ('PART3000001')"},
        {"insert into customer (CUST_NO) values ('00001')"},
        {"insert into supply (CUST_NO) values ('00001')"},
        {"insert into part (PRO_NO) values ('A-1')"},
        {"insert into maker (MAK_NO) values ('M1')"},
        {"insert into sale (SALE_NO) values ('S1')"},
        {"insert into brand (BRAND) values ('HONDA')"},
    };
    // Each insert runs twice: the first must succeed and the second must raise Duplicate.
    for (const auto& k : cases) {
        db::Exec(c, QString::fromLatin1(k.insert));
        try {
            db::Exec(c, QString::fromLatin1(k.insert));
            ADD_FAILURE() << "second insert accepted: " << k.insert;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.kind(), db::Error::Kind::Duplicate) << k.insert;
        }
    }
    // User names are unique whatever their letter case.
    EXPECT_THROW(db::Exec(c, QStringLiteral("insert into market (USRNAME) values ('ADMIN')")), db::Error);
    // Job numbers that differ only in the tax-system digit are two jobs.
    EXPECT_NO_THROW(db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('SERV2000001')")));
}

TEST(Schema, DateRangeQueriesUseTheYearMonthDayIndex)
{
    TempDataFolder folder;
    Connection c;
    // Each value serves as both key and date, which keeps SERV_NO unique; the last has spaces
    // where the digits go.
    for (const char* d : {"31/01/2545", "01/02/2545", "15/12/2544", "  /  /    "})
        db::Exec(c, QStringLiteral("insert into service (SERV_NO, SERV_DATE) values (:n, :d)"),
                 p({{QStringLiteral(":n"), QString::fromLatin1(d)}, {QStringLiteral(":d"), QString::fromLatin1(d)}}));
    // YmdSql rewrites the column into year-month-day order and YmdOf converts the bounds the same
    // way, so "between" compares like with like.
    const QString where = YmdSql(QStringLiteral("SERV_DATE")) + QStringLiteral(" between :a and :b");
    const auto range = p({{QStringLiteral(":a"), YmdOf(QStringLiteral("01/01/2545"))},
                          {QStringLiteral(":b"), YmdOf(QStringLiteral("31/01/2545"))}});
    // Of the four rows only the first lies within the bounds; the other two dated rows fall
    // outside and the blank one matches nothing.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service where ") + where, range).toInt(), 1);

    // The index of the day in year-month-day order (its name spells the
    // expression).
    const QStringList used = IndexesInPlan(c, QStringLiteral("select SERV_NO from service where ") + where, range);
    EXPECT_TRUE(std::any_of(used.cbegin(), used.cend(), [](const QString& name) {
        // Only the start of the index name is compared.
        return name.startsWith(QLatin1String("ix_service__substr_serv_date_7_4_"));
    })) << used.join(QLatin1Char(' ')).toStdString();
}

TEST(Schema, StockOfAPageOfPartsSeeksTheLineIndexes)
{
    TempDataFolder folder;
    Connection c;
    // A page of parts and their stock: each line table is read through its
    // part-code index for the page's codes alone, never whole.
    const QString sql = QStringLiteral("with page as (select PRO_NO, PRO_TOTAL from part order by PRO_NO limit 200)"
                                       " select p.PRO_NO, %1 from page p left join (%2) m on m.PRO_NO = p.PRO_NO")
                            .arg(StockOnHandSql(QStringLiteral("p"), QStringLiteral("m")),
                                 StockMovedSql(QStringLiteral("select page.PRO_NO from page")));
    const QStringList used = IndexesInPlan(c, sql);
    if (c.isPostgres()) {
        // The server picks among the line tables' indexes by its statistics
        // (on empty tables any will do); what matters is that each table is
        // read through one.
        for (const char* table : {"order1", "invoice1", "service1"})
            EXPECT_TRUE(std::any_of(used.cbegin(), used.cend(), [table](const QString& index) {
                return index.startsWith(QStringLiteral("ix_%1_").arg(QLatin1String(table)));
            })) << table << ": " << used.join(QLatin1Char(' ')).toStdString();
    } else {
        // On SQLite the plan must name these three covering indexes exactly.
        for (const char* index : {"ix_order1_pro_no_stk_post_pro_qty", "ix_invoice1_pro_no_stk_post_pro_qty",
                                  "ix_service1_spr_no_stk_post_qty"})
            EXPECT_TRUE(used.contains(QLatin1String(index))) << index << ": " << used.join(QLatin1Char(' ')).toStdString();
        QStringList lineReads;
        for (const QString& line : PlanLines(c, sql))
            if (line.contains(QLatin1String("order1")) || line.contains(QLatin1String("invoice1")) ||
                line.contains(QLatin1String("service1")))
                lineReads << line;
        // Exactly three plan lines touch the line tables, one for each, and every one must be a
        // SEARCH through a covering index rather than a SCAN of the table.
        ASSERT_EQ(lineReads.size(), 3) << lineReads.join(QLatin1Char('|')).toStdString();
        for (const QString& line : lineReads)
            EXPECT_TRUE(line.startsWith(QLatin1String("SEARCH")) && line.contains(QLatin1String("COVERING INDEX")))
                << line.toStdString();
    }
}

TEST(Schema, SoldItemsOfOnePostingMarkAreReadInNumberOrderFromAnIndex)
{
    TempDataFolder folder;
    Connection c;
    const QStringList used = IndexesInPlan(
        c, QStringLiteral("select INV_NO, PRO_NAME from invoice1 where STK_POST = 1 order by INV_NO limit 256"));
    EXPECT_TRUE(used.contains(QStringLiteral("ix_invoice1_stk_post_inv_no"))) << used.join(QLatin1Char(' ')).toStdString();
}
