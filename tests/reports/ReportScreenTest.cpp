#include "JobsFixture.h"
#include "common/Clock.h"
#include "common/ThaiDate.h"
#include "print/PageDump.h"
#include "print/PreviewSinks.h"
#include "reports/ReportDocument.h"
#include "reports/ReportWindows.h"
#include "support/FakeDialogs.h"
#include "ui/DateBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace reports;

namespace {
int rowsShown(const ReportScreen& s) { return s.grid() ? s.grid()->model()->rowCount() : 0; }
void click(QButtonGroup* group, int id) { group->button(id)->click(); }
} // namespace

// The behaviour every report window shares, on the fixture: it opens on the
// current month with nothing run; it runs on the process command and again
// when a marked criterion changes, from the moment its spec names; the
// totals bar shows the exact sums; "one" needs an "all" run that found
// rows; a row click says its number; the print command builds the declaration's
// document from the boxes.
class ReportScreenTest : public JobsFixture {
protected:
    FakeDialogs dialogs;
    print::KeepingPreviewSink preview;

    void SetUp() override
    {
        JobsFixture::SetUp();
        SetClock(QDateTime(QDate(2002, 2, 14), QTime(9, 0))); // 14/02/2545
    }
    void TearDown() override { SetClock({}); }

    void setRange(ReportScreen& s, const QString& from, const QString& to)
    {
        s.dateBox("--from")->setDateText(from);
        s.dateBox("--to")->setDateText(to);
    }
};

TEST_F(ReportScreenTest, ItOpensOnTheCurrentMonthAndRunsFromActivationOnAChoice)
{
    TfMaster3 s;
    EXPECT_EQ(s.dateBox("--from")->dateText(), QStringLiteral("01/02/2545"));
    EXPECT_EQ(s.dateBox("--to")->dateText(), QStringLiteral("28/02/2545"));
    s.show();
    // Category "2" words the first date; "ทุกประเภท" is chosen; nothing ran.
    EXPECT_EQ(s.caption("--from")->text(), QStringLiteral("วันที่รับซ่อมตั้งแต่"));
    EXPECT_EQ(s.choice("--state")->checkedId(), 3);
    EXPECT_EQ(rowsShown(s), 0);
    EXPECT_TRUE(s.printButton()->isEnabled());
    EXPECT_EQ(s.processButton()->text(), QStringLiteral("&ประมวลผล"));

    // A state chosen after activation runs at once.
    click(s.choice("--state"), 1);
    EXPECT_EQ(rowsShown(s), 2);
    // A date typed in the first box sets the second to the end of its month
    // (2547 is a leap year) and runs nothing.
    s.dateBox("--from")->setDateText("15/02/2547");
    emit s.dateBox("--from")->editingFinished();
    EXPECT_EQ(s.dateBox("--to")->dateText(), QStringLiteral("29/02/2547"));
    EXPECT_EQ(rowsShown(s), 2);
    s.processButton()->click();
    EXPECT_EQ(rowsShown(s), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('\n').toStdString();

    // A date that is not a date is named, and nothing runs.
    s.dateBox("--to")->setDateText("31/02/2545");
    s.processButton()->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().startsWith(DateWrongMessage));
}

TEST_F(ReportScreenTest, TheTotalsBarShowsTheExactSums)
{
    TfMaster2 s;
    s.show();
    EXPECT_EQ(s.totalLabel("TOTAL")->text(), QStringLiteral("0.00"));
    s.processButton()->click();
    EXPECT_EQ(rowsShown(s), 4);
    EXPECT_EQ(s.totalLabel("TOTAL")->text(), QStringLiteral("321.41"));
    EXPECT_EQ(s.result().sums.value("TOTAL"), 3214100);
    // The other condition runs at once: by return date, February has one job.
    click(s.choice("--by"), 1);
    EXPECT_EQ(rowsShown(s), 1);
    EXPECT_EQ(s.totalLabel("TOTAL")->text(), QStringLiteral("1,000.00"));
}

