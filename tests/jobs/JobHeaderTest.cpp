/*
 * Tests SaveHeader, which validates a job header and then inserts or updates its service row, and
 * NextCustomerCode, which picks walk-in customer codes. The fixture seeds technician M1 with a
 * commission of 10, job SERV1000041, and a SaveContext for the SERV1 series. walkIn builds a valid
 * header with blank optional dates, and each test then alters it. An empty job number makes a new
 * job numbered after SERV1000041, while a given number updates that existing row.
 */
#include "TempDataFolder.h"
#include "jobs/JobHeader.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace jobheader;

namespace {
const jobs::JobTables Jobs = jobs::JobTables::Jobs();
} // namespace

namespace {
class JobHeaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::Exec(c, QStringLiteral("insert into maker (MAK_NO, MAK_NAME, MAK_COM) values ('M1', 'สมชาย', 10)"));
        db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('SERV1000041')"));
        ctx.tax = TaxSystem{false, QStringLiteral("SERV"), QLatin1Char('1')};
        ctx.typeVat = QStringLiteral("0");
        ctx.ofNo = QStringLiteral("0");
    }

    Header walkIn(const QString& name) const
    {
        Header h;
        h.servDate = h.evalDate = QStringLiteral("15/01/2545");
        // Blank date masks, which SaveHeader accepts for these optional dates but not for the
        // intake date.
        h.finiDate = h.recvDate = h.dueDate = h.nextDate = QStringLiteral("  /  /    ");
        h.nextTime = QStringLiteral("  :  ");
        h.custName = name;
        h.custTel = QStringLiteral("081-111");
        h.custCre = QStringLiteral("สด");
        h.serNo1 = QStringLiteral("กข 1234");
        h.makerName = QStringLiteral("สมชาย");
        return h;
    }

    // name is spliced into the SQL text, so it must be a column name written in the test itself.
    QVariant column(const QString& job, const char* name) const
    {
        return db::Value(c, QStringLiteral("select %1 from service where SERV_NO = :n").arg(QLatin1String(name)),
                         {{QStringLiteral(":n"), job}});
    }

    TempDataFolder folder;
    db::Connection c;
    SaveContext ctx;
};
} // namespace

TEST_F(JobHeaderTest, WalkInCustomersEachGetTheirOwnCodeAndRow)
{
    // An empty job number asks for a new job. With a blank custNo, each save also makes a new
    // customer row.
    const Outcome first = SaveHeader(c, Jobs, QString(), walkIn(QStringLiteral("นายหนึ่ง")), ctx);
    const Outcome second = SaveHeader(c, Jobs, QString(), walkIn(QStringLiteral("นายสอง")), ctx);
    ASSERT_TRUE(first.saved && second.saved);
    EXPECT_EQ(first.jobNo, QStringLiteral("SERV1000042"));
    EXPECT_EQ(second.jobNo, QStringLiteral("SERV1000043"));
    // Customer codes start at 00001 when the customer table is empty.
    EXPECT_EQ(first.custNo, QStringLiteral("00001"));
    EXPECT_EQ(second.custNo, QStringLiteral("00002"));
    EXPECT_EQ(db::Value(c, QStringLiteral("select CUST_TEL from customer where CUST_NO = '00002'")).toString(),
              QStringLiteral("081-111"));
    // The technician is found by makerName, which gives MAKER_NO M1.
    EXPECT_EQ(column(first.jobNo, "MAKER_NO").toString(), QStringLiteral("M1"));
    // With the walk-in's credit term, the job is stored with FG_OK 1.
    EXPECT_EQ(column(first.jobNo, "FG_OK").toInt(), 1);
    EXPECT_EQ(column(first.jobNo, "SPR_NO").toString(), QStringLiteral("0"));
}

TEST_F(JobHeaderTest, ReturnOnCreditSetsDueDateAndBillingGroup)
{
    Header h = walkIn(QStringLiteral("นายหนึ่ง"));
    h.custNo = QStringLiteral("00012");
    h.custCre = QStringLiteral("30 ว.");
    h.process = 2;
    h.recvDate = QStringLiteral("20/01/2545");
    const Outcome out = SaveHeader(c, Jobs, QStringLiteral("SERV1000041"), h, ctx);
    ASSERT_TRUE(out.saved);
    // The return date 20/01/2545 plus 30 days gives 19/02/2545.
    EXPECT_EQ(column(out.jobNo, "DUE_DATE").toString(), QStringLiteral("19/02/2545"));
    // PBILL ends with the customer code 00012.
    EXPECT_EQ(column(out.jobNo, "PBILL").toString(), QStringLiteral("045011") + QStringLiteral("00012"));
    // A credit return is stored unpaid, with FG_OK 0.
    EXPECT_EQ(column(out.jobNo, "FG_OK").toInt(), 0);
    EXPECT_EQ(column(out.jobNo, "PROCESS").toInt(), 2);
}

