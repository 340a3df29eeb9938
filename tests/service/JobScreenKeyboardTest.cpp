#include "JobScreenFixture.h"
#include "service/JobLinesPanel.h"
#include "ui/DateBox.h"
#include "ui/KeyboardFlow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {
class JobScreenKeyboard : public JobScreenTest {
protected:
    void SetUp() override
    {
        JobScreenTest::SetUp();
        keyflow::InstallProgramRules();
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    static void type(const QString& text) { QTest::keyClicks(focused(), text); }
    static void enter() { QTest::keyClick(focused(), Qt::Key_Return); }
    // A button pressed by Enter clicks once its press has been shown.
    static void waitFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 300 && !done(); ++i)
            QTest::qWait(10);
    }
};
} // namespace

// A clerk takes in a job and its first line by keyboard alone.
TEST_F(JobScreenKeyboard, AJobAndItsLineAreTakenInByKeyboard)
{
    db::Exec(c, QStringLiteral("insert into brand (BRAND) values ('Sony')"));
    auto screen = open(JobScreenMode::ByDocument);
    JobHeaderForm* form = screen->form();
    screen->command(QStringLiteral("เ&พิ่ม"))->trigger();
    EXPECT_TRUE(form->jobNoBox()->isReadOnly());
    ASSERT_EQ(focused(), form->custNoBox());

    type(QStringLiteral("00012"));
    enter(); // a customer of the register: name, address and terms filled
    EXPECT_EQ(form->termsBox()->currentText(), QStringLiteral("30 ว."));
    ASSERT_EQ(focused(), form->itemBox());
    // Item, kind, brand (a list that takes typing), model, other number,
    // condition, fault, remarks, the whole-job discount, then "บัน&ทึก".
    const char* const boxes[][2] = {{"serNo1", "AB-1234"}, {"type", "TV"},    {"brand", "Sony"},
                                    {"model", "KV-21"},    {"serNo2", "0815"}, {"status", "scratched"},
                                    {"damage", "no power"}, {"rem", ""},       {"jobDiscount", "50"}};
    for (const auto& [name, text] : boxes) {
        ASSERT_EQ(focused()->objectName(), QLatin1String(name));
        if (auto* line = qobject_cast<QLineEdit*>(focused()))
            line->selectAll();
        type(QLatin1String(text));
        enter();
    }
    ASSERT_TRUE(focused()->inherits("QToolButton")) << focused()->objectName().toStdString();
    dialogs.inputs << QStringLiteral("000001"); // the first number of the head
    enter();
    waitFor([&] { return !screen->state().isEditing(); });
    const QString job = QStringLiteral("SERV1000001");
    ASSERT_EQ(screen->currentJob(), job) << dialogs.shown.join('|').toStdString();
    const std::pair<const char*, const char*> stored_[] = {
        {"CUST_NO", "00012"}, {"CUST_CRE", "30 ว."}, {"SER_NO1", "AB-1234"}, {"TYPE", "TV"},
        {"BRAND", "Sony"},    {"MODEL", "KV-21"},    {"SER_NO2", "0815"},    {"DAMAGE", "no power"}};
    for (const auto& [column, value] : stored_)
        EXPECT_EQ(stored(job, column).toString(), QString::fromUtf8(value)) << column;
    EXPECT_EQ(stored(job, "DISCOUNT").toDouble(), 50);

    // The line panel: code, quantity, price, discount, "บัน&ทึก"; Esc closes it.
    auto* addPart = screen->findChild<QPushButton*>(QStringLiteral("addPart"));
    addPart->setFocus();
    enter();
    waitFor([&] { return screen->lines()->isEntryOpen(); });
    ASSERT_EQ(focused()->objectName(), QStringLiteral("partCode"));
    type(QStringLiteral("P1"));
    for (const auto& [name, text] : {std::pair{"qty", "2"}, {"price", "150"}, {"discount", "10"}}) {
        enter();
        ASSERT_EQ(focused()->objectName(), QLatin1String(name));
        type(QLatin1String(text));
    }
    enter();
    ASSERT_EQ(focused()->objectName(), QStringLiteral("saveLine"));
    enter();
    waitFor([&] { return screen->lines()->lineCount() == 1; });
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(screen->lines()->isEntryOpen());
    QSqlQuery line = db::Run(c, QStringLiteral("select SPR_NO, QTY, P_PERU, DISC, SUM from service1 where SERV_NO = :n"),
                             {{QStringLiteral(":n"), job}});
    ASSERT_TRUE(line.next());
    EXPECT_EQ(line.value(0).toString(), QStringLiteral("P1"));
    EXPECT_EQ(line.value(1).toDouble(), 2);
    EXPECT_EQ(line.value(2).toDouble(), 150);
    EXPECT_EQ(line.value(3).toDouble(), 10);
    EXPECT_EQ(line.value(4).toDouble(), 270);
    EXPECT_EQ(stored(job, "TOTAL").toDouble(), 220);
}

