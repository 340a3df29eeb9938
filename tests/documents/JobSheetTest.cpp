/*
 * Tests the job sheet of the walk-in job: both layouts against their golden pages, what a
 * pre-printed form leaves out, and that a job without work items gives NoLinesToPrint, both from
 * build() and from the program's command line. The layout is either passed directly as 0 or 1 or
 * chosen by the PRN_JOB setting.
 */
#include "ShopFixture.h"
#include "documents/JobSheetDocument.h"
#include "documents/PartsRequisition.h"
#include "print/PageDump.h"
#include "print/TextMetrics.h"
#include "support/Golden.h"

#include <QProcess>

using namespace documents;
using print::Document;

namespace {
const QString Sheet = QStringLiteral("job-sheet");
QString golden(const QString& name) { return QStringLiteral("tests/documents/golden/%1.txt").arg(name); }
} // namespace

class JobSheetTest : public ShopFixture {};

// PRN_JOB "0" prints the first layout, any other value the second.
TEST_F(JobSheetTest, BothLayoutsMatchTheirGoldenPages)
{
    // Each PRN_JOB value with the layout it must choose and its golden name; '7' shows that any
    // value other than '0' picks the second layout.
    const struct {
        const char* prnJob;
        int layout;
        const char* name;
    } cases[] = {{"0", 0, "Trjob1"}, {"1", 1, "Trjob2"}, {"7", 1, "Trjob2"}};
    // The loop variable `c` hides the fixture's connection of the same name inside this loop body.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prnJob);
        settings(QStringLiteral("PRN_JOB = '%1'").arg(QLatin1String(c.prnJob)));
        const Document d = document(Sheet, WalkInJob);
        // The settings' choice must give the same page as the layout passed directly.
        EXPECT_EQ(print::PageDump(d), print::PageDump(document(Sheet, WalkInJob, c.layout)));
        ExpectMatchesGolden(d, golden(QStringLiteral("jobsheet-%1").arg(QLatin1String(c.name))));
        EXPECT_EQ(print::OverflowingTexts(d).join('\n').toStdString(), "");
        // The two work item names, and the technician's name in brackets, print the same in both
        // layouts.
        EXPECT_EQ(d.texts("line.name"), QStringList({"ถอดล้างมอเตอร์", "เปลี่ยนคาปาซิเตอร์"}));
        EXPECT_EQ(d.texts("signature.technician"), QStringList({"(ช่างเอก)"}));
    }
    // The first on its own half page, the second on the printer's paper.
    EXPECT_DOUBLE_EQ(document(Sheet, WalkInJob, 0).paper.height(), 139.7);
    EXPECT_DOUBLE_EQ(document(Sheet, WalkInJob, 1).paper.height(), 279.4);
}

// A pre-printed form leaves out the captions and lines it carries.
TEST_F(JobSheetTest, APrePrintedFormGetsOnlyWhatItLacks)
{
    settings(QStringLiteral("BLANK = 1"));
    // For each layout, the roles the form must leave out and the roles it must still print; the
    // lists differ per layout, but signature.technician.line stays and signature.orderer.line goes
    // in both.
    const struct {
        int layout;
        QStringList absent, present;
    } cases[] = {{0,
                  {"date.caption", "number.caption", "work.heading", "signature.technician.caption", "head.rule",
                   "signature.orderer.line"},
                  {"job.no", "number.item.caption", "heading.name", "signature.orderer", "signature.technician.line"}},
                 {1,
                  {"date.caption", "number.caption", "customer.caption", "customer.no.caption", "work.heading",
                   "technician.caption", "technician.rule", "work.rule", "signature.orderer.line"},
                  {"technician.name.caption", "customer.name", "signature.orderer", "signature.technician.line"}}};
    for (const auto& c : cases) {
        const Document d = document(Sheet, WalkInJob, c.layout);
        for (const QString& role : c.absent)
            EXPECT_TRUE(d.items(role).isEmpty()) << role.toStdString() << " layout " << c.layout;
        for (const QString& role : c.present)
            EXPECT_FALSE(d.items(role).isEmpty()) << role.toStdString() << " layout " << c.layout;
    }
}

// A job without work items has no sheet: the command line says so, fails
// and writes no file.
TEST_F(JobSheetTest, AJobWithoutWorkItemsPrintsNothing)
{
    // The flat job has no work items, so build() gives NoLinesToPrint.
    EXPECT_EQ(build(Sheet, FlatJob).problem, NoLinesToPrint);
    const QString out = folder.path() + QStringLiteral("sheet.pdf");
    QProcess p;
    p.start(QStringLiteral(BK_BENCHKEEP), {"--data-folder", folder.path(), "--pdf", out, "job-sheet", "--job", FlatJob});
    ASSERT_TRUE(p.waitForFinished(120000));
    // Any nonzero exit code passes here, whereas the intake receipt test expects exactly 1.
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(NoLinesToPrint));
    // The failed run must leave no PDF behind.
    EXPECT_FALSE(QFileInfo::exists(out));
}