TEST_F(JobHeaderTest, APaidMarkFromBillingSurvivesLaterSaves)
{
    Header h = walkIn(QStringLiteral("นายหนึ่ง"));
    h.custNo = QStringLiteral("00012");
    h.custCre = QStringLiteral("30 ว.");
    ASSERT_TRUE(SaveHeader(c, Jobs, QStringLiteral("SERV1000041"), h, ctx).saved);
    // Marks the job paid directly, outside SaveHeader.
    db::Exec(c, QStringLiteral("update service set FG_OK = 1 where SERV_NO = 'SERV1000041'")); // collected
    h.rem = QStringLiteral("ลูกค้ารับแล้ว");
    ASSERT_TRUE(SaveHeader(c, Jobs, QStringLiteral("SERV1000041"), h, ctx).saved);
    // A later save with the same credit term keeps the mark.
    EXPECT_EQ(column(QStringLiteral("SERV1000041"), "FG_OK").toInt(), 1);
    h.custCre = QStringLiteral("สด");
    ASSERT_TRUE(SaveHeader(c, Jobs, QStringLiteral("SERV1000041"), h, ctx).saved);
    // Switching to the walk-in term keeps it as well.
    EXPECT_EQ(column(QStringLiteral("SERV1000041"), "FG_OK").toInt(), 1);
    h.custCre = QStringLiteral("60 ว.");
    ASSERT_TRUE(SaveHeader(c, Jobs, QStringLiteral("SERV1000041"), h, ctx).saved);
    // A different credit term clears it back to 0.
    EXPECT_EQ(column(QStringLiteral("SERV1000041"), "FG_OK").toInt(), 0);
}

TEST_F(JobHeaderTest, AnUnknownTechnicianGetsNoCommission)
{
    ASSERT_TRUE(SaveHeader(c, Jobs, QStringLiteral("SERV1000041"), walkIn(QStringLiteral("ก")), ctx).saved);
    // The technician's MAK_COM of 10 is copied into MAKER_PERC.
    EXPECT_EQ(column(QStringLiteral("SERV1000041"), "MAKER_PERC").toDouble(), 10);
    Header h = walkIn(QStringLiteral("ก"));
    h.makerName = QStringLiteral("ไม่มีชื่อนี้");
    ASSERT_TRUE(SaveHeader(c, Jobs, QStringLiteral("SERV1000041"), h, ctx).saved);
    // A name with no maker row clears MAKER_NO and zeroes both the commission rate and its amount.
    EXPECT_EQ(column(QStringLiteral("SERV1000041"), "MAKER_NO").toString(), QString());
    EXPECT_EQ(column(QStringLiteral("SERV1000041"), "MAKER_PERC").toDouble(), 0);
    EXPECT_EQ(column(QStringLiteral("SERV1000041"), "FOR_MAKER").toDouble(), 0);
}

TEST_F(JobHeaderTest, BadDatesAndMissingRowsWriteNothing)
{
    const struct {
        const char* name;
        std::function<void(Header&)> spoil;
        QString message;
    } cases[] = {
        {"blank intake date", [](Header& h) { h.servDate = QStringLiteral("  /  /    "); }, DateWrong},
        {"bad finished date", [](Header& h) { h.finiDate = QStringLiteral("31/02/2545"); }, DateWrong},
        {"returned without date", [](Header& h) { h.process = 2; }, ReturnDateNeeded},
        {"negative discount", [](Header& h) { h.discount = -1; }, QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")},
    };
    // Each case spoils one field of a valid header and must return exactly its one message with
    // nothing saved.
    for (const auto& k : cases) {
        Header h = walkIn(QStringLiteral("ก"));
        k.spoil(h);
        const Outcome out = SaveHeader(c, Jobs, QString(), h, ctx);
        EXPECT_FALSE(out.saved) << k.name;
        EXPECT_EQ(out.messages, QStringList{k.message}) << k.name;
    }
    // Only the fixture's job remains and no walk-in customer was made, so validation happens
    // before any insert.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service")).toInt(), 1);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from customer")).toInt(), 0);

    // Updating a job number that has no row fails with the generic save message.
    const Outcome missing = SaveHeader(c, Jobs, QStringLiteral("SERV1000099"), walkIn(QStringLiteral("ก")), ctx);
    EXPECT_FALSE(missing.saved);
    EXPECT_EQ(missing.messages, QStringList{db::SaveFailedMessage});
}

TEST_F(JobHeaderTest, WalkInCodesSkipTypedCodesOfOtherForms)
{
    db::Exec(c, QStringLiteral("insert into customer (CUST_NO) values ('00041')"));
    db::Exec(c, QStringLiteral("insert into customer (CUST_NO) values ('K0000')"));
    // K0000 is not all digits and is skipped, so the next code follows the highest numeric one:
    // 00041 gives 00042.
    EXPECT_EQ(NextCustomerCode(c), QStringLiteral("00042"));
    db::Exec(c, QStringLiteral("insert into customer (CUST_NO) values ('99999')"));
    // Once 99999 exists no five-digit code is left, and SaveHeader then refuses a walk-in job
    // instead of saving it without a customer.
    EXPECT_TRUE(NextCustomerCode(c).isEmpty());
    EXPECT_FALSE(SaveHeader(c, Jobs, QString(), walkIn(QStringLiteral("ก")), ctx).saved);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service")).toInt(), 1);
}
