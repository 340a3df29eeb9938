#include "JobScreenFixture.h"
#include "common/UserSession.h"
#include "service/JobLinesPanel.h"
#include "ui/DateBox.h"
#include "ui/NumberBox.h"
#include "ui/RegisterScreen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
const QString Add = QStringLiteral("เ&พิ่ม");
const QString Edit = QStringLiteral("แ&ก้ไข");
const QString Delete = QStringLiteral("ล&บ");
const QString Save = QStringLiteral("บัน&ทึก");
const QString Finished = QStringLiteral("ซ่อมเสร็จ");
const QString Appointment = QStringLiteral("นัด");

class JobScreenFaults : public JobScreenTest {
protected:
    void insertJob(const QString& no, const QString& columns = {}, const QString& values = {})
    {
        db::Exec(c, QStringLiteral("insert into service (SERV_NO, SERV_DATE, CUST_NO%1) values ('%2', '10/01/2545', '00012'%3)")
                        .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns, no,
                             values.isEmpty() ? QString() : QStringLiteral(", ") + values));
    }
    void trigger(TServ_Pro& screen, const QString& command) { screen.command(command)->trigger(); }
    QString shown() const { return dialogs.shown.join(QLatin1Char('|')); }
};
} // namespace

// A stored technician or term the list does not offer is shown as stored,
// never as the previous job's, and a later step saves it unchanged.
TEST_F(JobScreenFaults, ListsShowTheStoredValueAndAStepSavesItUnchanged)
{
    insertJob(QStringLiteral("SERV1000001"), QStringLiteral("MAKER_NAME, MAKER_NO, MAKER_PERC, CUST_CRE"),
              QStringLiteral("'สมชาย', 'M1', 10, '30 ว.'"));
    insertJob(QStringLiteral("SERV1000002"), QStringLiteral("MAKER_NAME, MAKER_NO, MAKER_PERC, CUST_CRE"),
              QStringLiteral("'ช่างเก่า', 'M7', 5, '10 ว.'"));
    auto screen = open(JobScreenMode::ByDocument);
    const struct {
        const char* column;
        QComboBox* box;
    } lists[] = {{"MAKER_NAME", screen->form()->technicianBox()}, {"CUST_CRE", screen->form()->termsBox()}};

    for (const QString& job : {QStringLiteral("SERV1000002"), QStringLiteral("SERV1000001"), QStringLiteral("SERV1000002")}) {
        if (job == QLatin1String("SERV1000001"))
            screen->showPrevious();
        else if (screen->currentJob() != job)
            screen->showNext();
        ASSERT_EQ(screen->currentJob(), job);
        for (const auto& l : lists)
            EXPECT_EQ(l.box->currentText(), stored(job, l.column).toString()) << job.toStdString() << l.column;
    }
    // The list of the stored-only value holds it once, whatever was shown.
    EXPECT_EQ(screen->form()->technicianBox()->findText(QStringLiteral("ช่างเก่า")), 2);
    EXPECT_EQ(screen->form()->technicianBox()->count(), 3);

    trigger(*screen, Finished);
    screen->form()->finiDateBox()->setDateText(QStringLiteral("14/01/2545"));
    trigger(*screen, Save);
    ASSERT_EQ(screen->state().text(), QStringLiteral("normal")) << shown().toStdString();
    const QString job = QStringLiteral("SERV1000002");
    EXPECT_EQ(stored(job, "MAKER_NAME").toString(), QStringLiteral("ช่างเก่า"));
    EXPECT_EQ(stored(job, "MAKER_NO").toString(), QStringLiteral("M7"));
    EXPECT_EQ(stored(job, "MAKER_PERC").toDouble(), 5);
    EXPECT_EQ(stored(job, "CUST_CRE").toString(), QStringLiteral("10 ว."));
    EXPECT_EQ(stored(job, "PROCESS").toInt(), 1);
}

