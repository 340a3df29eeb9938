// Every report's printed figures on fixture-boundaries.sql, against figures
// worked out by hand here (each amount rounded once to the satang, sums the
// sums of the amounts shown), never read back from the program.
#include "JobsFixture.h"
#include "documents/DocumentRegistry.h"
#include "print/Exporters.h"
#include "reports/PartsExport.h"
#include "reports/PartsPeriodReports.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRun.h"

using namespace reports;

namespace {

Criteria march2545(const Criteria& more = {})
{
    Criteria c = more;
    c.insert(QStringLiteral("--from"), QStringLiteral("01/03/2545"));
    c.insert(QStringLiteral("--to"), QStringLiteral("31/03/2545"));
    return c;
}

// What a case expects: the texts of each role, in page order.
using Texts = QList<std::pair<const char*, QStringList>>;

struct Shown {
    const char* what;
    Criteria options;
    Texts texts;
};

} // namespace

class ReportFiguresTest : public ::testing::Test {
protected:
    TempDataFolder folder;
    db::Connection c{QStringLiteral("reports-test")};

    void SetUp() override
    {
        RunFixtureScript(c, QStringLiteral("tests/reports/fixture-boundaries.sql"));
        RegisterDocuments();
    }

    void expectPrinted(const char* document, std::initializer_list<Shown> cases)
    {
        for (const Shown& s : cases) {
            SCOPED_TRACE(std::string(document) + ": " + s.what);
            const print::Document d = BuildRegisteredDocument(c, QLatin1String(document), s.options);
            for (const auto& [role, texts] : s.texts)
                EXPECT_EQ(d.texts(QLatin1String(role)), texts) << role;
        }
    }
};

// In March 2545, by intake date, newest first: 107 + 97,786.74499 (.74) +
// 100.00495 (.00) + 9,561.404974999997 (.40) = 107,555.14.
TEST_F(ReportFiguresTest, ProgressReport)
{
    expectPrinted("progress-report",
                  {{"every state", march2545(),
                    {{"job.no", {"AB012000004", "AB012000003", "AB011000002", "AB011000001"}},
                     {"amount", {"107.00", "97,786.74", "100.00", "9,561.40"}},
                     {"total.total", {"107,555.14"}}}},
                   {"finished", march2545({{"--state", "1"}}),
                    {{"amount", {"100.00"}}, {"total.total", {"100"}}}}});
}

TEST_F(ReportFiguresTest, OutstandingReport)
{
    expectPrinted("outstanding-report",
                  {{"finished jobs", {}, {{"job.no", {"AB011000002"}}, {"amount", {"100.00"}}, {"total.total", {"100"}}}}});
}

// By return date: 31/03 is March's (9,561.40 + 97,786.74 = 107,348.14),
// 01/04 April's.
TEST_F(ReportFiguresTest, IncomeReport)
{
    expectPrinted("income-report",
                  {{"by intake", march2545(),
                    {{"amount", {"9,561.40", "100.00", "97,786.74", "107.00"}}, {"total.total", {"107,555.14"}}}},
                   {"by return", march2545({{"--by", "return"}}),
                    {{"job.no", {"AB011000001", "AB012000003"}}, {"total.total", {"107,348.14"}}}},
                   {"by return, april",
                    {{"--from", "01/04/2545"}, {"--to", "30/04/2545"}, {"--by", "return"}},
                    {{"job.no", {"AB012000004"}}, {"total.total", {"107.00"}}}}});
}

// "สมชาย " (with its blank) and "สมชาย" are two customers, on the command
// line too.
TEST_F(ReportFiguresTest, CustomerReport)
{
    expectPrinted("customer-report",
                  {{"all", march2545(),
                    {{"customer.name", {"สมชาย ", "สมชาย", "บริษัท เย็นฉ่ำ จำกัด", "ลูกค้าหน้าร้าน"}},
                     {"total.total", {"107,555.14"}}}},
                   {"the name with a blank", march2545({{"--name", "สมชาย "}}),
                    {{"job.no", {"AB011000001"}}, {"amount", {"9,561.40"}}, {"total.total", {"9,561.4"}}}},
                   {"the name without", march2545({{"--name", "สมชาย"}}),
                    {{"job.no", {"AB011000002"}}, {"total.total", {"100"}}}}});

    // benchkeep --pdf OUT customer-report --from ... --to ... --name "สมชาย "
    documents::RegisterExporters();
    const print::Exporter* exporter = print::FindExporter(QStringLiteral("customer-report"));
    ASSERT_TRUE(exporter);
    QString problem;
    const std::optional<print::Document> d =
        exporter->build({"--from", "01/03/2545", "--to", "31/03/2545", "--name", "สมชาย "}, problem);
    ASSERT_TRUE(d) << problem.toStdString();
    EXPECT_EQ(d->texts(QStringLiteral("job.no")), QStringList("AB011000001"));
}

