/*
 * Drives the TCustLBL window through child widgets found by object name. FakeDialogs records each
 * message shown, and KeepingPreviewSink keeps each printed document. A test adds customers and
 * opens the window. It then sets a mode, a range or a search text, builds with Enter, a button or
 * a grid click, and checks the title, the grid, the result read so far, the messages and the
 * documents. Prefix modes search from the end box alone, while code mode takes a range either way
 * round.
 */
#include "LabelsFixture.h"
#include "labels/TCustLBL.h"
#include "print/PreviewSinks.h"
#include "ui/LocatePages.h"
#include "support/FakeDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using labels::Mode;

class CustomerLabelWindow : public ::testing::Test {
protected:
    // Called after a test adds its customers, so the code list the grid starts with already holds
    // them.
    void open()
    {
        window = std::make_unique<TCustLBL>();
        window->show();
    }
    // Finds a child by object name; a missing name gives a null pointer.
    template <typename T> T* child(const char* name) { return window->findChild<T*>(QString::fromLatin1(name)); }
    void click(const char* button) { child<QPushButton>(button)->click(); }
    QLineEdit* startBox() { return child<QLineEdit>("startBox"); }
    QLineEdit* endBox() { return child<QLineEdit>("endBox"); }
    void pressEnterInEndBox() { QTest::keyClick(endBox(), Qt::Key_Return); }
    // Counts the rows the grid's model holds now, which for a paged result is only what has been
    // fetched so far.
    int gridRows() { return child<QTableView>("grid")->model()->rowCount(); }
    // The codes of the result read so far.
    QStringList resultCodes()
    {
        QStringList codes;
        for (int row = 0; row < window->result().rowCount(); ++row)
            codes << window->result().record(row).value(QStringLiteral("CUST_NO")).toString();
        return codes;
    }

    TempDataFolder folder;
    FakeDialogs dialogs;
    print::KeepingPreviewSink preview;
    // Declared last so it is destroyed first, before the preview sink, the fake dialogs and the
    // data folder.
    std::unique_ptr<TCustLBL> window;
};

TEST_F(CustomerLabelWindow, OpensOnTheCodeListAndRefusesToPrintBeforeABuild)
{
    AddCustomers(NumberedCustomers(3));
    open();
    EXPECT_EQ(window->windowTitle(), "รายงานลูกค้า  ");
    EXPECT_EQ(window->mode(), Mode::Code);
    EXPECT_TRUE(child<QRadioButton>("modeCode")->isChecked());
    EXPECT_TRUE(startBox()->isEnabled());
    EXPECT_EQ(child<QPushButton>("endButton")->text(), "สิ้นสุด");
    EXPECT_EQ(gridRows(), 3);
    EXPECT_FALSE(window->gridShowsResult());

    // With no build yet, each print button shows one message and prints nothing.
    click("printLabelsButton");
    click("printListButton");
    EXPECT_EQ(dialogs.shown, QStringList({"ไม่พบข้อมูล", "ไม่พบข้อมูล"}));
    EXPECT_TRUE(preview.documents.isEmpty());
}

TEST_F(CustomerLabelWindow, CodeRangeBuildsAndPrintsBothDocuments)
{
    AddCustomers(NumberedCustomers(20));
    open();
    // The reversed range from 00015 down to 00003 picks 13 codes, and pressing Enter in the end
    // box builds it.
    startBox()->setText("00015");
    endBox()->setText("00003");
    pressEnterInEndBox();
    EXPECT_EQ(window->windowTitle(), "รายงานลูกค้า  แสดงเฉพาะข้อมูลที่เลือก");
    EXPECT_EQ(window->result().rowCount(), 13);
    EXPECT_TRUE(window->gridShowsResult());
    EXPECT_EQ(gridRows(), 13);

    click("printLabelsButton");
    click("printListButton");
    // The labels take 2 pages at twelve a page, and the list, which starts from customer 3, takes
    // 2 pages at nine a page.
    ASSERT_EQ(preview.documents.size(), 2);
    EXPECT_EQ(preview.documents.at(0).texts("customer.name").size(), 13);
    EXPECT_EQ(preview.documents.at(0).pageCount(), 2);
    EXPECT_EQ(preview.documents.at(1).texts("customer.name").first(), "ลูกค้า 3");
    EXPECT_EQ(preview.documents.at(1).pageCount(), 2);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CustomerLabelWindow, PrefixModesSearchFromTheEndBoxOnly)
{
    AddCustomers({{"00001", "สมชาย ใจดี"}, {"00002", "สมศรี รักดี"}, {"00003", "วิชัย ศรีสุข"}});
    open();
    // Name mode disables the start box and button and relabels the end button for searching.
    child<QRadioButton>("modeName")->click();
    EXPECT_EQ(window->mode(), Mode::Name);
    EXPECT_EQ(window->windowTitle(), "รายงานลูกค้า  แสดงข้อมูลทั้งหมด");
    EXPECT_FALSE(startBox()->isEnabled());
    EXPECT_FALSE(child<QPushButton>("startButton")->isEnabled());
    EXPECT_EQ(child<QPushButton>("endButton")->text(), "ค้นหา");

    // Nothing typed yet: the values are not set and the grid stays.
    click("showSelectedButton");
    EXPECT_EQ(dialogs.shown, QStringList{"ยังไม่กำหนดค่า..."});
    EXPECT_FALSE(window->gridShowsResult());

    // Clicking a grid row copies its name into the end box (the list is by name).
    QTableView* grid = child<QTableView>("grid");
    // In name order, the third row is the second customer.
    const QModelIndex third = grid->model()->index(2, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(third).center());
    EXPECT_EQ(endBox()->text(), "สมศรี รักดี");

    endBox()->setText("สม");
    click("showSelectedButton");
    // The search adds no message to the one already shown, and it finds the two names that start
    // with the typed text.
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(window->gridShowsResult());
    EXPECT_EQ(resultCodes(), QStringList({"00001", "00002"}));
    EXPECT_EQ(window->windowTitle(), "รายงานลูกค้า  ");
}