// Add clears the terms; the customer chosen fills them (the one kept on the
// screen, or the one typed), so a credit customer's new job is never saved
// as paid.
TEST_F(JobScreenFaults, AddLeavesTheTermsToTheChosenCustomer)
{
    insertJob(QStringLiteral("SERV1000001"), QStringLiteral("CUST_CRE, FG_OK"), QStringLiteral("'สด', 1"));
    const struct {
        JobScreenMode mode;
        bool typeCode; // the code typed and Enter pressed while adding
        const char* termsAfterAdd;
    } cases[] = {{JobScreenMode::ByCustomer, false, "30 ว."}, {JobScreenMode::ByDocument, true, ""}};
    int next = 2;
    for (const auto& k : cases) {
        ServProOpen = false;
        auto screen = open(k.mode);
        if (k.mode == JobScreenMode::ByCustomer) {
            screen->form()->custNoBox()->setText(QStringLiteral("00012"));
            QTest::keyClick(screen->form()->custNoBox(), Qt::Key_Return);
        }
        // A cash job is shown when Add is pressed.
        while (screen->currentJob() > QLatin1String("SERV1000001"))
            screen->showPrevious();
        ASSERT_EQ(screen->form()->termsBox()->currentText(), QStringLiteral("สด"));
        trigger(*screen, Add);
        EXPECT_EQ(screen->form()->termsBox()->currentText(), QString::fromUtf8(k.termsAfterAdd));
        if (k.typeCode) {
            screen->form()->custNoBox()->setText(QStringLiteral("00012"));
            QTest::keyClick(screen->form()->custNoBox(), Qt::Key_Return);
        }
        screen->form()->itemBox()->setText(QStringLiteral("AAA"));
        trigger(*screen, Save);
        const QString job = QStringLiteral("SERV100000%1").arg(next++);
        ASSERT_EQ(screen->currentJob(), job) << shown().toStdString();
        EXPECT_EQ(stored(job, "CUST_CRE").toString(), QStringLiteral("30 ว."));
        EXPECT_EQ(stored(job, "FG_OK").toInt(), 0);
    }
}

// The register's pick hands every customer box and the terms to the job
// screen, adding or not, and the item number comes next.
TEST_F(JobScreenFaults, ACustomerPickFillsEveryBoxWhetherAddingOrNot)
{
    db::Exec(c, QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_ZIP,"
                               " CUST_TEL, CUST_MOBILE, CUST_CRE) values ('00020', 'ร้าน ข', 'ที่อยู่ 1', 'ที่อยู่ 2',"
                               " 'เชียงใหม่', '50000', '053-1', '081-2', '45 ว.')"));
    insertJob(QStringLiteral("SERV1000001"), QStringLiteral("CUST_CRE"), QStringLiteral("'30 ว.'"));
    const struct {
        JobScreenMode mode;
        bool adding;
    } cases[] = {{JobScreenMode::ByDocument, false}, {JobScreenMode::ByDocument, true}, {JobScreenMode::ByItem, true}};
    for (const auto& k : cases) {
        ServProOpen = false;
        auto screen = open(k.mode);
        screen->activateWindow();
        if (k.mode == JobScreenMode::ByItem) {
            screen->form()->itemBox()->setText(QStringLiteral("AAA"));
            QTest::keyClick(screen->form()->itemBox(), Qt::Key_Return);
        }
        if (k.adding)
            trigger(*screen, Add);
        else
            trigger(*screen, Edit); // the pick button opens only while adding or editing
        QTest::mouseClick(screen->form()->customerPickButton(), Qt::LeftButton);
        if (!k.adding)
            trigger(*screen, QStringLiteral("&ยกเลิก")); // the register stays open after the edit ends
        RegisterScreen* picker = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<RegisterScreen*>(w); r && r->isPicking())
                picker = r;
        ASSERT_TRUE(picker);
        QApplication::processEvents();
        picker->goToRow(1); // 00020
        picker->closeScreen(true);
        QApplication::processEvents();
        QApplication::setActiveWindow(screen.get()); // back from the register's window

        JobHeaderForm* form = screen->form();
        const std::pair<const char*, const char*> boxes[] = {
            {"custNo", "00020"},     {"custName", "ร้าน ข"}, {"custAdd1", "ที่อยู่ 1"}, {"custAdd2", "ที่อยู่ 2"},
            {"custAdd4", "เชียงใหม่"}, {"custTel", "053-1"},   {"custMobile", "081-2"}};
        for (const auto& [name, value] : boxes)
            EXPECT_EQ(form->findChild<QLineEdit*>(QLatin1String(name))->text(), QString::fromUtf8(value)) << name;
        EXPECT_EQ(form->customerZip(), QStringLiteral("50000"));
        EXPECT_EQ(form->termsBox()->currentText(), QStringLiteral("45 ว."));
        EXPECT_EQ(QApplication::focusWidget(), form->itemBox());
        if (k.adding) {
            trigger(*screen, Save);
            EXPECT_EQ(stored(screen->currentJob(), "CUST_NO").toString(), QStringLiteral("00020")) << shown().toStdString();
            EXPECT_EQ(stored(screen->currentJob(), "CUST_CRE").toString(), QStringLiteral("45 ว."));
        } else {
            // Shown for the next job only: a change of the shown job starts from what is stored.
            trigger(*screen, Edit);
            EXPECT_EQ(form->custNoBox()->text(), QStringLiteral("00012"));
            trigger(*screen, QStringLiteral("&ยกเลิก"));
        }
    }
}

