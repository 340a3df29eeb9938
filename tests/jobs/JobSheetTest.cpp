/*
 * Exercises the job sheet's delete and work-row functions on a temporary database. DeleteJob
 * refuses a job that still has service1 lines, returning HasLines, and otherwise removes the job
 * along with its rows in job. It reports SaveFailedMessage when the job is already gone and
 * DeleteFailed when another connection holds the row. SaveWork adds a work row for id 0 and
 * rewrites the row with that JOB_AUTO otherwise, and DeleteWork removes rows by the same id.
 */
#include "TempDataFolder.h"
#include "jobs/JobSheet.h"

#include <gtest/gtest.h>

using namespace jobsheet;

namespace {
// Runs a query that returns one value and reads that value as an integer.
int count(const db::Connection& c, const char* sql) { return db::Value(c, QString::fromUtf8(sql)).toInt(); }
} // namespace

TEST(JobSheet, AJobIsDeletedWithItsWorkRowsButNeverWithLines)
{
    TempDataFolder folder;
    db::Connection c;
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('SERV1000001')"));
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('SERV1000002')"));
    db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, SPR_NO, QTY) values ('SERV1000002', 'P1', 1)"));
    ASSERT_TRUE(SaveWork(c, QStringLiteral("SERV1000001"), 0, QStringLiteral("เปลี่ยนน้ำมันเครื่อง")).isEmpty());

    // SERV1000002 has a service1 line, so it is refused and kept; SERV1000001 has only a work row,
    // which goes with it.
    EXPECT_EQ(DeleteJob(c, jobs::JobTables::Jobs(), QStringLiteral("SERV1000002")), HasLines);
    EXPECT_TRUE(DeleteJob(c, jobs::JobTables::Jobs(), QStringLiteral("SERV1000001")).isEmpty());
    EXPECT_EQ(count(c, "select count(*) from job"), 0);
    EXPECT_EQ(count(c, "select count(*) from service"), 1);
    // Deleting what another workstation already deleted is a failure, but
    // not a lock.
    EXPECT_EQ(DeleteJob(c, jobs::JobTables::Jobs(), QStringLiteral("SERV1000001")), db::SaveFailedMessage);
}

TEST(JobSheet, AJobAnotherWorkstationHoldsIsNotDeletedNow)
{
    TempDataFolder folder;
    db::Connection c;
    // The short timeout is in force only while impatient is constructed and is then put back, so
    // only that connection gives up on a lock quickly.
    db::SetBusyTimeout(100);
    db::Connection impatient; // gives up on a lock at once
    db::SetBusyTimeout(3000);
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('SERV1000001')"));
    {
        // c holds a write transaction with the service row locked while impatient attempts the
        // delete; after the block the row is still there.
        db::WriteTransaction holding(c);
        db::LockRow(c, QStringLiteral("service"), QStringLiteral("SERV_NO"), QStringLiteral("SERV1000001"));
        EXPECT_EQ(DeleteJob(impatient, jobs::JobTables::Jobs(), QStringLiteral("SERV1000001")), DeleteFailed);
    }
    EXPECT_EQ(count(c, "select count(*) from service"), 1);
}

TEST(JobSheet, WorkRowsAreChangedByTheirOwnIdentity)
{
    TempDataFolder folder;
    db::Connection c;
    db::Exec(c, QStringLiteral("insert into job_table (JOB_NO, JOB_NAME) values ('01', 'ล้างแอร์')"));
    const QString job = QStringLiteral("SERV1000001");
    // Text made only of blanks counts as no work; the two saves with id 0 then add two rows, both
    // taking JOB_NO '01' from the job_table entry of that name.
    EXPECT_EQ(SaveWork(c, job, 0, QStringLiteral("  ")), EnterWorkFirst);
    ASSERT_TRUE(SaveWork(c, job, 0, QStringLiteral("ล้างแอร์")).isEmpty());
    ASSERT_TRUE(SaveWork(c, job, 0, QStringLiteral("ล้างแอร์")).isEmpty());
    EXPECT_EQ(count(c, "select count(*) from job where JOB_NO = '01'"), 2);
    const int first = count(c, "select min(JOB_AUTO) from job");
    ASSERT_TRUE(SaveWork(c, job, first, QStringLiteral("เติมน้ำยา")).isEmpty());
    EXPECT_EQ(count(c, "select count(*) from job where JOB_NAME = 'ล้างแอร์'"), 1);
    EXPECT_TRUE(DeleteWork(c, first).isEmpty());
    EXPECT_EQ(DeleteWork(c, first), db::SaveFailedMessage); // already gone: not a lock
    EXPECT_EQ(count(c, "select count(*) from job"), 1);
}
