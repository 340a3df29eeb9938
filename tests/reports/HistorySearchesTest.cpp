#include "CommandLine.h"
#include "JobsFixture.h"
#include "print/PageDump.h"
#include "print/PreviewSinks.h"
#include "print/TextMetrics.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRun.h"
#include "reports/ReportWindows.h"
#include "support/FakeDialogs.h"
#include "support/Golden.h"
#include "support/QueryPlan.h"
#include "support/TempDataFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace reports;

// Jobs whose item numbers and names hold "%", "_" and letters of both
// cases, stored out of number order, and job lines of a part used on
// several jobs (twice on one) and of a service charge.
class HistorySearchesTest : public ::testing::Test {
protected:
    TempDataFolder folder;
    db::Connection c{QStringLiteral("history-test")};

    void SetUp() override
    {
        const char* jobs[][7] = {
            {"H0003", "03/01/2545", "นาย กX_ไก่", "ab%2", "ชำรุด", "ไม่มีเสียง", ""},
            {"H0001", "01/01/2545", "นาย ก%_ไก่", "AB%1", "ดี", "เปิดไม่ติด", "ด่วน"},
            {"H0005", "05/01/2545", "somchai shop", "A_B", "", "จอดำ", ""},
            {"H0002", "02/01/2545", "Somchai Shop", "ABX1", "", "ภาพล้ม", ""},
            {"H0004", "04/01/2545", "SOMCHAI SHOP CO", "XAB%9", "", "ไฟไม่เข้า", ""},
        };
        for (const auto& j : jobs)
            db::Exec(c,
                     "insert into service (SERV_NO, SERV_DATE, RECV_DATE, CUST_NO, CUST_NAME, SER_NO1, STATUS, DAMAGE, REM)"
                     " values (:no, :date, '10/01/2545', 'C01', :name, :item, :status, :damage, :rem)",
                     {{":no", j[0]}, {":date", j[1]}, {":name", QString::fromUtf8(j[2])}, {":item", j[3]},
                      {":status", QString::fromUtf8(j[4])}, {":damage", QString::fromUtf8(j[5])},
                      {":rem", QString::fromUtf8(j[6])}});
        const char* lines[][5] = {
            {"H0004", "P%1", "สายพาน", "1", "50"}, {"H0001", "P%1", "สายพาน", "2", "50"},
            {"H0001", "001", "ค่าแรง", "1", "300"}, {"H0003", "px1", "ฟิวส์", "3", "5"},
            {"H0001", "p%1", "สายพาน", "1.5", "55"},
        };
        for (const auto& l : lines)
            db::Exec(c,
                     "insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, U_NAME, P_PERU)"
                     " values (:no, :code, :name, :qty, 'ชิ้น', :price)",
                     {{":no", l[0]}, {":code", l[1]}, {":name", QString::fromUtf8(l[2])},
                      {":qty", QString::fromLatin1(l[3]).toDouble()}, {":price", QString::fromLatin1(l[4]).toDouble()}});
    }

    // Each row as "SERV_NO" (jobs) or "SERV_NO SPR_NO SERV_DATE" (lines).
    static QStringList keys(const QList<print::Row>& rows)
    {
        QStringList out;
        for (const print::Row& r : rows)
            out << (r.contains("SPR_NO") ? QStringList{r.value("SERV_NO").toString(), r.value("SPR_NO").toString(),
                                                       r.value("SERV_DATE").toString()}
                                                 .join(' ')
                                           : r.value("SERV_NO").toString());
        return out;
    }
    QStringList found(const ReportSpec& spec, const QString& text, const QString& match = history::Search)
    {
        return keys(reports::Run(c, spec, Normalized(spec, {{history::TextFlag, text}, {history::MatchFlag, match}})).rows);
    }
};

// Typed "%" and "_" are plain characters, a-z match either case, the item
// number matches at its beginning only and a name or code anywhere, a
// picked value matches whole, and rows come in job (then line) order.
TEST_F(HistorySearchesTest, SearchesMatchLiterallyIgnoringCaseInJobOrder)
{
    const ReportSpec item = RepairHistoryByItem(), name = RepairHistoryByName(), part = PartsHistory();
    const struct {
        const ReportSpec& spec;
        QString text, match;
        QStringList expected;
    } cases[] = {
        {item, "ab%", history::Search, {"H0001", "H0003"}},
        {item, "a_", history::Search, {"H0005"}},
        {item, "ab", history::Search, {"H0001", "H0002", "H0003"}},
        {item, "", history::Search, {"H0001", "H0002", "H0003", "H0004", "H0005"}},
        {item, "ab%1", history::Exact, {"H0001"}},
        {name, "%_", history::Search, {"H0001"}},
        {name, "x_", history::Search, {"H0003"}},
        {name, "somchai shop", history::Search, {"H0002", "H0004", "H0005"}},
        {name, "somchai shop", history::Exact, {"H0002", "H0005"}},
        {name, "นาย ก", history::Exact, {}},
        {part, "%1", history::Search, {"H0001 P%1 01/01/2545", "H0001 p%1 01/01/2545", "H0004 P%1 04/01/2545"}},
        {part, "P%1", history::Exact, {"H0001 P%1 01/01/2545", "H0001 p%1 01/01/2545", "H0004 P%1 04/01/2545"}},
        {part, "00", history::Search, {"H0001 001 01/01/2545"}},
        {part, "_", history::Search, {}},
    };
    for (const auto& t : cases)
        EXPECT_EQ(found(t.spec, t.text, t.match), t.expected)
            << t.spec.screenName.toStdString() << " " << t.text.toStdString() << " " << t.match.toStdString();
}

