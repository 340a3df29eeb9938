/*
 * Tests the reorder, appointment and service-charge reports at three levels: the rows of
 * reports::Run, the printed documents, and the command line and windows that produce them. The
 * fixture loads fixture-stock.sql into a fresh data folder and fixes the clock on 14/03/2002,
 * which the reports write in Buddhist-era years as 14/03/2545. Row tests pass criteria through
 * Normalized and CheckCriteria first, the way the reports themselves receive them. Printed
 * documents are compared with golden text pages. Window tests click buttons and read what
 * KeepingPreviewSink caught, while FakeDialogs records any message a window tried to show.
 */
#include "CommandLine.h"
#include "JobsFixture.h"
#include "common/Clock.h"
#include "data/Database.h"
#include "print/PageDump.h"
#include "print/PreviewSinks.h"
#include "print/TextMetrics.h"
#include "reports/AppointmentAndStockReportWindows.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRun.h"
#include "support/FakeDialogs.h"
#include "support/Golden.h"
#include "support/SourceTree.h"
#include "support/TempDataFolder.h"
#include "ui/DateBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace reports;

namespace {
// Golden pages are stored by report name under the source tree.
QString golden(const QString& name) { return QStringLiteral("tests/reports/golden/%1.txt").arg(name); }
const Criteria March = {{"--from", "01/03/2545"}, {"--to", "31/03/2545"}};
// Takes the criteria by value, so the shared March set is never changed by the cases that extend
// it.
Criteria with(Criteria c, const QString& flag, const QString& value)
{
    c.insert(flag, value);
    return c;
}
} // namespace

// The parts, movements and appointments of fixture-stock.sql in a fresh
// data folder (on the engine of the run), the clock on 14/03/2545.
class AppointmentAndStockReportsTest : public ::testing::Test {
protected:
    TempDataFolder folder;
    db::Connection c{QStringLiteral("stock-reports-test")};
    FakeDialogs dialogs;

    // The script is run one line at a time, skipping blank lines and lines starting with "--".
    // Because of this, each statement in fixture-stock.sql must fit on a single line.
    // RegisterDocuments makes the reports available to BuildRegisteredDocument by name.
    void SetUp() override
    {
        SetClock(QDateTime(QDate(2002, 3, 14), QTime(9, 0))); // 14/03/2545
        QFile script(SourceFile(QStringLiteral("tests/reports/fixture-stock.sql")));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
            const QString statement = line.trimmed();
            if (!statement.isEmpty() && !statement.startsWith(QLatin1String("--")))
                db::Exec(c, statement);
        }
        RegisterDocuments();
    }
    // An empty QDateTime resets the clock, so later tests do not see the fixed date.
    void TearDown() override { SetClock({}); }

    // The `field` of each row of the report's run.
    QStringList column(const ReportSpec& spec, const Criteria& criteria, const QString& field)
    {
        // Defaults are filled in before the check. Comparing the message as a std::string makes
        // any complaint from CheckCriteria appear in the failure output.
        const Criteria chosen = Normalized(spec, criteria);
        EXPECT_EQ(CheckCriteria(spec, chosen).toStdString(), "");
        QStringList values;
        for (const print::Row& row : reports::Run(c, spec, chosen).rows)
            values << row.value(field).toString().trimmed();
        return values;
    }

    print::Document document(const QString& name, const Criteria& criteria) { return BuildRegisteredDocument(c, name, criteria); }
};

// Quantity on hand = base + bought (posted 4) - sold (posted 3) - used
// (posted 1), for every part whatever it keeps in stock; listed only when
// strictly below the reorder quantity.
TEST_F(AppointmentAndStockReportsTest, ReorderListsThePartsBelowTheirReorderQuantity)
{
    // Default order is by code. Ordering by name swaps A100 and A300.
    const ReportSpec spec = ReorderReport();
    EXPECT_EQ(column(spec, {}, "PRO_NO"), QStringList({"01001", "A100", "A300", "B500"}));
    EXPECT_EQ(column(spec, {{"--order", "code"}}, "ON_HAND"), QStringList({"0", "1", "0", "1"}));
    EXPECT_EQ(column(spec, {{"--order", "name"}}, "PRO_NO"), QStringList({"01001", "A300", "A100", "B500"}));

    // One more used on a posted line brings A200 (3 on hand, reorder 3)
    // below; the charge 01002 with reorder 0 never shows.
    db::Exec(c, "insert into service1 (SERV_NO, SPR_NO, QTY, STK_POST) values ('AB011000106', 'A200', 0.5, 1)");
    EXPECT_EQ(column(spec, {}, "PRO_NO"), QStringList({"01001", "A100", "A200", "A300", "B500"}));
}

