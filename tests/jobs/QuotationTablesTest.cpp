/*
 * Checks that quotations go through the same header and line code as jobs, but on their own
 * tables. SaveHeader with JobTables::Quotations() numbers new quotations per head in quo_serv,
 * apart from the jobs in service. It asks for a first number only when a head has none there.
 * SaveLine and DeleteLine on quotation lines recompute the quotation header's amounts and leave
 * part stock and service1 untouched.
 */
#include "TempDataFolder.h"
#include "data/StockOnHand.h"
#include "jobs/JobHeader.h"
#include "jobs/JobLines.h"

#include <gtest/gtest.h>

using jobs::JobTables;

namespace {
// Reads one column of the row with the given SERV_NO; the table and column are pasted into the SQL
// text and only the number is bound.
QVariant column(const db::Connection& c, const QString& table, const QString& number, const char* name)
{
    return db::Value(c, QStringLiteral("select %1 from %2 where SERV_NO = :n").arg(QLatin1String(name), table),
                     {{QStringLiteral(":n"), number}});
}
} // namespace

// The engine numbers quotations per head in quo_serv, apart from the jobs
// of service: the two quotation series and the jobs count each on their own.
TEST(QuotationTables, NumbersCountPerHeadApartFromJobs)
{
    TempDataFolder folder;
    db::Connection c;
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('QUOT1000007')"));
    db::Exec(c, QStringLiteral("insert into quo_serv (SERV_NO) values ('QUOT1000041')"));
    jobheader::Header h;
    h.servDate = QStringLiteral("15/01/2545");
    h.custNo = QStringLiteral("00012");
    h.custCre = QStringLiteral("สด");
    // Cases run in order on shared tables: QUOT1 quotations go from 41 to 42 and then 43, the job
    // in service goes from 7 to 8, and QUOT2, which has no number, is asked once, takes 000005 and
    // then goes on to 000006.
    const struct {
        JobTables tables;
        QChar digit;
        const char* answer; // to the first-number question; null: not asked
        const char* number;
    } cases[] = {
        {JobTables::Quotations(), QLatin1Char('1'), nullptr, "QUOT1000042"},
        {JobTables::Quotations(), QLatin1Char('2'), "000005", "QUOT2000005"},
        {JobTables::Quotations(), QLatin1Char('2'), nullptr, "QUOT2000006"},
        {JobTables::Jobs(), QLatin1Char('1'), nullptr, "QUOT1000008"},
        {JobTables::Quotations(), QLatin1Char('1'), nullptr, "QUOT1000043"},
    };
    for (const auto& k : cases) {
        jobheader::SaveContext ctx;
        // The head is QUOT plus the case's digit; the flag is set only for the '2' series.
        ctx.tax = TaxSystem{k.digit == QLatin1Char('2'), QStringLiteral("QUOT"), k.digit};
        ctx.typeVat = QStringLiteral("0");
        QStringList asked;
        const jobheader::Outcome out =
            jobheader::SaveHeader(c, k.tables, QString(), h, ctx, [&](const QString& head) -> std::optional<QString> {
                asked << head;
                return k.answer ? std::optional<QString>(QString::fromLatin1(k.answer)) : std::nullopt;
            });
        EXPECT_EQ(out.jobNo, QString::fromLatin1(k.number)) << out.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(asked.isEmpty(), k.answer == nullptr) << k.number;
        EXPECT_EQ(column(c, k.tables.header(), out.jobNo, "CUST_NO").toString(), QStringLiteral("00012")) << k.number;
    }
    // quo_serv holds one seeded row plus four new quotations, and service holds one seeded row
    // plus one new job.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from quo_serv")).toInt(), 5);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service")).toInt(), 2);
}

// A quotation line is neither checked against stock nor counted in it, and
// rewrites only the amounts of its quotation's header: the stored discount,
// last line discount and commission stay.
TEST(QuotationTables, LinesRewriteTheQuotationsAmountsAndNeverMoveStock)
{
    TempDataFolder folder;
    db::Connection c;
    const QString quotation = QStringLiteral("QUOT2000001");
    db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, CUT_STOCK) values ('P1', 'belt', 1, '1')"));
    db::Exec(c, QStringLiteral("insert into quo_serv (SERV_NO, DISCOUNT, SDISC, MAKER_PERC, FOR_MAKER)"
                               " values ('QUOT2000001', 0, 3, 10, 9)"));
    const JobTables tables = JobTables::Quotations();
    const joblines::TotalsRule vatOnTop{true, QStringLiteral("0")};
    // The line is part P1, quantity 5 at 100 with 10% off and a 7% rate: 500 less 10% gives 450
    // per line.
    const joblines::Line part{0, QStringLiteral("P1"), QStringLiteral("belt"), QStringLiteral("pc"), 5, 100, 10, 7,
                              QStringLiteral("1")};

    const joblines::Result saved = joblines::SaveLine(c, tables, quotation, part, vatOnTop, 25);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString(); // 5 asked, 1 on hand: no check
    // After two saves the sum is 900, the 7% VAT on top is 63 and the total is 963; SDISC 3 and
    // FOR_MAKER 9 keep their stored values.
    ASSERT_TRUE(joblines::SaveLine(c, tables, quotation, part, vatOnTop, 25).saved);
    // P1 still shows 1 on hand although 10 were quoted against it.
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 1);
    EXPECT_NEAR(column(c, tables.header(), quotation, "SUM").toDouble(), 900, 1e-9);
    EXPECT_NEAR(column(c, tables.header(), quotation, "STAX").toDouble(), 63, 1e-9);
    EXPECT_NEAR(column(c, tables.header(), quotation, "TOTAL").toDouble(), 963, 1e-9);
    EXPECT_EQ(column(c, tables.header(), quotation, "TAX").toDouble(), 7);
    EXPECT_EQ(column(c, tables.header(), quotation, "SDISC").toDouble(), 3);
    EXPECT_EQ(column(c, tables.header(), quotation, "FOR_MAKER").toDouble(), 9);

    ASSERT_TRUE(joblines::DeleteLine(c, tables, quotation, saved.autoId, vatOnTop, 25).saved);
    // The one remaining 450 line plus its 31.5 VAT gives 481.5.
    EXPECT_NEAR(column(c, tables.header(), quotation, "TOTAL").toDouble(), 481.5, 1e-9);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 1);
    // No quotation line reached service1, the jobs' line table.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service1")).toInt(), 0);
}