// An appointment time is hh:mm from 00:00 to 23:59, or blank.
TEST_F(JobScreenFaults, AppointmentTimesOutsideTheClockAreRefusedNamingTheBox)
{
    insertJob(QStringLiteral("SERV1000001"));
    auto screen = open(JobScreenMode::ByDocument);
    const struct {
        const char* time;
        bool saved;
    } cases[] = {{"99:99", false}, {"24:00", false}, {"12:60", false}, {"7 :30", false},
                 {"23:59", true},  {"00:00", true},  {"", true}};
    for (const auto& k : cases) {
        dialogs.shown.clear();
        trigger(*screen, Appointment);
        screen->form()->nextDateBox()->setDateText(QStringLiteral("20/01/2545"));
        screen->form()->nextTimeBox()->setTimeText(QString::fromLatin1(k.time));
        trigger(*screen, Save);
        EXPECT_EQ(screen->state().text() == QLatin1String("normal"), k.saved) << k.time;
        if (k.saved) {
            EXPECT_EQ(stored(QStringLiteral("SERV1000001"), "NEXT_TIME").toString().trimmed(),
                      QString::fromLatin1(k.time).isEmpty() ? QStringLiteral(":") : QString::fromLatin1(k.time));
            continue;
        }
        EXPECT_EQ(dialogs.shown, QStringList{jobheader::TimeWrong}) << k.time;
        EXPECT_TRUE(jobheader::TimeWrong.contains(QStringLiteral("\"เวลา\"")));
        EXPECT_EQ(QApplication::focusWidget(), screen->form()->nextTimeBox());
        trigger(*screen, QStringLiteral("&ยกเลิก"));
    }
}

// A logout turns an open screen into one that only shows; a login gives the
// new level's commands back without reopening it.
TEST_F(JobScreenFaults, AnOpenScreenFollowsLogoutAndLogin)
{
    insertJob(QStringLiteral("SERV1000001"));
    for (int openedAt : {1, 4}) {
        SetUserLevel(openedAt);
        ServProOpen = false;
        auto screen = open(JobScreenMode::ByDocument);
        auto* addPart = screen->findChild<QPushButton*>(QStringLiteral("addPart"));
        SetUserLevel(0);
        for (const QString& c : {Add, Edit, Delete, Finished, Appointment})
            EXPECT_FALSE(screen->command(c)->isEnabled()) << openedAt << c.toStdString();
        EXPECT_FALSE(addPart->isEnabled());
        // An add left open at logout is saved only after the next login.
        SetUserLevel(openedAt);
        trigger(*screen, Add);
        ASSERT_TRUE(screen->state().isEditing());
        SetUserLevel(0);
        EXPECT_FALSE(screen->command(Save)->isEnabled());
        SetUserLevel(2);
        EXPECT_TRUE(screen->command(Save)->isEnabled());
        trigger(*screen, QStringLiteral("&ยกเลิก"));
        for (const QString& c : {Add, Edit, Delete, Finished})
            EXPECT_TRUE(screen->command(c)->isEnabled()) << openedAt << c.toStdString();
        EXPECT_TRUE(screen->command(Delete)->isVisible()) << openedAt;
        EXPECT_TRUE(screen->findChild<QPushButton*>(QStringLiteral("deleteLine"))->isEnabled());
    }
}

