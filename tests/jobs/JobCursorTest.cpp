/*
 * Seeds five service rows under two heads and checks that JobCursor walks only the jobs whose
 * number starts with the given head, optionally narrowed to one item or one customer, and that it
 * returns false at either end.
 */
#include "TempDataFolder.h"
#include "jobs/JobCursor.h"

#include <gtest/gtest.h>

TEST(JobCursor, BrowsesTheJobsOfOneHeadAndKey)
{
    TempDataFolder folder;
    db::Connection c;
    const struct {
        const char* no;
        const char* item;
        const char* cust;
    } jobs[] = {{"SERV1000001", "A", "00001"}, {"SERV1000002", "B", "00002"}, {"SERV1000003", "A", "00002"},
                {"SERV2000001", "A", "00001"}, {"OTHR1000009", "A", "00001"}};
    for (const auto& j : jobs)
        db::Exec(c, QStringLiteral("insert into service (SERV_NO, SER_NO1, CUST_NO) values (:n, :i, :c)"),
                 {{QStringLiteral(":n"), QString::fromLatin1(j.no)},
                  {QStringLiteral(":i"), QString::fromLatin1(j.item)},
                  {QStringLiteral(":c"), QString::fromLatin1(j.cust)}});

    JobCursor all(c, jobs::JobTables::Jobs());
    // SERV2000001 and OTHR1000009 fall outside head SERV1, so three jobs remain in order.
    all.setList(QStringLiteral("SERV1"), JobCursor::Filter::Everything);
    ASSERT_TRUE(all.last());
    EXPECT_EQ(all.current(), QStringLiteral("SERV1000003"));
    EXPECT_FALSE(all.next());
    ASSERT_TRUE(all.previous());
    ASSERT_TRUE(all.previous());
    EXPECT_EQ(all.current(), QStringLiteral("SERV1000001"));
    EXPECT_FALSE(all.previous());
    // A failed moveTo leaves the cursor where it was, on SERV1000001 with item A.
    EXPECT_FALSE(all.moveTo(QStringLiteral("SERV2000001"))); // another tax system's job
    EXPECT_EQ(all.record().value(QStringLiteral("SER_NO1")).toString(), QStringLiteral("A"));

    JobCursor item(c, jobs::JobTables::Jobs());
    // Item A under SERV1 matches SERV1000001 and SERV1000003 and skips SERV1000002.
    item.setList(QStringLiteral("SERV1"), JobCursor::Filter::Item, QStringLiteral("A"));
    ASSERT_TRUE(item.first());
    ASSERT_TRUE(item.next());
    EXPECT_EQ(item.current(), QStringLiteral("SERV1000003"));
    EXPECT_FALSE(item.next());

    JobCursor customer(c, jobs::JobTables::Jobs());
    customer.setList(QStringLiteral("SERV1"), JobCursor::Filter::Customer, QStringLiteral("00009"));
    // No job has customer 00009, so the list is empty, last() fails and record() is an empty
    // record.
    EXPECT_TRUE(customer.isEmpty());
    EXPECT_FALSE(customer.last());
    EXPECT_TRUE(customer.record().isEmpty());
}