TEST_F(AppointmentAndStockReportsTest, AppointmentsByRangeStateAndOrder)
{
    // Leaving out the state gives the same rows as in-service, and leaving out the order sorts by
    // customer. The "in service, by customer" case below depends on both defaults.
    const ReportSpec spec = AppointmentReport();
    const Criteria acrossTheYear = {{"--from", "15/12/2544"}, {"--to", "31/03/2545"}, {"--state", "all"}};
    const struct {
        Criteria criteria;
        QStringList jobs;
    } cases[] = {
        // The range's end date is in, the day after and blank dates are not.
        {with(March, "--state", "all"), {"AB011000101", "AB011000103", "AB011000105"}},
        {with(March, "--state", "in-service"), {"AB011000101", "AB011000105"}},
        {March, {"AB011000101", "AB011000105"}}, // in service, by customer
        {with(March, "--state", "finished"), {}},
        {with(March, "--state", "returned"), {"AB011000103"}},
        {{{"--from", "01/04/2545"}, {"--to", "30/04/2545"}, {"--state", "finished"}}, {"AB011000102"}},
        // Orders: dates by year, month and day across the year's end.
        {acrossTheYear, {"AB011000101", "AB011000103", "AB011000105", "AB011000106"}},
        {with(acrossTheYear, "--order", "appointment"), {"AB011000106", "AB011000105", "AB011000103", "AB011000101"}},
        {with(acrossTheYear, "--order", "job"), {"AB011000101", "AB011000103", "AB011000105", "AB011000106"}},
        {with(acrossTheYear, "--order", "service-date"), {"AB011000106", "AB011000105", "AB011000101", "AB011000103"}},
    };
    for (const auto& t : cases) {
        // The criteria values are joined so the trace names the failing case.
        SCOPED_TRACE(QStringList(t.criteria.values()).join(' ').toStdString());
        EXPECT_EQ(column(spec, t.criteria, "SERV_NO"), t.jobs);
    }
}

TEST_F(AppointmentAndStockReportsTest, ServiceChargesOfAPrefixInCodeOrder)
{
    const ReportSpec spec = ServiceChargeReport();
    // Only codes starting with the chosen prefix are listed, in code order, so both 01001 lines
    // come before 01002.
    EXPECT_EQ(column(spec, with(March, "--prefix", "01"), "SPR_NO"), QStringList({"01001", "01001", "01002"}));
    EXPECT_EQ(column(spec, with(March, "--prefix", "01"), "SERV_NO"),
              QStringList({"AB011000101", "AB011000102", "AB011000101"}));
    EXPECT_EQ(column(spec, March, "SPR_NO"), QStringList({"00001"})); // "00" unless chosen
    EXPECT_EQ(column(spec, with(March, "--prefix", "09"), "SPR_NO"), QStringList());
    // This sum prints as 470.75 in the document built below, which places it four decimal places
    // down.
    EXPECT_EQ(reports::Run(c, spec, Normalized(spec, with(March, "--prefix", "01"))).sums.value("SUM"), 4707500);
    // A prefix of "10" is rejected: CheckCriteria returns a non-empty message for it.
    EXPECT_NE(CheckCriteria(spec, Normalized(spec, with(March, "--prefix", "10"))), QString());
}

