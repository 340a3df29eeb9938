/*
 * Tests the parts search list: the Fetch and FetchAll queries under each search and sort choice,
 * paging that goes on from a last line's key, the stock figure shown, the printed document and its
 * page source, the grid model that loads in batches, and the Tfind_product_code screen alone and
 * inside an MDI area. Each PartsListTest starts in a fresh temporary data folder whose SetUp
 * inserts four parts and their stock movements through part() and move(). Tests that need more
 * rows add them in one write transaction. Tests that print fix the clock first and clear it at the
 * end.
 */
#include "data/StockOnHand.h"
#include "print/PageDump.h"
#include "print/PreviewSinks.h"
#include "reports/PartsList.h"
#include "reports/Tfind_product_code.h"
#include "support/FakeDialogs.h"
#include "support/Golden.h"
#include "support/TempDataFolder.h"
#include "common/Clock.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace partslist;

namespace {

// Inserts one part whose unit is always 'ชิ้น'. cut is stored in CUT_STOCK and defaults to "1";
// SetUp gives "0" only to the service charge 0101, whose shown stock is then 0.
void part(const db::Connection& c, const QString& code, const QString& name, const QString& group, double total,
          const QString& cut = QStringLiteral("1"))
{
    db::Exec(c,
             QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_GROUP, PRO_UNIT, PRO_TOTAL, CUT_STOCK)"
                            " values (:c, :n, :g, 'ชิ้น', :t, :k)"),
             {{QStringLiteral(":c"), code}, {QStringLiteral(":n"), name}, {QStringLiteral(":g"), group},
              {QStringLiteral(":t"), total}, {QStringLiteral(":k"), cut}});
}

// The service1 table keys its lines by SERV_NO and SPR_NO, while every other table uses INV_NO and
// PRO_NO, so the statement is picked by table name. post goes into STK_POST, which decides whether
// the line counts towards stock.
void move(const db::Connection& c, const QString& table, const QString& code, double qty, int post)
{
    const QString sql = table == QLatin1String("service1")
        ? QStringLiteral("insert into service1 (SERV_NO, SPR_NO, QTY, STK_POST) values ('J', :c, :q, :p)")
        : QStringLiteral("insert into %1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('D', :c, :q, :p)").arg(table);
    db::Exec(c, sql, {{QStringLiteral(":c"), code}, {QStringLiteral(":q"), qty}, {QStringLiteral(":p"), post}});
}

// Keeps the codes in the order the lines came, so comparing the lists checks the order as well as
// which parts were found.
QStringList codes(const QList<Line>& lines)
{
    QStringList list;
    for (const Line& l : lines)
        list << l.code;
    return list;
}

// Members are built in declaration order, so the temporary folder exists before the connection is
// constructed.
class PartsListTest : public ::testing::Test {
protected:
    TempDataFolder folder;
    FakeDialogs dialogs;
    db::Connection c{QStringLiteral("parts-test")};

    void SetUp() override
    {
        // With the movements below, A100 ends at 1 + 0.5 = 1.5, A200 at 0 and B100 at 7.
        part(c, QStringLiteral("B100"), QStringLiteral("สายพาน"), QStringLiteral("G1"), 2);
        part(c, QStringLiteral("A200"), QStringLiteral("หลอดไฟ"), QStringLiteral("G2"), 0);
        part(c, QStringLiteral("A100"), QStringLiteral("สายไฟ"), QStringLiteral("G1"), 1);
        part(c, QStringLiteral("0101"), QStringLiteral("ค่าแรง สายไฟ"), QStringLiteral("G10"), 0, QStringLiteral("0"));
        // B100: 2 + 10 bought - 3 sold - 2 used = 7; lines posted otherwise do not count.
        move(c, QStringLiteral("order1"), QStringLiteral("B100"), 10, 4);
        move(c, QStringLiteral("invoice1"), QStringLiteral("B100"), 3, 3);
        move(c, QStringLiteral("service1"), QStringLiteral("B100"), 2, 1);
        move(c, QStringLiteral("service1"), QStringLiteral("B100"), 50, 0);
        move(c, QStringLiteral("order1"), QStringLiteral("A100"), 0.5, 4);
        // A service charge shows 0 whatever its lines.
        move(c, QStringLiteral("order1"), QStringLiteral("0101"), 9, 4);
    }
};