// Read one row at a time by key, every search gives the rows of one read,
// lines of one job included.
TEST_F(HistorySearchesTest, PagesReadByKeyJoinUpToTheWholeResult)
{
    for (const ReportSpec& spec : HistoryReports()) {
        const QString some = spec.screenName == QLatin1String("Thistory_pt") ? QStringLiteral("1") : QStringLiteral("a");
        for (const QString& text : {QString(), some}) {
            const Criteria criteria = Normalized(spec, {{history::TextFlag, text}});
            const QList<print::Row> whole = reports::Run(c, spec, criteria).rows;
            QList<print::Row> paged;
            for (;;) {
                const QList<print::Row> page = RunPage(c, spec, criteria, paged.isEmpty() ? nullptr : &paged.last(), 1);
                if (page.isEmpty())
                    break;
                ASSERT_EQ(page.size(), 1);
                paged += page;
            }
            EXPECT_EQ(keys(paged), keys(whole)) << spec.screenName.toStdString() << " " << text.toStdString();
            EXPECT_FALSE(whole.isEmpty());
        }
    }
}

// A part of a code is looked for among the codes the lines use: the rows of
// a few codes are read code by code, those of a code on thousands of lines
// in job order; a page is the first rows in job and line order either way,
// and the next page follows it.
TEST_F(HistorySearchesTest, APartOfACodeOnFewOrManyLinesPagesInJobOrder)
{
    db::Exec(c, "insert into service1 (SERV_NO, SPR_NO, DESCRIP) with recursive n (i) as (select 1 union all "
                "select i + 1 from n where i < 5001) select 'H0002', 'many1', 'ท่อ' from n");
    const ReportSpec part = PartsHistory();
    const auto page = [&](const QString& text, const print::Row* after) {
        return RunPage(c, part, Normalized(part, {{history::TextFlag, text}}), after, 4);
    };
    EXPECT_EQ(keys(page("X1", nullptr)), QStringList{"H0003 px1 03/01/2545"});
    const QList<print::Row> first = page("1", nullptr);
    EXPECT_EQ(keys(first), QStringList({"H0001 P%1 01/01/2545", "H0001 001 01/01/2545", "H0001 p%1 01/01/2545",
                                        "H0002 many1 02/01/2545"}));
    ASSERT_EQ(first.size(), 4);
    const QList<print::Row> next = page("1", &first.last());
    ASSERT_EQ(next.size(), 4);
    EXPECT_EQ(keys(next).first(), QStringLiteral("H0002 many1 02/01/2545"));
    EXPECT_GT(next.first().value("AUTO").toLongLong(), first.last().value("AUTO").toLongLong());
}

// A beginning and a whole value are read from an index of the capitals,
// and so are the lines of the codes that hold a part of a code. (The last
// is SQLite's plan alone: the server weighs its own statistics, and on a
// test's few rows it joins by hashing.)
TEST_F(HistorySearchesTest, SearchesReadTheIndexesOfTheCapitals)
{
    const struct {
        ReportSpec spec;
        const char* match;
        const char* index;
        bool fixedByTheStatement = false;
    } cases[] = {{RepairHistoryByItem(), "search", "ix_service_upper_ser_no1_serv_no"},
                 {RepairHistoryByItem(), "exact", "ix_service_upper_ser_no1_serv_no"},
                 {RepairHistoryByName(), "exact", "ix_service_upper_cust_name_serv_no"},
                 {PartsHistory(), "exact", "ix_service1_upper_spr_no_serv_no_auto"},
                 {PartsHistory(), "search", "ix_service1_upper_spr_no_serv_no_auto", true}};
    for (const auto& t : cases) {
        if (t.fixedByTheStatement && c.isPostgres())
            continue;
        const Statement s =
            t.spec.pageStatement(Normalized(t.spec, {{history::TextFlag, "ab"}, {history::MatchFlag, t.match}}),
                                 nullptr, ReportPageRows);
        EXPECT_TRUE(IndexesInPlan(c, s.sql, s.params).contains(QLatin1String(t.index)))
            << t.index << ": " << PlanLines(c, s.sql, s.params).join('\n').toStdString();
    }
}