TEST_F(ReportScreenTest, AMonthReportRunsAgainOnlyAfterTheFirstProcessing)
{
    TsTax_Sv s;
    s.show();
    EXPECT_FALSE(s.printButton()->isEnabled());
    EXPECT_EQ(s.totalLabel("TOTAL")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(s.listBox("--month")->currentText(), QStringLiteral("02"));
    EXPECT_EQ(s.listBox("--year")->currentText(), QStringLiteral("2545"));
    // The year list runs to next year.
    EXPECT_EQ(s.listBox("--year")->itemText(s.listBox("--year")->count() - 1), QStringLiteral("2546"));
    s.listBox("--month")->setCurrentText("03");
    emit s.listBox("--month")->activated(2);
    EXPECT_EQ(rowsShown(s), 0);
    s.processButton()->click();
    EXPECT_TRUE(s.printButton()->isEnabled());
    EXPECT_EQ(rowsShown(s), 2);
    EXPECT_EQ(s.totalLabel("TOTAL")->text(), QStringLiteral("108.43"));
    EXPECT_EQ(s.totalLabel("VALUE")->text(), QStringLiteral("101.33"));
    EXPECT_EQ(s.totalLabel("STAX")->text(), QStringLiteral("07.10")); // 7.01 + 0.09 as listed
    // Now a month typed and left runs at once; a month without VAT jobs shows zeros.
    s.listBox("--month")->lineEdit()->setText("4");
    emit s.listBox("--month")->lineEdit()->editingFinished();
    EXPECT_EQ(rowsShown(s), 1);
    s.listBox("--month")->lineEdit()->setText("02");
    emit s.listBox("--month")->lineEdit()->editingFinished();
    EXPECT_EQ(rowsShown(s), 0);
    EXPECT_EQ(s.totalLabel("TOTAL")->text(), QStringLiteral("00.00"));
}

TEST_F(ReportScreenTest, OneNeedsAnAllRunThatFoundRows)
{
    TfMaster5 s;
    s.show();
    // On a fresh window "one" is refused and "all" stays chosen.
    click(s.pickChoice(), 1);
    EXPECT_EQ(dialogs.shown, QStringList("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้."));
    EXPECT_EQ(s.pickChoice()->checkedId(), 0);
    EXPECT_FALSE(s.pickPanel()->isVisible());

    dialogs.shown.clear();
    s.processButton()->click();
    EXPECT_EQ(rowsShown(s), 4);
    EXPECT_EQ(s.pickList()->count(), 3);
    click(s.pickChoice(), 1);
    EXPECT_TRUE(s.pickPanel()->isVisible());
    EXPECT_EQ(rowsShown(s), 2); // นาย สมชาย ใจดี, the first name
    s.pickList()->setCurrentIndex(2);
    emit s.pickList()->activated(2);
    EXPECT_EQ(rowsShown(s), 1);
    EXPECT_EQ(s.totalLabel("TOTAL")->text(), QStringLiteral("107.11"));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // A click on a row says its number.
    emit s.grid()->clicked(s.grid()->model()->index(0, 2));
    EXPECT_EQ(dialogs.shown, QStringList("หมายเลขใบรับเครื่อง = AB012000003"));

    // An "all" run that finds nothing forbids "one" again.
    dialogs.shown.clear();
    click(s.pickChoice(), 0);
    setRange(s, "01/01/2546", "31/01/2546");
    s.processButton()->click();
    click(s.pickChoice(), 1);
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(s.pickChoice()->checkedId(), 0);
}

TEST_F(ReportScreenTest, PrintBuildsTheDocumentOfTheBoxes)
{
    TfMaster6 s;
    s.show();
    s.processButton()->click();
    click(s.pickChoice(), 1); // ช่างบี
    s.printButton()->click();
    ASSERT_EQ(preview.documents.size(), 1);
    RegisterDocuments();
    const print::Document expected = BuildRegisteredDocument(
        c, "technician-report", {{"--from", "01/02/2545"}, {"--to", "28/02/2545"}, {"--name", "ช่างบี"}});
    EXPECT_EQ(print::PageDump(preview.documents.first()), print::PageDump(expected));
    EXPECT_EQ(preview.documents.first().texts("job.no"), QStringList("AB012000002"));
    EXPECT_EQ(s.totalLabel("FOR_MAKER")->text(), QStringLiteral("10.00"));
    EXPECT_EQ(s.totalLabel("SUM"), nullptr); // printed only

    // Criteria that cannot print say why, and nothing is previewed.
    s.dateBox("--to")->setDateText("31/02/2545");
    s.printButton()->click();
    EXPECT_EQ(preview.documents.size(), 1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().startsWith(DateWrongMessage)) << dialogs.shown.first().toStdString();
}

// Enter runs through the dates (or the month and year) to "ประมวลผล".
TEST_F(ReportScreenTest, EnterMovesThroughTheCriteriaToTheProcessCommand)
{
    TfMaster3 range;
    TsTax_Sv month;
    const struct {
        ReportScreen* screen;
        QList<QWidget*> boxes;
    } cases[] = {{&range, {range.dateBox("--from"), range.dateBox("--to"), range.processButton()}},
                 {&month, {month.listBox("--month"), month.listBox("--year"), month.processButton()}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen->objectName().toStdString());
        c.screen->show();
        QApplication::setActiveWindow(c.screen);
        c.boxes.first()->setFocus();
        for (int i = 1; i < c.boxes.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), c.boxes.at(i)) << i;
        }
        c.screen->hide();
    }
}
