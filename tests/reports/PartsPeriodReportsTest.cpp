#include "CommandLine.h"
#include "JobsFixture.h"
#include "common/Clock.h"
#include "common/CsvWriter.h"
#include "common/Globals.h"
#include "print/PageDump.h"
#include "print/PreviewSinks.h"
#include "print/TextMetrics.h"
#include "reports/PartsExport.h"
#include "reports/PartsPeriodWindow.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRun.h"
#include "support/FakeDialogs.h"
#include "support/Golden.h"
#include "ui/DateBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>

using namespace reports;

namespace {

Criteria february(const char* tax = nullptr)
{
    Criteria c = {{"--from", "01/02/2545"}, {"--to", "28/02/2545"}};
    if (tax)
        c.insert(TaxFlag, QLatin1String(tax));
    return c;
}

Result run(const db::Connection& c, PartsSource source, const Criteria& criteria)
{
    const ReportSpec spec = PartsPeriodReport(source);
    const Criteria n = Normalized(spec, criteria);
    EXPECT_EQ(CheckCriteria(spec, n).toStdString(), "");
    return Run(c, spec, n);
}

QStringList docNumbers(const QList<print::Row>& rows)
{
    QStringList list;
    for (const print::Row& r : rows)
        list << r.value(QStringLiteral("DOC_NO")).toString();
    return list;
}

} // namespace

class PartsPeriodReportsTest : public PartsFixture {
protected:
    FakeDialogs dialogs;
    print::KeepingPreviewSink preview;

    void SetUp() override
    {
        PartsFixture::SetUp();
        SetClock(QDateTime(QDate(2002, 2, 14), QTime(9, 30)));
    }
    void TearDown() override { SetClock({}); }
};

