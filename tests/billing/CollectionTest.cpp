#include "QueryPlan.h"
#include "documents/BillingFixture.h"

#include <algorithm>

using namespace collection;

class CollectionTest : public BillingFixture {};

// Each job's total is rounded to the satang before it is added.
TEST(CollectionTotals, EachJobIsRoundedToTheSatangFirst)
{
    const struct {
        QList<double> totals;
        qint64 units;
    } cases[] = {
        {{100.004, 200.004}, 3000000},
        {{0.005, 0.005}, 200},
        {{1.004, -1.006}, -100},
        {{}, 0},
    };
    for (const auto& c : cases) {
        QList<Job> jobs;
        for (double t : c.totals) {
            Job j;
            j.total = t;
            jobs.append(j);
        }
        EXPECT_EQ(TotalUnits(jobs), c.units) << jobs.size();
    }
}

// The listing is a range on the due date's year-month-day index, a group a
// range on the billing key and due date index.
TEST_F(CollectionTest, ListingAndGroupsReadRangesOfTheirIndexes)
{
    const struct {
        Statement statement;
        const char* index;
    } cases[] = {
        {ListStatement(December()), "ix_service__substr_due_date_7_4_"},
        {GroupStatement(December(), NovemberGroup), "ix_service_pbill_substr_due_date_7_4_"},
    };
    for (const auto& k : cases) {
        const QStringList used = IndexesInPlan(c, k.statement.sql, k.statement.params);
        EXPECT_TRUE(std::any_of(used.cbegin(), used.cend(),
                                [&](const QString& name) { return name.startsWith(QLatin1String(k.index)); }))
            << k.index << ": " << used.join(QLatin1Char(' ')).toStdString();
    }
}

// Mended: a group's state is saved only on its jobs that were listed in the
// filter's state and still are.
TEST_F(CollectionTest, SavingTouchesOnlyJobsStillInTheListedState)
{
    const QList<Job> group = GroupJobs(c, December(), NovemberGroup);
    QList<Job> withCash = group;
    withCash += ReadJobs(c, {QStringLiteral("AB011000104")}); // a cash job sharing the key
    EXPECT_EQ(SaveState(c, withCash, NotHandled, Waiting), 3);
    EXPECT_EQ(stateOf(QStringLiteral("AB011000104")), Received);
    EXPECT_EQ(SaveState(c, group, NotHandled, Received), 0); // none is still "not yet handled"
    EXPECT_EQ(stateOf(QStringLiteral("AB011000101")), Waiting);
}
