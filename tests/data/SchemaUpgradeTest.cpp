#include "TempDataFolder.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {
int storedVersion(const db::Connection& c)
{
    return db::Value(c, QStringLiteral("select version from schema_info")).toInt();
}

// Versions after the program's own newest.
int later(int n) { return schema::CurrentVersion() + n; }

bool hasIndex(const db::Connection& c, const QString& name)
{
    const QString sql = c.isPostgres() ? QStringLiteral("select count(*) from pg_indexes where indexname = :n")
                                       : QStringLiteral("select count(*) from sqlite_master where type = 'index' and name = :n");
    return db::Value(c, sql, {{QStringLiteral(":n"), name}}).toInt() > 0;
}
} // namespace

TEST(SchemaUpgrade, AppliesPendingStepsInOrderEachWithItsVersion)
{
    TempDataFolder folder;
    db::Connection c;
    const QList<UpgradeStep> steps = {
        {later(1), {QStringLiteral("alter table brand add column NOTE varchar(20) default ''")}},
        {later(2), {QStringLiteral("update brand set NOTE = 'x'")}},
    };
    EXPECT_TRUE(UpgradeSchema(c, steps).isEmpty());
    EXPECT_EQ(storedVersion(c), later(2));
    EXPECT_TRUE(UpgradeSchema(c, steps).isEmpty()); // nothing left to do
    EXPECT_EQ(storedVersion(c), later(2));
}

TEST(SchemaUpgrade, AFailedStepLeavesThePreviousVersion)
{
    TempDataFolder folder;
    db::Connection c;
    const QList<UpgradeStep> steps = {
        {later(1), {QStringLiteral("alter table brand add column NOTE varchar(20) default ''")}},
        {later(2), {QStringLiteral("alter table brand add column EXTRA varchar(5)"), QStringLiteral("not sql at all")}},
    };
    EXPECT_FALSE(UpgradeSchema(c, steps).isEmpty());
    EXPECT_EQ(storedVersion(c), later(1));
    EXPECT_EQ(c.database().record(QStringLiteral("brand")).indexOf(QStringLiteral("EXTRA")), -1);
}

TEST(SchemaUpgrade, AFileFromANewerProgramIsRefused)
{
    TempDataFolder folder;
    db::Connection c;
    db::Exec(c, QStringLiteral("update schema_info set version = 99"));
    EXPECT_FALSE(UpgradeSchema(c).isEmpty());
    EXPECT_EQ(storedVersion(c), 99);
}

TEST(SchemaUpgrade, AFirstVersionFileGetsTheCoveringStockIndexes)
{
    TempDataFolder folder;
    db::Connection c;
    // A file as the first version made it.
    for (const schema::Index& i : schema::StockIndexes())
        db::Exec(c, QStringLiteral("drop index %1").arg(i.name));
    db::Exec(c, QStringLiteral("create index ix_service1_spr_no on service1 (SPR_NO)"));
    db::Exec(c, QStringLiteral("create index ix_invoice1_pro_no on invoice1 (PRO_NO)"));
    db::Exec(c, QStringLiteral("update schema_info set version = 1"));

    EXPECT_TRUE(UpgradeSchema(c).isEmpty());
    EXPECT_EQ(storedVersion(c), schema::CurrentVersion());
    EXPECT_FALSE(hasIndex(c, QStringLiteral("ix_service1_spr_no")));
    EXPECT_FALSE(hasIndex(c, QStringLiteral("ix_invoice1_pro_no")));
    ASSERT_EQ(schema::StockIndexes().size(), 3);
    for (const schema::Index& i : schema::StockIndexes())
        EXPECT_TRUE(hasIndex(c, i.name)) << i.name.toStdString();
}