// Finished and returned jobs: SUM 9,561.40 + 120.00 (120.00495) + 91,389.49
// + 100.00 = 101,170.89; commission 956.14 + 6.00 + 4,569.47 (4,569.47495)
// + 0.00 = 5,531.61.
TEST_F(ReportFiguresTest, TechnicianReport)
{
    expectPrinted("technician-report",
                  {{"all", march2545(),
                    {{"amount", {"9,561.40", "120.00", "91,389.49", "100.00"}},
                     {"commission", {"956.14", "6.00", "4,569.47", "0.00"}},
                     {"total.sum", {"101,170.89"}},
                     {"total.for_maker", {"5,531.61"}}}},
                   {"one", march2545({{"--name", "ช่างบี"}}),
                    {{"job.no", {"AB011000002", "AB012000004"}}, {"total.sum", {"220.00"}}, {"total.for_maker", {"6.00"}}}}});
}

// The two TV jobs: 9,561.40 + 100.00.
TEST_F(ReportFiguresTest, ProductTypeReport)
{
    expectPrinted("product-type-report",
                  {{"all", march2545(), {{"total.total", {"107,555.14"}}}},
                   {"one", march2545({{"--name", "ทีวี"}}),
                    {{"amount", {"9,561.40", "100.00"}}, {"total.total", {"9,661.4"}}}}});
}

// VAT jobs by the month of their return, its last day included: 31/03/2545
// is March's, 01/04/2545 April's, 29/02/2547 February's. The value is the
// total less the VAT as shown: 97,786.74 - 6,397.25 = 91,389.49.
TEST_F(ReportFiguresTest, ServiceTaxReport)
{
    auto month = [](const char* mm, const char* yyyy) {
        return Criteria{{"--month", QLatin1String(mm)}, {"--year", QLatin1String(yyyy)}};
    };
    expectPrinted("service-tax-report",
                  {{"march 2545", month("03", "2545"),
                    {{"job.no", {"AB012000003"}},
                     {"value", {"91,389.49"}},
                     {"vat", {"6,397.25"}},
                     {"total.value", {"91,389.49"}},
                     {"total.vat", {"6,397.25"}},
                     {"grand.total", {"ยอดรวมทั้งสิ้น : 97,786.74 บาท"}}}},
                   {"april 2545", month("04", "2545"),
                    {{"job.no", {"AB012000004"}}, {"total.value", {"100.00"}}, {"total.vat", {"07.00"}}}},
                   {"february 2547", month("02", "2547"),
                    {{"job.no", {"AB012000005"}},
                     {"value", {"1.00"}},
                     {"vat", {"0.07"}},
                     {"grand.total", {"ยอดรวมทั้งสิ้น : 01.07 บาท"}}}},
                   {"march 2547", month("03", "2547"),
                    {{"job.no", {"AB012000006"}}, {"total.value", {"05.00"}}, {"total.vat", {"00.35"}}}}});
}

// February 2545, flat-rate: one document with a line (3 x 33.33495 =
// 100.00485: 100.00) and one without; their discounts 25.00 + 10.00
// (10.00495) = 35.00 both count, leaving 65.00. VAT: 100 + 7.
TEST_F(ReportFiguresTest, PartsIntakeReport)
{
    const Criteria february = {{"--from", "01/02/2545"}, {"--to", "28/02/2545"}};
    Criteria flat = february, vat = february;
    flat.insert(TaxFlag, QStringLiteral("flat"));
    vat.insert(TaxFlag, QStringLiteral("vat"));
    expectPrinted("parts-intake-report-1",
                  {{"flat-rate", flat,
                    {{"doc.no", {"PO013000002"}},
                     {"amount", {"100.00"}},
                     {"doc.net", {"100.00"}},
                     {"summary.before_tax", {"100.00"}},
                     {"summary.doc_discount", {"35.00"}},
                     {"summary.after_discount", {"65.00"}}}},
                   {"vat", vat,
                    {{"doc.no", {"PO014000003"}},
                     {"summary.before_tax", {"100.00"}},
                     {"summary.tax", {"7.00"}},
                     {"summary.net_after_discount", {"107.00"}}}}});
    expectPrinted("parts-intake-summary-1", {{"flat-rate", flat, {{"summary.doc_discount", {"35.00"}}}}});
}