// What the main window asks at exit: an add or edit of the job, or a line
// chosen in the entry panel, is saved or dropped as asked.
TEST_F(JobScreenFaults, AnEditInProgressIsSavedOrDroppedWhenTheProgramAsks)
{
    insertJob(QStringLiteral("SERV1000001"));
    const struct {
        const char* what;
        bool save;
    } cases[] = {{"job", true}, {"job", false}, {"line", true}, {"line", false}};
    for (const auto& k : cases) {
        ServProOpen = false;
        auto screen = open(JobScreenMode::ByDocument);
        EXPECT_FALSE(screen->hasUnsavedEdit());
        const int jobsBefore = db::Value(c, QStringLiteral("select count(*) from service")).toInt();
        const int linesBefore = db::Value(c, QStringLiteral("select count(*) from service1")).toInt();
        const bool job = QLatin1String(k.what) == QLatin1String("job");
        if (job) {
            trigger(*screen, Add);
            screen->form()->itemBox()->setText(QStringLiteral("BBB"));
        } else {
            screen->lines()->addPart();
            screen->lines()->chooseByCode(QStringLiteral("P1"));
        }
        EXPECT_TRUE(screen->hasUnsavedEdit()) << k.what;
        if (k.save)
            EXPECT_TRUE(screen->saveUnsavedEdit()) << k.what << dialogs.shown.join('|').toStdString();
        else
            screen->discardUnsavedEdit();
        EXPECT_FALSE(screen->hasUnsavedEdit()) << k.what << k.save;
        EXPECT_FALSE(screen->lines()->isEntryOpen());
        EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service")).toInt(), jobsBefore + (job && k.save));
        EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service1")).toInt(),
                  linesBefore + (!job && k.save));
    }
}

// A line save writes back the SDISC of the last header save (0 before
// any), not the discount of the line saved before it.
TEST_F(JobScreenFaults, ALineSaveWritesTheSdiscOfTheLastHeaderSave)
{
    insertJob(QStringLiteral("SERV1000001"));
    db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_SPRICE, CUT_STOCK) values ('S1', 'ค่าแรง', 100, '0')"));
    auto screen = open(JobScreenMode::ByDocument);
    JobLinesPanel* lines = screen->lines();
    auto saveLine = [&](const char* discount) {
        lines->addPart();
        lines->chooseByCode(QStringLiteral("S1"));
        lines->findChild<NumberBox*>(QStringLiteral("discount"))->setText(QLatin1String(discount));
        EXPECT_TRUE(lines->saveLine()) << dialogs.shown.join('|').toStdString();
        lines->closeEntry();
        return stored(QStringLiteral("SERV1000001"), "SDISC").toDouble();
    };
    EXPECT_EQ(saveLine("10"), 0);
    EXPECT_EQ(saveLine("20"), 0);
    trigger(*screen, Edit);
    trigger(*screen, Save);
    EXPECT_EQ(stored(QStringLiteral("SERV1000001"), "SDISC").toDouble(), 20); // the last line's
    EXPECT_EQ(saveLine("5"), 20);
    EXPECT_EQ(saveLine("7"), 20);
}

// The pick list is in code order; a name search lands on the first part of
// that order whose name begins with the text, not the first by name.
TEST_F(JobScreenFaults, TheLinePickersNameSearchFollowsTheListsOrder)
{
    insertJob(QStringLiteral("SERV1000001"));
    db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_SPRICE, CUT_STOCK) values"
                               " ('A1', 'กรองอากาศ', 80, '0'), ('Z9', 'กรอง', 60, '0')"));
    auto screen = open(JobScreenMode::ByDocument);
    JobLinesPanel* lines = screen->lines();
    lines->addPart();
    lines->findChild<QRadioButton*>(QStringLiteral("searchByName"))->setChecked(true);
    lines->chooseByCode(QStringLiteral("กรอง"));
    EXPECT_EQ(lines->findChild<QLabel*>(QStringLiteral("partName"))->text(), QStringLiteral("กรองอากาศ"));
}