// The lines of each source and tax system, in document and line order, and
// their exact sums (1/10000 baht): the whole-document discount counts once
// per document; the usage tax comes from the line's SUM and its own rate,
// VAT on top or inside by the shop's TYPE_VAT (the service settings' other
// value is not the report's).
TEST_F(PartsPeriodReportsTest, RowsAndSumsOfBothSourcesAndTaxSystems)
{
    const struct {
        const char* what;
        PartsSource source;
        Criteria criteria;
        const char* typeVat;
        QStringList rows;
        QHash<QString, qint64> sums;
        const char* change = nullptr; // run first; it stays for the cases after
    } cases[] = {
        // 31/01 and 01/03 lie outside February; its first and last days inside.
        {"intake flat", PartsSource::Intake, february("flat"), "0", {"PO013000002", "PO013000002", "PO013000003"},
         {{"QTY", 150000}, {"AMOUNT", 1750000}, {"LINE_TOTAL", 1690000}, {"TAX", 0}, {"NET", 1690000},
          {"BEFORE_TAX", 1690000}, {"DOC_DISCOUNT", 150000}, {"AFTER_DISCOUNT", 1540000}}},
        {"intake vat", PartsSource::Intake, february("vat"), "0", {"PO014000004", "PO014000004"},
         {{"AMOUNT", 21000000}, {"LINE_TOTAL", 20000000}, {"TAX", 1400000}, {"NET", 21400000}, {"BEFORE_TAX", 20000000},
          {"DOC_DISCOUNT", 0}, {"NET_AFTER_DISCOUNT", 21400000}}},
        // A range across the year end.
        {"intake across the year", PartsSource::Intake, {{"--from", "15/12/2544"}, {"--to", "31/01/2545"}, {"--tax", "flat"}},
         "0", {"PO013000001"}, {{"NET", 100000}, {"DOC_DISCOUNT", 10000}}},
        // "เป็นเงิน" is QTY x P_PERU, "รวม" the line's SUM; the job's 20 baht
        // once, in the tax column of a flat-rate job.
        {"usage flat", PartsSource::Usage, february("flat"), "0", {"AB011000011", "AB011000011", "AB011000012"},
         {{"AMOUNT", 4700000}, {"LINE_TOTAL", 4400000}, {"TAX", 200000}, {"NET", 4400000}, {"BEFORE_TAX", 4400000},
          {"DOC_DISCOUNT", 200000}, {"AFTER_DISCOUNT", 4200000}}},
        // VAT on top, 7% of the part only (the labour line is at 0%); the
        // header's discount is no VAT job's.
        {"usage vat added", PartsSource::Usage, february("vat"), "0", {"AB012000013", "AB012000013"},
         {{"AMOUNT", 29000000}, {"LINE_TOTAL", 29000000}, {"TAX", 1750000}, {"NET", 30750000}, {"BEFORE_TAX", 29000000},
          {"DOC_DISCOUNT", 0}, {"NET_AFTER_DISCOUNT", 30750000}}},
        // VAT inside the prices: taken out of the amount (2,500 holds 163.5514:
        // 163.55 and 2,336.45 as shown).
        {"usage vat included", PartsSource::Usage, february("vat"), "1", {"AB012000013", "AB012000013"},
         {{"TAX", 1635500}, {"NET", 29000000}, {"BEFORE_TAX", 27364500}, {"NET_AFTER_DISCOUNT", 29000000}}},
        // The first VAT job without a discount, a later one with: still none.
        {"usage vat, a later job's discount", PartsSource::Usage,
         {{"--from", "01/02/2545"}, {"--to", "01/03/2545"}, {"--tax", "vat"}}, "0",
         {"AB012000013", "AB012000013", "AB012000014"},
         {{"TAX", 3500000}, {"DOC_DISCOUNT", 0}, {"NET_AFTER_DISCOUNT", 57500000}},
         "update service set DISCOUNT = case SERV_NO when 'AB012000014' then 50 else 0 end"
         " where SERV_NO in ('AB012000013', 'AB012000014')"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const QString typeVat = QLatin1String(t.typeVat);
        db::Exec(c, QStringLiteral("update shopsys set TYPE_VAT = :t"), {{":t", typeVat}});
        db::Exec(c, QStringLiteral("update sevrsys set TYPE_VAT = :t"),
                 {{":t", typeVat == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0")}});
        if (t.change)
            db::Exec(c, QLatin1String(t.change));
        const Result r = run(c, t.source, t.criteria);
        EXPECT_EQ(docNumbers(r.rows), t.rows);
        for (auto it = t.sums.begin(); it != t.sums.end(); ++it)
            EXPECT_EQ(r.sums.value(it.key()), it.value()) << it.key().toStdString();
        // Running again gives the same.
        EXPECT_EQ(run(c, t.source, t.criteria).sums, r.sums);
    }
}

// Each printed form through the registry: intake under the shop's own tax
// system (flat-rate here), usage under VAT.
TEST_F(PartsPeriodReportsTest, EveryFormMatchesItsGoldenPages)
{
    RegisterDocuments();
    for (PartsSource source : {PartsSource::Intake, PartsSource::Usage}) {
        for (PartsForm form : AllPartsForms) {
            const QString name = PartsFormDocument(source, form);
            SCOPED_TRACE(name.toStdString());
            const print::Document document =
                BuildRegisteredDocument(c, name, february(source == PartsSource::Usage ? "vat" : nullptr));
            ExpectMatchesGolden(document, QStringLiteral("tests/reports/golden/%1.txt").arg(name));
            EXPECT_EQ(print::OverflowingTexts(document).join('\n').toStdString(), "");
        }
    }
    const print::Document intake = BuildRegisteredDocument(c, "parts-intake-report-1", february());
    EXPECT_EQ(intake.texts("title"), QStringList("รายการซื้อ-นำเข้า"));
    EXPECT_EQ(intake.texts("print.date"), QStringList("14/02/2545 09:30"));
    // A total line per document; the discount pair under flat-rate.
    EXPECT_EQ(intake.texts("doc.net"), QStringList({"154.00", "15.00"}));
    EXPECT_EQ(intake.texts("summary.doc_discount"), QStringList("15.00"));
    EXPECT_EQ(intake.texts("summary.after_discount"), QStringList("154.00"));
    EXPECT_TRUE(intake.texts("summary.tax").isEmpty());
}

// The window: the tax system is the shop's and cannot be changed; the
// report commands and Export show only after a run that found lines; the
// totals bar shows the pair of the system and equals the grid's sums.
TEST_F(PartsPeriodReportsTest, TheWindowFollowsTheShopsTaxSystemAndItsLastRun)
{
    const struct {
        const char* haveVat;
        int chosen;
        QStringList shown, hidden;
        QStringList texts; // field, text
    } cases[] = {
        {"0", 0, {"BEFORE_TAX", "DOC_DISCOUNT", "AFTER_DISCOUNT"}, {"TAX", "NET_AFTER_DISCOUNT"},
         {"BEFORE_TAX", "440.00", "DOC_DISCOUNT", "20.00", "AFTER_DISCOUNT", "420.00"}},
        {"1", 1, {"BEFORE_TAX", "TAX", "NET_AFTER_DISCOUNT"}, {"DOC_DISCOUNT", "AFTER_DISCOUNT"},
         {"BEFORE_TAX", "2,900.00", "TAX", "175.00", "NET_AFTER_DISCOUNT", "3,075.00"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.haveVat);
        db::Exec(c, QStringLiteral("update shopsys set HAVE_VAT = :h"), {{":h", QLatin1String(t.haveVat)}});
        Trpart_service s;
        s.show();
        EXPECT_EQ(s.windowTitle(), QStringLiteral("รายการใช้งานอะไหล่"));
        EXPECT_EQ(s.choice(TaxFlag)->checkedId(), t.chosen);
        EXPECT_FALSE(s.choice(TaxFlag)->button(1 - t.chosen)->isEnabled());
        EXPECT_FALSE(s.printButton()->isVisible());
        // Both dates open on today.
        EXPECT_EQ(s.dateBox("--from")->dateText(), QStringLiteral("14/02/2545"));
        EXPECT_EQ(s.dateBox("--to")->dateText(), QStringLiteral("14/02/2545"));
        s.dateBox("--from")->setDateText("01/02/2545");
        s.dateBox("--to")->setDateText("28/02/2545");
        s.processButton()->click();
        ASSERT_FALSE(s.result().rows.isEmpty());
        EXPECT_EQ(s.grid()->model()->rowCount(), s.result().rows.size());
        for (const char* name : {"print", "parts-usage-summary-1", "parts-usage-report-2", "parts-usage-summary-2", "export"})
            EXPECT_TRUE(s.findChild<QPushButton*>(QLatin1String(name))->isVisible()) << name;
        for (const QString& f : t.shown)
            EXPECT_TRUE(s.totalLabel(f)->isVisible()) << f.toStdString();
        for (const QString& f : t.hidden)
            EXPECT_FALSE(s.totalLabel(f)->isVisible()) << f.toStdString();
        for (int i = 0; i + 1 < t.texts.size(); i += 2)
            EXPECT_EQ(s.totalLabel(t.texts.at(i))->text(), t.texts.at(i + 1)) << t.texts.at(i).toStdString();

        // The second form prints the same criteria through the registry.
        s.findChild<QPushButton*>("parts-usage-report-2")->click();
        ASSERT_FALSE(preview.documents.isEmpty());
        EXPECT_FALSE(preview.documents.last().texts("party").isEmpty());

        s.dateBox("--from")->setDateText("01/01/2546");
        s.dateBox("--to")->setDateText("31/01/2546");
        s.processButton()->click();
        EXPECT_FALSE(s.printButton()->isVisible());
        EXPECT_FALSE(s.findChild<QPushButton*>("export")->isVisible());
    }
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('\n').toStdString();
}

// Export: the save dialog proposes the data folder's Report_Use.csv; the
// file holds the banner, the titles and one record a line, with the item
// names a spreadsheet trips over quoted and neutralised; the message names
// the file. A character the code page lacks is named in a warning.
TEST_F(PartsPeriodReportsTest, ExportWritesTheLinesWhereTheClerkChose)
{
    db::Exec(c, QStringLiteral("update service1 set DESCRIP = 'ค่าบริการ ✓' where SPR_NO = '0001'"));
    Trpart_service s;
    s.show();
    s.dateBox("--from")->setDateText("01/02/2545");
    s.dateBox("--to")->setDateText("28/02/2545");
    s.processButton()->click();
    ASSERT_EQ(s.result().rows.size(), 3);

    // Cancelled: nothing written, nothing said.
    s.findChild<QPushButton*>("export")->click();
    EXPECT_EQ(dialogs.proposedFiles, QStringList(DataFolder + "Report_Use.csv"));
    EXPECT_FALSE(QFileInfo::exists(DataFolder + "Report_Use.csv"));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    const QString path = folder.path() + QStringLiteral("usage.csv");
    dialogs.savePaths.enqueue(path);
    s.findChild<QPushButton*>("export")->click();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown.at(0).contains("✓")) << dialogs.shown.at(0).toStdString();
    EXPECT_EQ(dialogs.shown.at(1), ExportDoneMessage(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString expected = QStringLiteral(
        "<Norva BENCHKEEP 7.0>\r\nReport_Use ..\r\n\r\n"
        "ใบสำคัญ , วันที่ , รหัสลูกค้า , รหัสสินค้าค้า , ชื่อสินค้า , จำนวน , หน่วยนับ , เป็นเงิน , ลด % , รวม , มูลค่าภาษี , รวมสุทธิ \r\n"
        "\"AB011000011\",\"01/02/2545\",\"C0001\",\"P001\",\"สายไฟ\",\"2\",\"ม้วน\",\"120\",\"20\",\"120\",\"20\",\"120\"\r\n"
        "\"AB011000011\",\"01/02/2545\",\"C0001\",\"0001\",\"ค่าบริการ ?\",\"1\",\"ครั้ง\",\"300\",\"0\",\"270\",\"0\",\"270\"\r\n"
        "\"AB011000012\",\"28/02/2545\",\"C0002\",\"P003\",\"'-ส่วนลดพิเศษ\",\"1\",\"ชิ้น\",\"50\",\"0\",\"50\",\"0\",\"50\"\r\n"
        " \r\n \r\n");
    EXPECT_EQ(file.readAll(), csv::ToCp874(expected).bytes);

    // The purchases' file: no title line; a comma, a quote and a formula kept in their cells.
    const QString intake = PartsExportText(PartsSource::Intake, run(c, PartsSource::Intake, february("flat")).rows);
    EXPECT_TRUE(intake.startsWith("<Norva BENCHKEEP 7.0>\r\nReport_Buy ..\r\n\r\n\"PO013000002\""));
    EXPECT_TRUE(intake.contains(",\"สายไฟ, 2 เมตร\",\"2\","));
    EXPECT_TRUE(intake.contains(",\"ฟิวส์ \"\"10A\"\"\",\"3\",\"ตัว\",\"60\",\"10\",\"54\",\"0\",\"54\"\r\n"));
    EXPECT_TRUE(intake.contains(",\"'=ตัวต้านทาน\","));
}

// benchkeep --pdf OUT parts-usage-summary-2 --from ... --to ... --tax vat
TEST_F(PartsPeriodReportsTest, TheCommandLinePrintsTheForms)
{
    const QString out = folder.path() + QStringLiteral("usage.pdf");
    const PdfCommandRun run = RunPdfCommand(
        folder.path(), {out, "parts-usage-summary-2", "--from", "01/02/2545", "--to", "28/02/2545", "--tax", "vat"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_GT(QFileInfo(out).size(), 0);
    ExpectListedByTheCommandLine(folder.path(), PartsPeriodDocuments());
}
