/*
 * Tests SaveLine and DeleteLine, which write one line of a job after a stock check and then
 * rewrite the job's stored totals from all its lines. The fixture gives part P1 three units on
 * hand and prepares job SERV1000001 with a 10 percent technician rate and a discount of 50. part
 * builds a P1 line priced at 100 with the given quantity. Passing an AUTO id makes SaveLine edit
 * that line instead of adding one, and header reads one column of the job under test.
 */
#include "TempDataFolder.h"
#include "data/StockOnHand.h"
#include "jobs/JobLines.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

using namespace joblines;

namespace {
const jobs::JobTables Jobs = jobs::JobTables::Jobs();
const QString Job = QStringLiteral("SERV1000001");
// The false here contrasts with the vatOnTop rule further down, which passes true.
const TotalsRule FlatRate{false, QStringLiteral("0")};

// A part counted in stock with 3 on hand: base 2, 5 bought, 3 sold, 1 used
// on another job; plus lines that do not post stock.
class JobLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto exec = [this](const char* sql) { db::Exec(c, QString::fromLatin1(sql)); };
        exec("insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, CUT_STOCK) values ('P1', 'belt', 2, '1')");
        // STK_POST 4 counts this purchase, while the next row's 0 keeps its 9 units out of stock.
        exec("insert into order1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('PART3000001', 'P1', 5, 4)");
        exec("insert into order1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('PART3000002', 'P1', 9, 0)");
        exec("insert into invoice1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('SALE1000001', 'P1', 3, 3)");
        exec("insert into service (SERV_NO, MAKER_PERC, DISCOUNT) values ('SERV1000000', 0, 0)");
        // One unit used on another job, which does post stock.
        exec("insert into service1 (SERV_NO, SPR_NO, QTY, STK_POST) values ('SERV1000000', 'P1', 1, 1)");
        // The job under test; MAKER_PERC 10 and DISCOUNT 50 drive FOR_MAKER and TOTAL.
        exec("insert into service (SERV_NO, MAKER_PERC, DISCOUNT) values ('SERV1000001', 10, 50)");
    }

    Line part(double qty, int autoId = 0) const
    {
        // The last field '1' marks a line that posts stock; the labour lines below pass '0'.
        return Line{autoId, QStringLiteral("P1"), QStringLiteral("belt"), QStringLiteral("pc"), qty, 100, 0, 0,
                    QStringLiteral("1")};
    }

    QVariant header(const char* column) const
    {
        return db::Value(c, QStringLiteral("select %1 from service where SERV_NO = :n").arg(QLatin1String(column)),
                         {{QStringLiteral(":n"), Job}});
    }

    TempDataFolder folder;
    db::Connection c;
};
} // namespace

TEST_F(JobLinesTest, StockIsCheckedAndTheHeaderTotalsFollowTheLines)
{
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 3);
    // Four exceeds the 3 on hand, so nothing is written.
    Result r = SaveLine(c, Jobs, Job, part(4), FlatRate, 0);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.message, NotEnoughStock);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service1 where SERV_NO = :n"),
                        {{QStringLiteral(":n"), Job}}).toInt(), 0);

    // The last argument, 5, is what ends up stored as SDISC.
    r = SaveLine(c, Jobs, Job, part(2), FlatRate, 5);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 1);
    // SUM is 2 × 100 = 200, TOTAL is 200 − 50 = 150, and FOR_MAKER is 10% of 200 = 20.
    EXPECT_EQ(header("SUM").toDouble(), 200);
    EXPECT_EQ(header("TOTAL").toDouble(), 150); // less the job's discount of 50
    EXPECT_EQ(header("FOR_MAKER").toDouble(), 20);
    EXPECT_EQ(header("SDISC").toDouble(), 5);

    // Editing the line of 2 to 5 checks 5 against 1 + 2; 3 fits.
    EXPECT_EQ(SaveLine(c, Jobs, Job, part(5, r.autoId), FlatRate, 0).message, NotEnoughStock);
    // The edited line's own 2 units count as available, so 3 uses up all 3 and leaves 0, and SUM
    // becomes 300.
    EXPECT_TRUE(SaveLine(c, Jobs, Job, part(3, r.autoId), FlatRate, 0).saved);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 0);
    EXPECT_EQ(header("SUM").toDouble(), 300);
}

TEST_F(JobLinesTest, LinesOutsideStockAreNeitherCheckedNorPosted)
{
    Line labour{0, QStringLiteral("0001"), QStringLiteral("labour"), QStringLiteral("job"), 50, 10, 0, 0,
                QStringLiteral("0")};
    // A line flagged '0' is saved with STK_POST 0 and leaves P1 at 3.
    const Result r = SaveLine(c, Jobs, Job, labour, FlatRate, 0);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(db::Value(c, QStringLiteral("select STK_POST from service1 where AUTO = :a"),
                        {{QStringLiteral(":a"), r.autoId}}).toDouble(), 0);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 3);
}