// The printed lists carry the searched text in their title, through the
// registry as the window and the command line print them.
TEST_F(HistorySearchesTest, PrintedListsMatchTheirGoldenPages)
{
    RegisterDocuments();
    const struct {
        const char* name;
        Criteria criteria;
        const char* title;
    } cases[] = {
        {"repair-history-by-item", {{"--text", "ab%"}}, "ประวัติการซ่อม ของ : ab%"},
        {"repair-history-by-name", {{"--text", "somchai shop"}, {"--match", "exact"}},
         "ประวัติการนำสินค้ามาซ่อม ของ : somchai shop"},
        {"parts-history", {{"--text", "%1"}}, "ประวัติการใช้อะไหล่ : %1"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        documents::Request request;
        request.options = t.criteria;
        const print::Document document = BuildRegisteredDocument(c, QLatin1String(t.name), t.criteria);
        ExpectPrintedAsGolden(document, QStringLiteral("tests/reports/golden/%1.txt").arg(QLatin1String(t.name)), t.title);
    }
}

TEST_F(HistorySearchesTest, TheCommandLinePrintsTheHistories)
{
    const QString out = folder.path() + QStringLiteral("parts.pdf");
    const PdfCommandRun run = RunPdfCommand(folder.path(), {out, "parts-history", "--text", "P%1", "--match", "exact"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_GT(QFileInfo(out).size(), 0);
    ExpectListedByTheCommandLine(folder.path(), HistoryReports());
}

namespace {
QLineEdit* searchText(ReportScreen& s) { return s.textBox(history::TextFlag); }
QTableView* allGrid(ReportScreen& s) { return s.findChild<QTableView*>("allGrid"); }
QPushButton* button(ReportScreen& s, const char* name) { return s.findChild<QPushButton*>(name); }
QStringList shown(QTableView* grid, int column = 0)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->index(r, column).data().toString();
    return out;
}
} // namespace

// Enter searches; the current job's notes show under the grid; "ดูทั้งหมด"
// lists every job on the other page, and a double-click or "กลับ" searches
// the picked row's value whole; "พิมพ์" previews the current search.
TEST_F(HistorySearchesTest, TheWindowSearchesOnEnterAndPicksFromEveryRow)
{
    FakeDialogs dialogs;
    print::KeepingPreviewSink preview;
    Thistory_na s;
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    EXPECT_EQ(QApplication::focusWidget(), searchText(s));
    EXPECT_EQ(s.pages()->currentIndex(), 0);
    EXPECT_FALSE(s.processButton()->isVisible());
    searchText(s)->setText("somchai shop");
    QTest::keyClick(searchText(s), Qt::Key_Return);
    EXPECT_EQ(shown(s.grid()), QStringList({"H0002", "H0004", "H0005"}));
    EXPECT_EQ(s.findChild<QLineEdit*>("damage")->text(), QStringLiteral("ภาพล้ม"));
    s.grid()->selectRow(2);
    EXPECT_EQ(s.findChild<QLineEdit*>("damage")->text(), QStringLiteral("จอดำ"));

    button(s, "viewAll")->click();
    EXPECT_EQ(s.pages()->currentIndex(), 1);
    EXPECT_EQ(shown(allGrid(s)), QStringList({"H0001", "H0002", "H0003", "H0004", "H0005"}));
    emit allGrid(s)->doubleClicked(allGrid(s)->model()->index(1, 0)); // "Somchai Shop"
    EXPECT_EQ(s.pages()->currentIndex(), 0);
    EXPECT_EQ(searchText(s)->text(), QStringLiteral("Somchai Shop"));
    EXPECT_EQ(shown(s.grid()), QStringList({"H0002", "H0005"}));

    button(s, "viewAll")->click();
    allGrid(s)->selectRow(0);
    button(s, "back")->click();
    EXPECT_EQ(searchText(s)->text(), QString::fromUtf8("นาย ก%_ไก่"));
    EXPECT_EQ(shown(s.grid()), QStringList({"H0001"}));

    s.printButton()->click();
    ASSERT_EQ(preview.documents.size(), 1);
    EXPECT_EQ(preview.documents.first().texts("job.no"), QStringList("H0001"));
    EXPECT_EQ(preview.documents.first().texts("title"), QStringList(QString::fromUtf8("ประวัติการนำสินค้ามาซ่อม ของ : นาย ก%_ไก่")));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('\n').toStdString();
}

// The parts window's navigator moves over the result; the last reads on to
// its end.
TEST_F(HistorySearchesTest, ThePartsNavigatorMovesOverTheResult)
{
    FakeDialogs dialogs;
    Thistory_pt s;
    s.show();
    QTest::keyClick(searchText(s), Qt::Key_Return);
    ASSERT_EQ(shown(s.grid()).size(), 5);
    for (const auto& [name, row] : {std::pair{"last", 4}, {"prior", 3}, {"first", 0}, {"next", 1}}) {
        button(s, name)->click();
        EXPECT_EQ(s.grid()->currentIndex().row(), row) << name;
    }
}