// The cases pin down the matching rules. Name and Code match a prefix: "สาย" finds สายพาน and
// สายไฟ but not "ค่าแรง สายไฟ", and "a" finds A100 and A200. NamePart and CodePart match anywhere.
// Group takes its text as a pattern, so G1 alone excludes G10. All ignores the text.
TEST_F(PartsListTest, SearchesAndSortsAsChosen)
{
    const struct {
        SearchBy by;
        const char* text;
        SortBy sort;
        QStringList expected;
    } cases[] = {
        {SearchBy::Name, "สาย", SortBy::Name, {"B100", "A100"}},       // สายพาน < สายไฟ
        {SearchBy::Name, "สาย", SortBy::Code, {"A100", "B100"}},
        {SearchBy::NamePart, "ไฟ", SortBy::Code, {"0101", "A100", "A200"}},
        {SearchBy::Code, "a", SortBy::Code, {"A100", "A200"}},
        {SearchBy::CodePart, "10", SortBy::Code, {"0101", "A100", "B100"}},
        {SearchBy::Group, "G1", SortBy::Code, {"A100", "B100"}},         // whole group: not G10
        {SearchBy::Group, "G1%", SortBy::Code, {"0101", "A100", "B100"}},
        {SearchBy::All, "ignored", SortBy::Code, {"0101", "A100", "A200", "B100"}},
    };
    for (const auto& t : cases) {
        const Search s{t.by, QString::fromUtf8(t.text), t.sort};
        EXPECT_EQ(codes(FetchAll(c, s)), t.expected) << int(t.by) << " " << t.text;
        // Fetch with a limit of 100, which is above the four rows, must give exactly what FetchAll
        // gives.
        EXPECT_EQ(codes(Fetch(c, s, 100)), t.expected) << int(t.by) << " " << t.text;
    }
}

TEST_F(PartsListTest, ShowsTheSameFigureAsEveryOtherScreen)
{
    // Sorted by code, so the indices are 0101, A100, A200 and B100.
    const QList<Line> lines = FetchAll(c, Search{SearchBy::All, {}, SortBy::Code});
    ASSERT_EQ(lines.size(), 4);
    for (const Line& l : lines) {
        // The cut flag mirrors what SetUp gave each part, so the list must agree with the shared
        // stock calculation part by part.
        const QString cut = l.code == QLatin1String("0101") ? QStringLiteral("0") : QStringLiteral("1");
        EXPECT_DOUBLE_EQ(l.onHand, ShownStockOnHand(cut, StockOnHand(c, l.code))) << l.code.toStdString();
    }
    EXPECT_DOUBLE_EQ(lines.at(0).onHand, 0.0); // 0101, a charge
    EXPECT_DOUBLE_EQ(lines.at(1).onHand, 1.5); // A100
    EXPECT_DOUBLE_EQ(lines.at(3).onHand, 7.0); // B100
}

