/*
 * Builds every job report through the document registry on the data of fixture-jobs.sql and
 * compares each against its golden pages, its title and its footer sums. It also covers the tax
 * report's grand total, wording that follows the shop's category, an empty date range, and the
 * benchkeep executable run with --pdf. The fixture's SetUp runs the script and then registers the
 * documents, so each test can build a report by name.
 */
#include "JobsFixture.h"
#include "print/PageDump.h"
#include "print/TextMetrics.h"
#include "reports/JobReports.h"
#include "reports/ReportDocument.h"
#include "support/Golden.h"

#include <QFileInfo>
#include <QProcess>

using namespace reports;

namespace {
QString golden(const QString& name) { return QStringLiteral("tests/reports/golden/%1.txt").arg(name); }
} // namespace

class ReportDocumentsTest : public JobsFixture {
protected:
    // The base SetUp loads the data first, then RegisterDocuments makes the report names
    // buildable.
    void SetUp() override
    {
        JobsFixture::SetUp();
        RegisterDocuments();
    }

    // An unknown or unbuildable report fails the test inside BuildRegisteredDocument and yields an
    // empty document.
    print::Document document(const QString& name, const Criteria& criteria) { return BuildRegisteredDocument(c, name, criteria); }
};

// Every printed list on the fixture, through the registry as the window and
// the command line print it.
TEST_F(ReportDocumentsTest, EveryListMatchesItsGoldenPages)
{
    const Criteria february = {{"--from", "01/02/2545"}, {"--to", "28/02/2545"}};
    const struct {
        const char* name;
        Criteria criteria;
        const char* title;
        // Pairs of role and expected text, read two at a time below.
        QStringList totals; // the footer's sums, by role
    } cases[] = {
        {"progress-report", february, "รายงานการดำเนินการ", {"total.total", "321.41"}},
        {"outstanding-report", {}, "รายงานลูกค้ายังไม่รับเครื่องคืน", {"total.total", "214.2"}},
        {"income-report", february, "รายงานสรุปรายรับ", {"total.total", "321.41"}},
        {"customer-report", february, "รายงานลูกค้าที่นำเครื่องมาซ่อม", {"total.total", "321.41"}},
        {"technician-report", february, " รายงานผลงานช่าง", {"total.sum", "300.30", "total.for_maker", "20.01"}},
        {"product-type-report", february, "รายงานประเภทสินค้าที่ซ่อม", {"total.total", "321.41"}},
        {"service-tax-report", {{"--month", "03"}, {"--year", "2545"}}, "เอกสารอ้างอิงบัญชีรายงานภาษีซ่อม / บริการ",
         {"total.value", "101.33", "total.vat", "07.10"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const print::Document d = document(QLatin1String(t.name), t.criteria);
        ExpectPrintedAsGolden(d, golden(QLatin1String(t.name)), t.title);
        // Steps by two through the role and text pairs. A trailing unpaired entry is ignored.
        for (int i = 0; i + 1 < t.totals.size(); i += 2)
            EXPECT_EQ(d.texts(t.totals.at(i)), QStringList(t.totals.at(i + 1))) << t.totals.at(i).toStdString();
    }
}

// The grand total of the tax report is what the customers paid, VAT once.
TEST_F(ReportDocumentsTest, TheTaxReportsGrandTotalHoldsTheVatOnce)
{
    const print::Document d = document("service-tax-report", {{"--month", "03"}, {"--year", "2545"}});
    // 100.10 + 1.23 = 101.33 of value, plus 7.10 of VAT, gives 108.43: the VAT is added only once.
    EXPECT_EQ(d.texts("grand.total"), QStringList("ยอดรวมทั้งสิ้น : 108.43 บาท"));
    EXPECT_EQ(d.texts("value"), QStringList({"100.10", "1.23"}));
}

// The wording follows the shop's category; an empty range prints its
// headings, no lines and the footer.
TEST_F(ReportDocumentsTest, WordingByCategoryAndAnEmptyList)
{
    // Category '1' switches the outstanding report's title and headings to the other wording.
    db::Exec(c, QStringLiteral("update sevrsys set CATAGORY = '1'"));
    const print::Document d = document("outstanding-report", {});
    EXPECT_EQ(d.texts("title"), QStringList("รายงานยังไม่ส่งงานให้ลูกค้า"));
    EXPECT_EQ(d.texts("repair.date.heading"), QStringList("วันที่รับแจ้ง"));
    EXPECT_EQ(d.texts("item.heading"), QStringList("ประเภท /  ยี่ห้อ / รุ่น / สถานที่"));

    // January 2546 holds no jobs, yet the report still prints one page with its headings, the
    // footer caption and one legend.
    const print::Document empty = document("progress-report", {{"--from", "01/01/2546"}, {"--to", "31/01/2546"}});
    ASSERT_EQ(empty.pages.size(), 1);
    EXPECT_TRUE(empty.texts("job.no").isEmpty());
    EXPECT_EQ(empty.texts("total.caption"), QStringList("รวมเงิน"));
    EXPECT_EQ(empty.texts("legend").size(), 1);
}

// benchkeep --pdf OUT progress-report --from ... prints through the same
// definition; a missing date stops with its message and writes nothing.
TEST_F(ReportDocumentsTest, TheCommandLinePrintsEveryReport)
{
    const QString out = folder.path() + QStringLiteral("progress.pdf");
    QProcess p;
    // BK_BENCHKEEP gives the path of the executable under test. Each run may take up to 120
    // seconds before the test fails.
    p.start(QStringLiteral(BK_BENCHKEEP), {"--data-folder", folder.path(), "--pdf", out, "progress-report", "--from",
                                           "01/02/2545", "--to", "28/02/2545", "--state", "1"});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_GT(QFileInfo(out).size(), 0);

    const QString missing = folder.path() + QStringLiteral("missing.pdf");
    // Without --year the run must exit non-zero, ask for the year on stderr, and leave no PDF
    // behind.
    p.start(QStringLiteral(BK_BENCHKEEP), {"--data-folder", folder.path(), "--pdf", missing, "service-tax-report",
                                           "--month", "03"});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("ระบุ --year YYYY"));
    EXPECT_FALSE(QFileInfo::exists(missing));

    // With no report named, the output on stdout and stderr combined must name every job report.
    p.start(QStringLiteral(BK_BENCHKEEP), {"--data-folder", folder.path(), "--pdf", missing});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString listing = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    for (const ReportSpec& s : JobReports())
        EXPECT_TRUE(listing.contains(s.documentName)) << s.documentName.toStdString();
}
