/*
 * Drives the job screen through its fixture from start to finish. `open(mode)` builds a shown
 * screen, and `command(caption)` finds a command by its caption so it can be triggered.
 * `dialogs.inputs` queues answers to the screen's questions, while `dialogs.shown` collects every
 * message in order. `stored(job, column)` reads one column of a saved job, and `opened` and
 * `drawer` record the documents opened and the drawer ports used. Each test checks what the clerk
 * sees on the screen and what ends up in the tables.
 */
#include "JobScreenFixture.h"
#include "common/UserSession.h"
#include "service/JobLinesPanel.h"
#include "service/JobSheetPanel.h"
#include "ui/DateBox.h"
#include "ui/NumberBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

TEST_F(JobScreenTest, AJobWalksThroughIntakeLinesAndReturn)
{
    auto screen = open(JobScreenMode::ByDocument);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  รับงาน / ส่งงาน (ระบบภาษีเหมาจ่าย)"));
    JobHeaderForm* form = screen->form();

    // Intake of a walk-in customer; the first number of the head is asked.
    screen->command(QStringLiteral("เ&พิ่ม"))->trigger();
    // While adding, delete is disabled and the job number shows a placeholder until the save gives
    // the real number.
    EXPECT_EQ(screen->state().text(), QStringLiteral("add"));
    EXPECT_FALSE(screen->command(QStringLiteral("ล&บ"))->isEnabled());
    EXPECT_EQ(form->jobNoBox()->text(), QStringLiteral("TempX000000"));
    EXPECT_EQ(form->servDateBox()->dateText(), QStringLiteral("15/01/2545"));
    form->custNameBox()->setText(QStringLiteral("นายเดินเข้า")); // (key clicks carry Latin-1 only)
    form->itemBox()->setText(QStringLiteral("กข 1234"));
    form->technicianBox()->setCurrentText(QStringLiteral("สมชาย"));
    // The first save of the series asks for a first number. The queued "000001" follows the head
    // "SERV1" (see the print test), giving SERV1000001.
    dialogs.inputs << QStringLiteral("000001");
    screen->command(QStringLiteral("บัน&ทึก"))->trigger();
    // The state is asserted rather than expected, because every later step needs a saved job; any
    // messages shown are printed to explain a failure.
    ASSERT_EQ(screen->state().text(), QStringLiteral("normal")) << dialogs.shown.join('|').toStdString();
    const QString job = QStringLiteral("SERV1000001");
    EXPECT_EQ(screen->currentJob(), job);
    EXPECT_EQ(form->jobNoBox()->text(), job);
    // A walk-in with no code typed still gets a customer code on save.
    EXPECT_EQ(stored(job, "CUST_NO").toString(), QStringLiteral("00013"));
    EXPECT_EQ(stored(job, "MAKER_NO").toString(), QStringLiteral("M1"));

    // A line of 2 at 150, 10% off: 270.
    JobLinesPanel* lines = screen->lines();
    lines->addPart();
    lines->chooseByCode(QStringLiteral("P1"));
    lines->findChild<NumberBox*>(QStringLiteral("qty"))->setText(QStringLiteral("2"));
    lines->findChild<NumberBox*>(QStringLiteral("discount"))->setText(QStringLiteral("10"));
    // Saving and closing the line entry writes the line and brings the job's stored totals up to
    // date.
    lines->saveLine();
    lines->closeEntry();
    EXPECT_EQ(lines->lineCount(), 1);
    // 2 at 150 is 300, and 10% off leaves 270.
    EXPECT_EQ(stored(job, "SUM").toDouble(), 270);
    // FOR_MAKER is 27, a tenth of the 270 sum.
    EXPECT_EQ(stored(job, "FOR_MAKER").toDouble(), 27);
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("amountDue"))->text(), QStringLiteral("270.00"));

    // Return on credit.
    screen->command(QStringLiteral("คืนสินค้า"))->trigger();
    // The return opens the return date for editing but locks the customer fields.
    EXPECT_FALSE(form->recvDateBox()->isReadOnly());
    EXPECT_TRUE(form->custNameBox()->isReadOnly());
    form->termsBox()->setCurrentText(QStringLiteral("30 ว."));
    form->recvDateBox()->setDateText(QStringLiteral("20/01/2545"));
    screen->command(QStringLiteral("บัน&ทึก"))->trigger();
    EXPECT_EQ(stored(job, "PROCESS").toInt(), 2);
    // The "30 ว." terms put the due date thirty days after the return date typed above.
    EXPECT_EQ(stored(job, "DUE_DATE").toString(), QStringLiteral("19/02/2545"));
    EXPECT_EQ(stored(job, "PBILL").toString(), QStringLiteral("045011") + QStringLiteral("00013"));
    EXPECT_EQ(stored(job, "FG_OK").toInt(), 0);
    // The return leaves the line total untouched.
    EXPECT_EQ(stored(job, "SUM").toDouble(), 270);

    // The return slip opens the drawer of the settings' port.
    screen->command(QStringLiteral("ใบคืน"))->trigger();
    // One drawer opening, on the port taken from the settings row.
    EXPECT_EQ(drawer.ports, QStringList{QStringLiteral("2")});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last().second, job);

    // A job with lines cannot be deleted.
    dialogs.shown.clear();
    screen->command(QStringLiteral("ล&บ"))->trigger();
    // The refusal is the only message, so no delete question is asked before the lines are
    // checked.
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน...")});
}