// March 2545. Flat-rate: the job's 20.00 discount stands in the tax column
// of its first line, so the job's total line and "ส่วนลดรวม" agree; its
// service line is 100.00495 (100.00); 120.00 - 20.00 = 100.00.
// VAT: the shop's prices include VAT (its own TYPE_VAT, not the service
// settings'): 91,389.49 holds 5,978.75 (91,389.49 - 91,389.49 / 1.07 =
// 5,978.7517), 60 holds 3.93 (3.9252) and 40 holds 2.62 (2.6168); before
// tax 85,410.74 + 56.07 + 37.38 = 85,504.19, tax 5,978.75 + 3.93 + 2.62 =
// 5,985.30, net 91,489.49.
TEST_F(ReportFiguresTest, PartsUsageReport)
{
    const Criteria flat = march2545({{TaxFlag, "flat"}}), vat = march2545({{TaxFlag, "vat"}});
    for (const char* form : {"parts-usage-report-1", "parts-usage-report-2"})
        expectPrinted(form, {{"flat-rate", flat,
                              {{"amount", {"20.00", "100.00"}},
                               {"line.total", {"20.00", "100.00"}},
                               {"tax", {"20.00", "0.00"}},
                               {"net", {"20.00", "100.00"}},
                               {"doc.tax", {"20.00"}},
                               {"doc.net", {"120.00"}},
                               {"summary.before_tax", {"120.00"}},
                               {"summary.doc_discount", {"20.00"}},
                               {"summary.after_discount", {"100.00"}}}},
                             {"vat", vat,
                              {{"tax", {"5,978.75", "3.93", "2.62"}},
                               {"net", {"91,389.49", "60.00", "40.00"}},
                               {"doc.tax", {"5,978.75", "6.55"}},
                               {"summary.before_tax", {"85,504.19"}},
                               {"summary.tax", {"5,985.30"}},
                               {"summary.net_after_discount", {"91,489.49"}}}}});
    for (const char* form : {"parts-usage-summary-1", "parts-usage-summary-2"})
        expectPrinted(form, {{"flat-rate", flat, {{"doc.tax", {"20.00"}}, {"summary.doc_discount", {"20.00"}}}}});

    // The export: every value quoted, amounts as shown, the job's discount
    // as field 9 (once a job, as the report counts it).
    const auto exported = [this](const Criteria& criteria) {
        const ReportSpec spec = PartsPeriodReport(PartsSource::Usage);
        return PartsExportText(PartsSource::Usage, reports::Run(c, spec, Normalized(spec, criteria)).rows)
            .split(QStringLiteral("\r\n"))
            .mid(4, 3);
    };
    EXPECT_EQ(exported(flat),
              QStringList({R"("AB011000002","15/03/2545","C0001","P001","สายไฟ","1","ม้วน","20","20","20","20","20")",
                           R"("AB011000002","15/03/2545","C0001","0001","ค่าบริการ","1","ครั้ง","100","0","100","0","100")",
                           " "}));
    EXPECT_EQ(exported(vat).first(),
              R"("AB012000003","10/03/2545","C0002","P004","คอมเพรสเซอร์","1","ตัว","91389.49","0","91389.49","5978.75","91389.49")");
}

// Codes beginning with "00", in code order: 100.00 (100.00495) + 40.00.
TEST_F(ReportFiguresTest, ServiceChargeReport)
{
    expectPrinted("service-charge-report",
                  {{"prefix 00", march2545({{"--prefix", "00"}}),
                    {{"code", {"0001", "0002"}}, {"amount", {"100.00", "40.00"}}, {"total.sum", {"140.00"}}}}});
}