TEST_F(CustomerLabelWindow, ShowAllFillsTheRangeOfEveryCustomer)
{
    AddCustomers(NumberedCustomers(4));
    open();
    // Show all switches back to code mode and fills the boxes with the first and last codes, but
    // does not build.
    child<QRadioButton>("modeGrade")->click();
    click("showAllButton");
    EXPECT_EQ(window->mode(), Mode::Code);
    EXPECT_EQ(startBox()->text(), "00001");
    EXPECT_EQ(endBox()->text(), "00004");
    EXPECT_FALSE(window->gridShowsResult());
    click("endButton"); // copies the current (first) row's code into the end box and builds
    EXPECT_EQ(resultCodes(), QStringList{"00001"});
    // Another current row of the code list: the start button takes its code.
    click("showAllButton");
    QTableView* grid = child<QTableView>("grid");
    // Row 2 of the code list is 00003; the start button and then the end button each copy it, so
    // the range built is 00003 to 00003.
    grid->setCurrentIndex(grid->model()->index(2, 1));
    click("startButton");
    click("endButton");
    EXPECT_EQ(startBox()->text(), "00003");
    EXPECT_EQ(resultCodes(), QStringList{"00003"});
    EXPECT_EQ(window->windowTitle(), "รายงานลูกค้า  ");
}

TEST_F(CustomerLabelWindow, AnEmptyRegisterHasNothingToShowOrPrint)
{
    // On an empty register, show all leaves both boxes empty; across the build and the print only
    // one message is recorded, and nothing is printed.
    open();
    click("showAllButton");
    EXPECT_TRUE(startBox()->text().isEmpty());
    EXPECT_TRUE(endBox()->text().isEmpty());
    click("buildButton");
    click("printLabelsButton");
    EXPECT_EQ(dialogs.shown, QStringList{"ไม่พบข้อมูล"});
    EXPECT_TRUE(preview.documents.isEmpty());
}

TEST_F(CustomerLabelWindow, GridShowsThaiTitlesAndNoIdCardNumber)
{
    AddCustomers(NumberedCustomers(2));
    // The card number is set through a separate connection so that the window reads it from the
    // database.
    db::Connection c(QStringLiteral("card"));
    db::Exec(c, QStringLiteral("update customer set CUST_CARD = '3409900123456'"));
    open();
    startBox()->setText("00001");
    endBox()->setText("00002");
    pressEnterInEndBox(); // the result: every column of the customers
    ASSERT_TRUE(window->gridShowsResult());
    const QAbstractItemModel* grid = child<QTableView>("grid")->model();
    QStringList titles;
    for (int column = 0; column < grid->columnCount(); ++column) {
        titles << grid->headerData(column, Qt::Horizontal).toString();
        // No cell of the first row may hold the card number, and no column title may be a raw name
        // starting with CUST_.
        EXPECT_NE(grid->index(0, column).data().toString(), "3409900123456") << column;
    }
    EXPECT_TRUE(titles.contains("รหัสลูกค้า"));
    EXPECT_TRUE(titles.contains("ชื่อลูกค้า"));
    for (const QString& title : titles)
        EXPECT_FALSE(title.startsWith("CUST_", Qt::CaseInsensitive)) << title.toStdString();
}

TEST_F(CustomerLabelWindow, ResultGridReadsThePickedCustomersAPageAtATime)
{
    // One province for 600 customers: the grid reads the first page, then
    // the next ones by key as it scrolls, in the order printed.
    AddCustomers(NumberedCustomers(600));
    open();
    child<QRadioButton>("modeProvince")->click();
    endBox()->setText("ขอน");
    pressEnterInEndBox();
    ASSERT_TRUE(window->gridShowsResult());
    // The first read fills one page of LocatePages::PageSize rows; fetching until nothing is left
    // reads the rest of the 600.
    EXPECT_EQ(gridRows(), LocatePages::PageSize);
    QAbstractItemModel* grid = child<QTableView>("grid")->model();
    while (grid->canFetchMore({}))
        grid->fetchMore({});
    // The expected order comes from BuildResult on a separate connection, running the same
    // province search the window ran.
    db::Connection c(QStringLiteral("whole"));
    EXPECT_EQ(resultCodes(), Codes(labels::BuildResult(c, Mode::Province, {}, "ขอน").rows));
    EXPECT_EQ(gridRows(), 600);
}