TEST_F(PartsListTest, PagesFollowOnByKeyThroughNamesAlike)
{
    // Names shared by many parts, and codes that sort otherwise than the
    // names: each page goes on from the last line's name and code.
    {
        // Adds 14 parts: Z0 to Z6 all named สายไฟ, and 09 down to 03 all named สายพาน. Names
        // repeat, and the codes sort in a different order from the names, so a page that resumed
        // by name alone would skip or repeat rows.
        db::WriteTransaction batch(c);
        for (int i = 0; i < 7; ++i) {
            part(c, QStringLiteral("Z%1").arg(i), QStringLiteral("สายไฟ"), QStringLiteral("G1"), i);
            part(c, QStringLiteral("0%1").arg(9 - i), QStringLiteral("สายพาน"), QStringLiteral("G2"), i);
        }
        batch.commit();
    }
    // Gives Z3 a different stock figure from its neighbours, so a row shifted by paging shows up
    // in the onHand check too.
    move(c, QStringLiteral("invoice1"), QStringLiteral("Z3"), 1, 3);
    const Search searches[] = {
        {SearchBy::NamePart, QStringLiteral("าย"), SortBy::Name}, {SearchBy::NamePart, QStringLiteral("าย"), SortBy::Code},
        {SearchBy::All, {}, SortBy::Name},                       {SearchBy::Group, QStringLiteral("G%"), SortBy::Name},
    };
    for (const Search& s : searches) {
        const QList<Line> whole = Fetch(c, s, 1000);
        ASSERT_GE(whole.size(), 14) << int(s.by);
        for (int pageLines : {1, 2, 5}) {
            QList<Line> paged;
            for (;;) {
                // The first page passes no key; each later page passes the last line fetched so
                // far.
                const QList<Line> page = Fetch(c, s, pageLines, paged.isEmpty() ? nullptr : &paged.last());
                ASSERT_LE(page.size(), pageLines);
                paged += page;
                // A short page ends the loop. If the total divides evenly by pageLines, one more
                // fetch returns an empty page and stops it.
                if (page.size() < pageLines)
                    break;
            }
            EXPECT_EQ(codes(paged), codes(whole)) << int(s.by) << " " << int(s.sort) << " by " << pageLines;
            for (int i = 0; i < paged.size(); ++i)
                EXPECT_DOUBLE_EQ(paged.at(i).onHand, whole.at(i).onHand) << paged.at(i).code.toStdString();
        }
    }
}

TEST_F(PartsListTest, PrintedPagesReadByKeyMatchTheWholeList)
{
    // The clock is fixed so the page dumps compare equal. It is cleared at the end.
    SetClock(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    {
        db::WriteTransaction batch(c);
        for (int i = 0; i < 90; ++i)
            part(c, QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("ชิ้นส่วน %1").arg(i % 4), {}, i);
        batch.commit();
    }
    const Search all{SearchBy::All, {}, SortBy::Name};
    const QString whole = print::PageDump(Document(FetchAll(c, all)));
    // With 7 lines per read the source must resume from a key many times. With 500 it reads all 90
    // rows at once. Both must dump exactly like the document built from the whole list.
    for (int pageLines : {7, 500}) {
        const std::unique_ptr<print::PageSource> pages = Pages(c, all, pageLines);
        EXPECT_EQ(print::PageDump(*pages), whole) << pageLines;
    }
    SetClock({});
}

TEST_F(PartsListTest, GridLoadsPageByPage)
{
    {
        db::WriteTransaction batch(c);
        for (int i = 0; i < 450; ++i)
            part(c, QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("ชิ้นส่วน"), {}, 1);
        batch.commit();
    }
    PartsListModel model(c);
    const Search all{SearchBy::Code, QStringLiteral("P"), SortBy::Code};
    model.search(all);
    // The first search loads only 200 rows. Two further fetches reach all 450, after which nothing
    // is left to fetch.
    EXPECT_EQ(model.rowCount(), 200);
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 450);
    EXPECT_FALSE(model.canFetchMore({}));
    const QList<Line> whole = FetchAll(c, all);
    // Rows 199 and 200 sit on either side of the first batch boundary, and 449 is the last row.
    for (int row : {0, 199, 200, 449})
        EXPECT_EQ(model.line(row).code, whole.at(row).code) << row;
}