TEST_F(AppointmentAndStockReportsTest, PrintedListsMatchTheirGoldenPages)
{
    const struct {
        const char* name;
        Criteria criteria;
        const char* title;
    } cases[] = {
        {"reorder-report", {{"--order", "name"}}, "รายงานอะไหล่ถึงจุดสั่งซื้อ"},
        {"appointment-report", {{"--from", "15/12/2544"}, {"--to", "31/03/2545"}, {"--state", "all"}, {"--order", "appointment"}},
         "รายงานสถานะการนัด"},
        {"service-charge-report", with(March, "--prefix", "01"), "รายงานค่าตรวจซ่อม / บริการ"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const print::Document d = document(QLatin1String(t.name), t.criteria);
        ExpectPrintedAsGolden(d, golden(QLatin1String(t.name)), t.title);
    }
    // Rows are numbered 1 to 3 on the page, and the total prints the same sum that the run gave in
    // its sums.
    const print::Document charges = document("service-charge-report", with(March, "--prefix", "01"));
    EXPECT_EQ(charges.texts("row.no"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(charges.texts("total.sum"), QStringList("470.75"));
}

// The title follows the state; nothing short prints the headings alone.
TEST_F(AppointmentAndStockReportsTest, TitlesByStateAndAnEmptyList)
{
    const struct {
        const char* state;
        const char* title;
    } cases[] = {{"in-service", "รายงานสถานะการนัดกลุ่มที่อยู่ระหว่างบริการ"},
                 {"finished", "รายงานสถานะการนัดกลุ่มที่ให้บริการเสร็จแล้ว"},
                 {"returned", "รายงานสถานะการนัดกลุ่มที่ส่งคืนให้ลูกค้าแล้ว"}};
    for (const auto& t : cases)
        EXPECT_EQ(document("appointment-report", with(March, "--state", t.state)).texts("title"),
                  QStringList(QString::fromUtf8(t.title)));

    // With every reorder quantity at 0, no part is strictly below its quantity. The report must
    // still give one page that carries the column headings.
    db::Exec(c, "update part set PRO_RORDER = 0");
    const print::Document empty = document("reorder-report", {});
    ASSERT_EQ(empty.pages.size(), 1);
    EXPECT_TRUE(empty.texts("part.no").isEmpty());
    EXPECT_EQ(empty.texts("on.hand.heading"), QStringList("จำนวนที่มี"));
}

TEST_F(AppointmentAndStockReportsTest, TheCommandLinePrintsEachReport)
{
    const struct {
        QStringList args;
        bool ok;
    } cases[] = {
        {{"reorder-report", "--order", "name"}, true},
        {{"appointment-report", "--from", "01/03/2545", "--to", "31/03/2545", "--state", "returned", "--order", "job"}, true},
        {{"service-charge-report", "--from", "01/03/2545", "--to", "31/03/2545", "--prefix", "01"}, true},
        {{"reorder-report", "--order", "price"}, false},
    };
    // Each run writes its own outN.pdf, so a file left by an earlier case cannot satisfy the size
    // check. The "price" order must fail with a non-zero exit code and no file; QFileInfo reports
    // size 0 for a file that does not exist.
    int n = 0;
    for (const auto& t : cases) {
        const QString out = folder.path() + QStringLiteral("out%1.pdf").arg(++n);
        const PdfCommandRun run = RunPdfCommand(folder.path(), QStringList{out} + t.args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode == 0, t.ok) << t.args.join(' ').toStdString() << run.output.toStdString();
        EXPECT_EQ(QFileInfo(out).size() > 0, t.ok) << t.args.join(' ').toStdString();
    }
    // The command line must also list every report of this group.
    ExpectListedByTheCommandLine(folder.path(), AppointmentAndStockReports());
}

// Trep_service: no grid and no process command; the range opens on the
// month; a first date moves the second to its month's end; the prefix is
// "00" on every activation; "รายงาน" previews the chosen prefix.
TEST_F(AppointmentAndStockReportsTest, TheServiceChargeWindow)
{
    // A second subwindow lets the test move activation away and back, which is what resets the
    // prefix choice.
    print::KeepingPreviewSink preview;
    QMdiArea area;
    auto* s = new Trep_service;
    QMdiSubWindow* frame = area.addSubWindow(s);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    frame->show();
    other->show();
    area.setActiveSubWindow(frame);
    EXPECT_EQ(s->grid(), nullptr);
    EXPECT_FALSE(s->processButton()->isVisibleTo(s));
    EXPECT_EQ(s->dateBox("--from")->dateText(), QStringLiteral("01/03/2545"));
    EXPECT_EQ(s->dateBox("--to")->dateText(), QStringLiteral("31/03/2545"));
    EXPECT_EQ(s->choice("--prefix")->checkedId(), 0);

    // 2547 is 2004, a leap year, so a first date in February 2547 moves the second to 29/02/2547.
    s->dateBox("--from")->setDateText("10/02/2547");
    emit s->dateBox("--from")->editingFinished();
    EXPECT_EQ(s->dateBox("--to")->dateText(), QStringLiteral("29/02/2547"));

    // Choosing button 1 and then reactivating the window brings the prefix back to 0.
    s->choice("--prefix")->button(1)->click();
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(frame);
    EXPECT_EQ(s->choice("--prefix")->checkedId(), 0);

    // Button 1 previews the same three codes that the "01" prefix gives in the run above.
    s->choice("--prefix")->button(1)->click();
    s->dateBox("--from")->setDateText("01/03/2545");
    s->dateBox("--to")->setDateText("31/03/2545");
    s->printButton()->click();
    ASSERT_EQ(preview.documents.size(), 1);
    EXPECT_EQ(preview.documents.first().texts("code"), QStringList({"01001", "01001", "01002"}));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('\n').toStdString();
}

// Trep_appointment lists nothing until it processes, then on every click
// of either choice and on a finished date; it prints the boxes' criteria.
TEST_F(AppointmentAndStockReportsTest, TheAppointmentWindow)
{
    print::KeepingPreviewSink preview;
    // The window starts with an empty grid and fills it only after processing.
    Trep_appointment s;
    s.show();
    // Its three groups of criteria stand in two rows, so the window fits
    // inside the main window of a 1024-pixel screen.
    EXPECT_LE(s.sizeHint().width(), 1000);
    auto rows = [&] { return s.grid()->model()->rowCount(); };
    EXPECT_EQ(s.choice("--state")->checkedId(), 0);
    EXPECT_EQ(s.choice("--order")->checkedId(), 0);
    EXPECT_EQ(rows(), 0);
    s.processButton()->click();
    // Two rows match the March in-service list checked above. After button 3 there are three rows,
    // the same count as the March "all" case. Extending the range to 30/04/2545 adds the April
    // job, giving four rows.
    EXPECT_EQ(rows(), 2);
    s.choice("--state")->button(3)->click();
    EXPECT_EQ(rows(), 3);
    s.dateBox("--to")->setDateText("30/04/2545");
    emit s.dateBox("--to")->editingFinished();
    EXPECT_EQ(rows(), 4);
    s.choice("--order")->button(2)->click();
    EXPECT_EQ(s.grid()->model()->index(0, 0).data().toString(), QStringLiteral("AB011000101"));

    s.printButton()->click();
    ASSERT_EQ(preview.documents.size(), 1);
    // The print covers all four rows the grid holds, and it carries the general title.
    EXPECT_EQ(preview.documents.first().texts("job.no").size(), 4);
    EXPECT_EQ(preview.documents.first().texts("title"), QStringList("รายงานสถานะการนัด"));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('\n').toStdString();
}

// TPoint: the sort choice and "&รายงาน", which previews the short parts.
TEST_F(AppointmentAndStockReportsTest, TheReorderWindow)
{
    // The reorder window has no grid and no process button.
    print::KeepingPreviewSink preview;
    TPoint s;
    s.show();
    EXPECT_EQ(s.grid(), nullptr);
    EXPECT_FALSE(s.processButton()->isVisibleTo(&s));
    EXPECT_EQ(s.printButton()->text(), QStringLiteral("&รายงาน"));
    EXPECT_EQ(s.choice("--order")->checkedId(), 0);
    // Order button 1 gives the same name order that ReorderReport gives for "--order name".
    s.choice("--order")->button(1)->click();
    s.printButton()->click();
    ASSERT_EQ(preview.documents.size(), 1);
    EXPECT_EQ(preview.documents.first().texts("part.no"), QStringList({"01001", "A300", "A100", "B500"}));
}