TEST_F(JobScreenTest, ByCustomerEnterWhileAddingOnlyFillsTheCustomer)
{
    // An existing job for customer 00012 gives the Enter lookup something to find.
    db::Exec(c, QStringLiteral("insert into service (SERV_NO, CUST_NO, CUST_NAME, SER_NO1) values"
                               " ('SERV1000005', '00012', 'บริษัท ก', 'AAA')"));
    auto screen = open(JobScreenMode::ByCustomer);
    JobHeaderForm* form = screen->form();
    form->custNoBox()->setText(QStringLiteral("00012"));
    QTest::keyClick(form->custNoBox(), Qt::Key_Return);
    // Outside adding, Enter on the customer code moves to that customer's job and fills the
    // customer fields, including the mobile number from the customer row.
    EXPECT_EQ(screen->currentJob(), QStringLiteral("SERV1000005"));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("custMobile"))->text(), QStringLiteral("089-1"));

    screen->command(QStringLiteral("เ&พิ่ม"))->trigger();
    // Add keeps the shown customer and item as the start of the new job.
    EXPECT_EQ(form->custNameBox()->text(), QStringLiteral("บริษัท ก")); // kept for the new job
    EXPECT_EQ(form->itemBox()->text(), QStringLiteral("AAA"));
    form->itemBox()->setText(QStringLiteral("BBB"));
    // Enter while adding refills only the customer, so the typed item BBB and the placeholder
    // number survive.
    QTest::keyClick(form->custNoBox(), Qt::Key_Return);
    EXPECT_EQ(form->itemBox()->text(), QStringLiteral("BBB"));
    EXPECT_EQ(form->jobNoBox()->text(), QStringLiteral("TempX000000"));
    screen->command(QStringLiteral("บัน&ทึก"))->trigger();
    // The series already has a stored job, so the new number is one after the highest one stored
    // (000005 to 000006).
    EXPECT_EQ(screen->currentJob(), QStringLiteral("SERV1000006"));
    EXPECT_EQ(stored(QStringLiteral("SERV1000006"), "CUST_NO").toString(), QStringLiteral("00012"));
}

TEST_F(JobScreenTest, LevelsAboveThreeCannotEditOrDelete)
{
    // A stored job is needed because edit and delete only apply to a current job.
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('SERV1000001')"));
    for (int level : {3, 4, 5}) {
        // The level is assigned directly here and read when the screen opens, which is why a fresh
        // screen is built on each pass.
        UserLevel = level;
        ServProOpen = false;
        auto screen = open(JobScreenMode::ByDocument);
        // Level 3 is the highest level that keeps edit and delete; 4 and 5 lose them.
        const bool may = level <= 3;
        EXPECT_EQ(screen->command(QStringLiteral("แ&ก้ไข"))->isEnabled(), may) << level;
        // Above level 3, delete is hidden rather than only disabled.
        EXPECT_EQ(screen->command(QStringLiteral("ล&บ"))->isVisible(), may) << level;
        EXPECT_TRUE(screen->command(QStringLiteral("เ&พิ่ม"))->isEnabled()) << level;
        // Lines and work rows: added at every level, changed and removed at 1-3 only.
        for (const char* name : {"addPart", "addWork"})
            EXPECT_TRUE(screen->findChild<QPushButton*>(QLatin1String(name))->isEnabled()) << level << name;
        for (const char* name : {"editLine", "deleteLine", "editWork", "deleteWork"})
            EXPECT_EQ(screen->findChild<QPushButton*>(QLatin1String(name))->isEnabled(), may) << level << name;
    }
    // Logging in with another level changes an open screen at once.
    SetUserLevel(2);
    ServProOpen = false;
    auto screen = open(JobScreenMode::ByDocument);
    SetUserLevel(5);
    EXPECT_FALSE(screen->command(QStringLiteral("แ&ก้ไข"))->isEnabled());
    EXPECT_FALSE(screen->findChild<QPushButton*>(QStringLiteral("deleteLine"))->isEnabled());
    SetUserLevel(1);
    EXPECT_TRUE(screen->findChild<QPushButton*>(QStringLiteral("deleteLine"))->isEnabled());
}