TEST_F(PartsListTest, ScreenSearchesAndPrintsTheList)
{
    SetClock(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    print::KeepingPreviewSink previews;
    Tfind_product_code screen;
    screen.show();
    // Before any search the grid is empty and printing is disabled.
    EXPECT_FALSE(screen.printButton()->isEnabled());
    EXPECT_EQ(screen.model()->rowCount(), 0);
    EXPECT_EQ(screen.searchLabel()->text(), QStringLiteral("ชื่ออะไหล่ ที่ต้องการค้นหา"));

    // Enter runs the name search.
    screen.searchText()->setText(QStringLiteral("สาย"));
    QTest::keyClick(screen.searchText(), Qt::Key_Return);
    // Enter runs the name search, which finds the two parts whose names start with "สาย".
    EXPECT_EQ(screen.model()->rowCount(), 2);

    // Clicking a cell copies its name, group or code into the search text.
    QTableView* grid = screen.grid();
    auto clickCell = [grid](int row, int column) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    // Row 0 is B100, because สายพาน sorts before สายไฟ. Its group cell copies G1, and its on-hand
    // cell copies the code B100.
    clickCell(0, PartsListModel::GroupColumn);
    EXPECT_EQ(screen.searchText()->text(), QStringLiteral("G1"));
    clickCell(0, PartsListModel::OnHandColumn);
    EXPECT_EQ(screen.searchText()->text(), QStringLiteral("B100"));

    // Choosing "5. กลุ่ม" sets the label, enables printing and runs the query.
    screen.searchText()->setText(QStringLiteral("G1"));
    // Button id 4 is the fifth choice, the group search. Clicking it relabels the field, enables
    // Print and runs the search, so B100 comes first with its stock shown as "7".
    screen.searchChoice()->button(4)->click();
    EXPECT_EQ(screen.searchLabel()->text(), QStringLiteral("กลุ่มอะไหล่ ที่ต้องการค้นหา"));
    EXPECT_TRUE(screen.printButton()->isEnabled());
    ASSERT_EQ(screen.model()->rowCount(), 2);
    EXPECT_EQ(screen.model()->data(screen.model()->index(0, PartsListModel::OnHandColumn), Qt::DisplayRole),
              QStringLiteral("7"));

    // The list as shown, in the grid's order, with its stock figures and total.
    screen.printButton()->click();
    ASSERT_EQ(previews.documents.size(), 1);
    ExpectMatchesGolden(previews.documents.first(), "tests/reports/golden/parts-list-group.txt");
    // Printing must go to the preview sink without any dialog.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    SetClock({});
}

TEST(PartsListDocument, RunsOverPagesWithHeadersAndOneTotal)
{
    QList<Line> lines;
    // A hundred lines of 1000.25 each add up to 100,025.00, so the total's formatting and
    // thousands separator are checked.
    for (int i = 1; i <= 100; ++i)
        lines.append(Line{QStringLiteral("C%1").arg(i), QStringLiteral("อะไหล่ %1").arg(i), QStringLiteral("ชิ้น"),
                          QStringLiteral("G"), 1000.25});
    const print::Document d = Document(lines);
    ASSERT_GE(d.pageCount(), 2);
    EXPECT_EQ(d.texts(QStringLiteral("row.no")).size(), 100);
    EXPECT_EQ(d.texts(QStringLiteral("row.no")).last(), QStringLiteral("100"));
    for (int p = 0; p < d.pageCount(); ++p) {
        // Every page repeats the column heading and carries its 1-based page number.
        EXPECT_EQ(d.texts(p, QStringLiteral("head.onhand")), QStringList{QStringLiteral("จำนวนคงเหลือ")}) << p;
        EXPECT_EQ(d.texts(p, QStringLiteral("page.no")), QStringList{QString::number(p + 1)}) << p;
    }
    EXPECT_EQ(d.texts(QStringLiteral("sum.onhand")), QStringList{QStringLiteral("100,025.00")});
    // The total appears once in the whole document, on its last page.
    EXPECT_EQ(d.texts(d.pageCount() - 1, QStringLiteral("sum.onhand")).size(), 1);
}

} // namespace

TEST_F(PartsListTest, OpensInsideTheWindowAreaAndQuitClosesItsFrame)
{
    // Two window-area widths: the subwindow must fit inside the viewport for each of them.
    for (const QSize area : {QSize(1366, 640), QSize(1024, 640)}) {
        QMdiArea mdi;
        mdi.resize(area);
        mdi.show();
        auto* screen = new Tfind_product_code;
        // The screen and its frame both delete themselves on close, so Quit must remove the frame
        // from the area.
        screen->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* frame = mdi.addSubWindow(screen);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
        QApplication::processEvents();
        EXPECT_TRUE(mdi.viewport()->rect().contains(frame->geometry())) << area.width();
        screen->findChild<QPushButton*>(QStringLiteral("quit"))->click();
        // The close queues the deletions, and flushing them lets the subwindow list be checked at
        // once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(mdi.subWindowList().isEmpty()) << area.width();
    }
}