TEST_F(JobLinesTest, DeletingALineRewritesTheStoredTotals)
{
    const Result first = SaveLine(c, Jobs, Job, part(1), FlatRate, 0);
    ASSERT_TRUE(SaveLine(c, Jobs, Job, part(2), FlatRate, 0).saved);
    EXPECT_EQ(header("SUM").toDouble(), 300);
    // Removing the 1-unit line leaves the 2-unit one: SUM 200, TOTAL 150, and stock back up to 1.
    const Result r = DeleteLine(c, Jobs, Job, first.autoId, FlatRate, 0);
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(header("SUM").toDouble(), 200);
    EXPECT_EQ(header("TOTAL").toDouble(), 150);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 1);
    // A line that is already gone is a failure, not a success.
    EXPECT_FALSE(DeleteLine(c, Jobs, Job, first.autoId, FlatRate, 0).saved);
}

TEST_F(JobLinesTest, NumbersOutsideTheirRangesWriteNothing)
{
    const struct {
        double qty, price, discount;
    } bad[] = {{0, 100, 0}, {-1, 100, 0}, {1, -5, 0}, {1, 100, -1}, {1, 100, 101}};
    for (const auto& b : bad) {
        Line l = part(b.qty);
        l.price = b.price;
        l.discountPercent = b.discount;
        EXPECT_EQ(SaveLine(c, Jobs, Job, l, FlatRate, 0).message, BadNumber) << b.qty << " " << b.price << " " << b.discount;
    }
    Line noCode = part(1);
    noCode.code.clear();
    EXPECT_EQ(SaveLine(c, Jobs, Job, noCode, FlatRate, 0).message, NoCode);
    // Only the fixture's line on the other job remains.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service1")).toInt(), 1);
}

TEST_F(JobLinesTest, OnlyALockIsReportedWithTheLockMessage)
{
    // The busy timeout is 100 only while other is created and is put back to 3000 for the rest of
    // the test.
    db::SetBusyTimeout(100);
    db::Connection other; // another workstation, which gives up on a lock at once
    db::SetBusyTimeout(3000);
    const Result saved = SaveLine(c, Jobs, Job, part(1), FlatRate, 0);
    ASSERT_TRUE(saved.saved);
    Line tooLong = part(1);
    tooLong.name = QString(300, QLatin1Char('x'));
    // 100 past a freshly made AUTO id names a line that does not exist.
    const int gone = saved.autoId + 100;
    const struct {
        const char* name;
        bool jobHeld; // by this workstation while the other one saves
        std::function<Result()> save;
        QString message;
    } cases[] = {
        {"line save, job held", true, [&] { return SaveLine(other, Jobs, Job, part(1), FlatRate, 0); }, db::LockMessage},
        {"delete, job held", true, [&] { return DeleteLine(other, Jobs, Job, saved.autoId, FlatRate, 0); },
         db::LockMessage},
        {"name too long", false, [&] { return SaveLine(other, Jobs, Job, tooLong, FlatRate, 0); },
         db::SaveFailedMessage},
        {"changing a deleted line", false, [&] { return SaveLine(other, Jobs, Job, part(1, gone), FlatRate, 0); },
         db::SaveFailedMessage},
        {"deleting a deleted line", false, [&] { return DeleteLine(other, Jobs, Job, gone, FlatRate, 0); },
         db::SaveFailedMessage},
        {"line of a deleted job", false,
         [&] { return SaveLine(other, Jobs, QStringLiteral("SERV1000099"), part(1), FlatRate, 0); },
         db::SaveFailedMessage},
    };
    for (const auto& k : cases) {
        // For the held cases this connection opens a write transaction and locks the job row; the
        // optional ends that transaction at the end of each loop turn, which releases the lock.
        std::optional<db::WriteTransaction> holding;
        if (k.jobHeld) {
            holding.emplace(c);
            db::LockRow(c, QStringLiteral("service"), QStringLiteral("SERV_NO"), Job);
        }
        // Every case fails. Only the two held cases report LockMessage, and the rest report
        // SaveFailedMessage.
        const Result r = k.save();
        EXPECT_FALSE(r.saved) << k.name;
        EXPECT_EQ(r.message, k.message) << k.name;
    }
    // Two lines remain, the fixture's and the one saved above, and SUM still 100 shows that no
    // failed case touched the totals.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service1")).toInt(), 2);
    EXPECT_EQ(header("SUM").toDouble(), 100);
}

TEST_F(JobLinesTest, VatJobsStoreTheHighestRate)
{
    // true selects VAT added on top of the lines.
    const TotalsRule vatOnTop{true, QStringLiteral("0")};
    Line vatPart = part(1);
    vatPart.taxRate = 7;
    Line labour{0, QStringLiteral("0001"), QStringLiteral("labour"), QString(), 1, 100, 0, 0, QStringLiteral("0")};
    ASSERT_TRUE(SaveLine(c, Jobs, Job, vatPart, vatOnTop, 0).saved);
    ASSERT_TRUE(SaveLine(c, Jobs, Job, labour, vatOnTop, 0).saved);
    // TAX stores the highest rate among the lines, 7 from the part, over the labour line's 0.
    EXPECT_EQ(header("TAX").toInt(), 7);
    EXPECT_NEAR(header("STAX").toDouble(), 7, 1e-9);
    EXPECT_NEAR(header("TOTAL").toDouble(), 207, 1e-9);
}
