#include "PurchaseFixture.h"
#include "purchases/PurchaseTotals.h"
#include "data/StockOnHand.h"
#include "jobs/JobLines.h"

#include <cmath>

using namespace purchases;

TEST_F(PurchaseFixture, LineAmountsAndDocumentTotalsOfBothKindsAndBothVatForms)
{
    const struct {
        char digit;
        const char* typeVat;
        double headerDiscount;
        QList<Line> lines;
        double price, tax, total;              // the first line
        double hTotal, hDiscount, hTax, hSum;  // the header
    } cases[] = {
        {'4', "0", 0, {line("P1", 2, 100, 10, 7)}, 180, 12.6, 192.6, 180, 0, 12.6, 192.6},
        {'4', "1", 0, {line("P1", 1, 107, 0, 7)}, 107, 7, 107, 100, 0, 7, 107},
        {'4', "0", 0, {line("P2", 1, 50, 0, 0)}, 50, 0, 50, 50, 0, 0, 50},
        {'4', "1", 0, {line("P2", 1, 50, 0, 0)}, 50, 0, 50, 50, 0, 0, 50},
        // The header discount is the stored one; kind 4 keeps none.
        {'4', "0", 30, {line("P2", 1, 50, 0, 0)}, 50, 0, 50, 50, 0, 0, 50},
        {'3', "0", 50, {line("P2", 5, 100), line("P2", 3, 100, 0, 7)}, 500, 0, 500, 800, 50, 0, 750},
        {'3', "1", 0, {line("P2", 4, 25, 50, 7)}, 50, 0, 50, 50, 0, 0, 50},
    };
    int n = 0;
    for (const auto& k : cases) {
        const PurchaseKind kd = kind(k.digit, k.typeVat);
        const QString no = document(QStringLiteral("PO66%1%2").arg(QLatin1Char(k.digit)).arg(++n, 6, 10, QLatin1Char('0')),
                                    kd, k.headerDiscount);
        int first = 0;
        for (const Line& l : k.lines) {
            const Result r = SaveLine(c, kd, no, l);
            ASSERT_TRUE(r.saved) << r.message.toStdString();
            if (!first)
                first = r.autoId;
        }
        QSqlQuery q = db::Run(c, QStringLiteral("select PRICE, TAX, TOTAL, STK_POST, EARN, PRO_TYPE from order1 where AUTO = :a"),
                              {{QStringLiteral(":a"), first}});
        ASSERT_TRUE(q.next());
        SCOPED_TRACE(n);
        EXPECT_NEAR(q.value(0).toDouble(), k.price, 1e-9);
        EXPECT_NEAR(q.value(1).toDouble(), k.tax, 1e-9);
        EXPECT_NEAR(q.value(2).toDouble(), k.total, 1e-9);
        EXPECT_EQ(q.value(3).toDouble(), 4);
        EXPECT_EQ(q.value(4).toDouble(), 1);
        EXPECT_EQ(q.value(5).toString(), QStringLiteral("1"));
        EXPECT_NEAR(column(no, "TOTAL").toDouble(), k.hTotal, 1e-9);
        EXPECT_NEAR(column(no, "DISCOUNT").toDouble(), k.hDiscount, 1e-9);
        EXPECT_NEAR(column(no, "TAX").toDouble(), k.hTax, 1e-9);
        EXPECT_NEAR(column(no, "SUM_TOTAL").toDouble(), k.hSum, 1e-9);
    }
}

TEST_F(PurchaseFixture, AfterTheLastLineIsDeletedOnlyTheHeaderDiscountRemains)
{
    const QString no = document(QStringLiteral("PO663000001"), kind('3'), 50);
    const Result r = SaveLine(c, kind('3'), no, line("P1", 2));
    ASSERT_TRUE(r.saved);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 4);
    ASSERT_TRUE(DeleteLine(c, kind('3'), no, r.autoId).saved);
    EXPECT_EQ(column(no, "TOTAL").toDouble(), 0);
    EXPECT_EQ(column(no, "SUM_TOTAL").toDouble(), -50);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 2);
    // A line already gone is not reported deleted.
    const Result again = DeleteLine(c, kind('3'), no, r.autoId);
    EXPECT_FALSE(again.saved);
    EXPECT_EQ(again.message, db::SaveFailedMessage);
}