TEST_F(JobScreenTest, JobSheetCommandsWaitForTheJobToBeSaved)
{
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('SERV1000001')"));
    auto screen = open(JobScreenMode::ByDocument);
    // The work rows live on the job sheet panel and only attach to a saved job.
    auto* addWork = screen->jobSheet()->findChild<QPushButton*>(QStringLiteral("addWork"));
    EXPECT_TRUE(addWork->isEnabled());
    screen->command(QStringLiteral("เ&พิ่ม"))->trigger();
    // While a new header is unsaved, there is no job to attach work to.
    EXPECT_FALSE(addWork->isEnabled());
    screen->command(QStringLiteral("&ยกเลิก"))->trigger();
    EXPECT_TRUE(addWork->isEnabled());
    // Cancelling the add goes back to the job that was current before it.
    EXPECT_EQ(screen->currentJob(), QStringLiteral("SERV1000001"));
}

TEST_F(JobScreenTest, AJobWithoutItsCustomerRowKeepsItsOwnCustomer)
{
    // Customer 00099 has no row in the customer table, so the job's own code and name are all
    // there is.
    db::Exec(c, QStringLiteral("insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME) values"
                               " ('SERV1000001', '10/01/2545', '00099', 'ลูกค้าเก่า')"));
    auto screen = open(JobScreenMode::ByDocument);
    EXPECT_EQ(screen->form()->custNoBox()->text(), QStringLiteral("00099"));
    EXPECT_EQ(screen->form()->custNameBox()->text(), QStringLiteral("ลูกค้าเก่า"));
    screen->command(QStringLiteral("แ&ก้ไข"))->trigger();
    screen->command(QStringLiteral("บัน&ทึก"))->trigger();
    EXPECT_EQ(screen->state().text(), QStringLiteral("normal")) << dialogs.shown.join('|').toStdString();
    // Editing and saving without a customer row must neither clear nor replace the job's own
    // customer.
    EXPECT_EQ(stored(QStringLiteral("SERV1000001"), "CUST_NO").toString(), QStringLiteral("00099"));
    EXPECT_EQ(stored(QStringLiteral("SERV1000001"), "CUST_NAME").toString(), QStringLiteral("ลูกค้าเก่า"));
}

TEST_F(JobScreenTest, PrintingReloadsLayoutsButNotTheTaxSystem)
{
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('SERV1000001')"));
    auto screen = open(JobScreenMode::ByDocument);
    // The settings change after the screen opened. PAPER should be seen by the print, but F_PER1
    // and PREFIX1 should not.
    db::Exec(c, QStringLiteral("update sevrsys set PAPER = 3, F_PER1 = '1', PREFIX1 = 'ZZZZ'"));
    screen->command(QStringLiteral("ใบ&รับซ่อม"))->trigger();
    EXPECT_EQ(screen->settings().paper, 3);
    // The document opened follows the re-read PAPER value.
    EXPECT_EQ(opened, (QList<std::pair<JobDocument, QString>>{{JobDocument::TrIn4, QStringLiteral("SERV1000001")}}));
    // The tax system and its head stay as they were read when the screen opened.
    EXPECT_FALSE(screen->taxSystem().vat);
    EXPECT_EQ(screen->taxSystem().head(), QStringLiteral("SERV1"));
    EXPECT_EQ(screen->settings().prefix1, QStringLiteral("SERV"));

    // What the documents use is read again before each one: the drawer's
    // port, the kind of goods, the days after finishing.
    db::Exec(c, QStringLiteral("update sevrsys set COM_PORT = '5', CATAGORY = '1', AFTER_FI = 3"));
    screen->command(QStringLiteral("ใบคืน"))->trigger();
    // The slip reads the port, category and days-after-finishing again, as the changed values
    // show.
    EXPECT_EQ(drawer.ports, QStringList{QStringLiteral("5")});
    EXPECT_EQ(screen->settings().category, QStringLiteral("1"));
    EXPECT_EQ(screen->settings().afterFi, 3);
}