// Each progress step runs from its boxes to "บัน&ทึก"; a wrong date is
// named and keeps the focus; drop-down lists pass Enter on.
TEST_F(JobScreenKeyboard, ProgressStepsEndAtSave)
{
    db::Exec(c, QStringLiteral("insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_CRE) values"
                               " ('SERV1000001', '10/01/2545', '00012', '30 ว.')"));
    auto screen = open(JobScreenMode::ByDocument);
    JobHeaderForm* form = screen->form();

    screen->command(QStringLiteral("ซ่อมเสร็จ"))->trigger();
    ASSERT_EQ(focused(), form->finiDateBox());
    type(QStringLiteral("31022545"));
    enter();
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("ข้อมูลวันที่ผิด... ช่อง \"วันซ่อมเสร็จ\"")});
    EXPECT_EQ(focused(), form->finiDateBox());
    form->finiDateBox()->selectAll();
    type(QStringLiteral("14012545"));
    enter();
    ASSERT_TRUE(focused()->inherits("QToolButton"));
    enter();
    waitFor([&] { return !screen->state().isEditing(); });
    EXPECT_EQ(stored(QStringLiteral("SERV1000001"), "FINI_DATE").toString(), QStringLiteral("14/01/2545"));

    screen->command(QStringLiteral("คืนสินค้า"))->trigger();
    type(QStringLiteral("20012545"));
    enter();
    EXPECT_EQ(focused(), form->termsBox());
    EXPECT_EQ(form->dueDateBox()->dateText(), QStringLiteral("19/02/2545"));
    enter();
    ASSERT_TRUE(focused()->inherits("QToolButton"));
    enter();
    waitFor([&] { return !screen->state().isEditing(); });
    EXPECT_EQ(stored(QStringLiteral("SERV1000001"), "PROCESS").toInt(), 2);
    EXPECT_EQ(stored(QStringLiteral("SERV1000001"), "DUE_DATE").toString(), QStringLiteral("19/02/2545"));
}

// The screen fits a maximised 1366x768 window (about 1366x700 inside the
// main window) without scrolling, the line entry open over six lines, and
// a 1024x768 one too. (BENCHKEEP_SHOTS=<folder> keeps a picture of each.)
TEST_F(JobScreenKeyboard, TheScreenFitsTheCounterWindow)
{
    db::Exec(c, QStringLiteral("insert into service (SERV_NO, SERV_DATE, CUST_NO) values"
                               " ('SERV1000001', '10/01/2545', '00012')"));
    for (int i = 0; i < 7; ++i)
        db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, SPR_NO, DESCRIP, QTY, U_NAME, P_PERU, DISC, SUM)"
                                   " values ('SERV1000001', 'P1', 'สายพานเครื่องซักผ้า', 1, 'เส้น', 150, 0, 150)"));
    auto screen = open(JobScreenMode::ByDocument);
    screen->lines()->addPart();
    screen->lines()->chooseByCode(QStringLiteral("P1"));
    // A part without a picture says so beside it, with no box to click away.
    EXPECT_EQ(screen->lines()->findChild<QLabel*>(QStringLiteral("pictureNote"))->text(), QStringLiteral("ไม่พบรูป ..."));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('|').toStdString();
    ExpectFitsTheCounter(screen.get(), QStringLiteral("job"));
}

// Add puts the focus where each mode's clerk starts typing; the job number
// is typed only to find a job, never while one is added or changed.
TEST_F(JobScreenKeyboard, AddStartsInTheModesBoxAndTheJobNumberStaysShut)
{
    db::Exec(c, QStringLiteral("insert into service (SERV_NO, SERV_DATE, CUST_NO, SER_NO1) values"
                               " ('SERV1000001', '10/01/2545', '00012', 'AAA')"));
    const struct {
        JobScreenMode mode;
        const char* first;
    } cases[] = {{JobScreenMode::ByItem, "serNo2"}, {JobScreenMode::ByCustomer, "serNo1"}, {JobScreenMode::ByDocument, "custNo"}};
    for (const auto& k : cases) {
        ServProOpen = false;
        auto screen = open(k.mode);
        JobHeaderForm* form = screen->form();
        form->itemBox()->setText(QStringLiteral("AAA"));
        form->custNoBox()->setText(QStringLiteral("00012"));
        EXPECT_EQ(form->jobNoBox()->isReadOnly(), k.mode != JobScreenMode::ByDocument);
        for (const char* command : {"เ&พิ่ม", "แ&ก้ไข"}) {
            screen->command(QString::fromUtf8(command))->trigger();
            if (QLatin1String(command) == QLatin1String("เ&พิ่ม")) {
                EXPECT_EQ(focused()->objectName(), QLatin1String(k.first));
            }
            EXPECT_TRUE(form->jobNoBox()->isReadOnly()) << command;
            screen->command(QStringLiteral("&ยกเลิก"))->trigger();
        }
        EXPECT_EQ(form->jobNoBox()->isReadOnly(), k.mode != JobScreenMode::ByDocument);
    }
}