TEST_F(PurchaseFixture, TheStockCheckKeepsOnHandFromGoingBelowZero)
{
    const QString no = document(QStringLiteral("PO663000001"), kind('3'));
    // On hand -3: a new line of 2 is refused, 3 accepted.
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P3")), -3);
    Result r = SaveLine(c, kind('3'), no, line("P3", 2));
    EXPECT_EQ(r.message, NotEnoughStock);
    r = SaveLine(c, kind('3'), no, line("P3", 3));
    ASSERT_TRUE(r.saved);

    // A line of 10 bought with on hand 5 after it: down to 4 is refused
    // (5 - 6 < 0), down to 5 accepted.
    const Result ten = SaveLine(c, kind('3'), no, line("P1", 10));
    ASSERT_TRUE(ten.saved);
    db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, SPR_NO, QTY, STK_POST) values ('SERV1000002', 'P1', 7, 1)"));
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 5);
    EXPECT_EQ(SaveLine(c, kind('3'), no, line("P1", 4, 100, 0, 0, "1", ten.autoId)).message, NotEnoughStock);
    EXPECT_TRUE(SaveLine(c, kind('3'), no, line("P1", 5, 100, 0, 0, "1", ten.autoId)).saved);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 0);

    // A part not kept in stock is never refused.
    EXPECT_TRUE(SaveLine(c, kind('3'), no, line("P2", 1, 100, 0, 0, "0")).saved);

    // A part change: the new part starts from 0 before, the old part loses
    // its quantity without a check (as a delete).
    const Result three = SaveLine(c, kind('3'), no, line("P3", 1));
    ASSERT_TRUE(three.saved);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P3")), 1);
    // Moving that line to 2 of P1 (on hand 0) checks P1 from 0; P3 loses
    // its 1 without a check.
    EXPECT_TRUE(SaveLine(c, kind('3'), no, line("P1", 2, 100, 0, 0, "1", three.autoId)).saved);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 2);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P3")), 0);
    // Deleting a line whose goods were used may leave on hand below 0.
    db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, SPR_NO, QTY, STK_POST) values ('SERV1000003', 'P1', 2, 1)"));
    EXPECT_TRUE(DeleteLine(c, kind('3'), no, three.autoId).saved);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), -2);
}

TEST_F(PurchaseFixture, ThePartChangeIsCheckedAgainstTheNewPartFromZero)
{
    // The old line's quantity of P1 does not count for the new part: a line
    // of 5 of P1 changed to P3 (on hand -3) needs 3 of P3, no more (taking
    // the old 5 off P3's figure would refuse it).
    const QString no = document(QStringLiteral("PO663000001"), kind('3'));
    const Result five = SaveLine(c, kind('3'), no, line("P1", 5));
    ASSERT_TRUE(five.saved);
    EXPECT_EQ(SaveLine(c, kind('3'), no, line("P3", 2, 100, 0, 0, "1", five.autoId)).message, NotEnoughStock);
    EXPECT_TRUE(SaveLine(c, kind('3'), no, line("P3", 3, 100, 0, 0, "1", five.autoId)).saved);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 2);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P3")), 0);
}

TEST_F(PurchaseFixture, LineNumbersAreCheckedBeforeAnythingIsWritten)
{
    const QString no = document(QStringLiteral("PO663000001"), kind('3'));
    const struct {
        double qty, price, discount;
    } bad[] = {{0, 1, 0}, {-1, 1, 0}, {1, -0.01, 0}, {1, 1, -1}, {1, 1, 100.5}, {std::nan(""), 1, 0}};
    for (const auto& b : bad)
        EXPECT_EQ(SaveLine(c, kind('3'), no, line("P2", b.qty, b.price, b.discount)).message, BadNumber);
    Line noPart = line("P2", 1);
    noPart.proNo = QStringLiteral(" ");
    EXPECT_EQ(SaveLine(c, kind('3'), no, noPart).message, NoItem);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from order1")).toInt(), 0);
}

TEST_F(PurchaseFixture, APurchaseLineChangesTheJobScreensStockCheck)
{
    // P3 has -3 on hand: a job cannot take one until the purchase arrives.
    db::Exec(c, QStringLiteral("insert into service (SERV_NO, DISCOUNT, MAKER_PERC) values ('SERV1000009', 0, 0)"));
    const joblines::Line jobLine{0, QStringLiteral("P3"), QStringLiteral("รีเลย์"), QStringLiteral("ตัว"), 1, 100, 0, 0,
                                 QStringLiteral("1")};
    const joblines::TotalsRule rule{false, QStringLiteral("0")};
    const jobs::JobTables jobs = jobs::JobTables::Jobs();
    EXPECT_EQ(joblines::SaveLine(c, jobs, QStringLiteral("SERV1000009"), jobLine, rule, 0).message,
              joblines::NotEnoughStock);
    const QString no = document(QStringLiteral("PO663000001"), kind('3'));
    ASSERT_TRUE(SaveLine(c, kind('3'), no, line("P3", 4)).saved);
    EXPECT_TRUE(joblines::SaveLine(c, jobs, QStringLiteral("SERV1000009"), jobLine, rule, 0).saved);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P3")), 0);
}
