#include "TempDataFolder.h"
#include "data/SchemaUpgrade.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {
int storedVersion(const db::Connection& c)
{
    return db::Value(c, QStringLiteral("select version from schema_info")).toInt();
}
} // namespace

TEST(SchemaUpgrade, AppliesPendingStepsInOrderEachWithItsVersion)
{
    TempDataFolder folder;
    db::Connection c;
    const QList<UpgradeStep> steps = {
        {2, {QStringLiteral("alter table brand add column NOTE varchar(20) default ''")}},
        {3, {QStringLiteral("update brand set NOTE = 'x'")}},
    };
    EXPECT_TRUE(UpgradeSchema(c, steps).isEmpty());
    EXPECT_EQ(storedVersion(c), 3);
    EXPECT_TRUE(UpgradeSchema(c, steps).isEmpty()); // nothing left to do
    EXPECT_EQ(storedVersion(c), 3);
}

TEST(SchemaUpgrade, AFailedStepLeavesThePreviousVersion)
{
    TempDataFolder folder;
    db::Connection c;
    const QList<UpgradeStep> steps = {
        {2, {QStringLiteral("alter table brand add column NOTE varchar(20) default ''")}},
        {3, {QStringLiteral("alter table brand add column EXTRA varchar(5)"), QStringLiteral("not sql at all")}},
    };
    EXPECT_FALSE(UpgradeSchema(c, steps).isEmpty());
    EXPECT_EQ(storedVersion(c), 2);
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
