#include "FakeDialogs.h"
#include "documents/BillingFixture.h"
#include "app/MainMenu.h"
#include "app/TPservice.h"
#include "billing/TP_Bill2.h"
#include "common/Clock.h"
#include "print/PreviewSinks.h"
#include "ui/DatePicker.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

// The billing screen driven through its widgets on the billing fixture,
// with today in December 2569.
class TP_Bill2Test : public BillingFixture {
protected:
    FakeDialogs dialogs;
    std::unique_ptr<TP_Bill2> screen;
    QStringList titles;

    void SetUp() override
    {
        BillingFixture::SetUp();
        SetClock(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        open();
    }
    void TearDown() override { SetClock({}); }

    void open()
    {
        screen = std::make_unique<TP_Bill2>();
        screen->show();
        QObject::connect(screen.get(), &QWidget::windowTitleChanged, [this](const QString& t) { titles << t; });
    }

    template <typename T>
    T* find(const char* name)
    {
        T* w = screen->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    QTableWidget* groups() { return find<QTableWidget>("groupList"); }
    QTableWidget* jobs() { return find<QTableWidget>("jobList"); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }

    QStringList column(QTableWidget* t, int col)
    {
        QStringList list;
        for (int r = 0; r < t->rowCount(); ++r)
            list << t->item(r, col)->text();
        return list;
    }

    // Marks the current group with the status of index `state`.
    void markGroup(int state)
    {
        click("editButton");
        find<QRadioButton>(QStringLiteral("status%1").arg(state).toLatin1().constData())->click();
        click("saveButton");
    }
};

TEST_F(TP_Bill2Test, OpensOnTheCurrentMonthWithNothingListed)
{
    EXPECT_EQ(find<DatePicker>("dueFrom")->dateText(), QStringLiteral("01/12/2569"));
    EXPECT_EQ(find<DatePicker>("dueTo")->dateText(), QStringLiteral("31/12/2569"));
    EXPECT_EQ(find<QComboBox>("typeChoice")->currentText(), QStringLiteral("ใบส่งของ"));
    EXPECT_EQ(find<QComboBox>("filterChoice")->currentText(), QStringLiteral("ยังไม่ดำเนินการ"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ"));
    EXPECT_EQ(text("listTotal"), QStringLiteral("0.00"));
    for (const char* name : {"noteButton", "receiptButton", "reportButton", "editButton", "saveButton", "cancelButton"})
        EXPECT_FALSE(find<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(find<QGroupBox>("statusChoice")->isEnabled());

    // Picking a first due date ends the range at the end of its month.
    DatePicker* from = find<DatePicker>("dueFrom");
    from->setDateText(QStringLiteral("15/02/2571"));
    emit from->doubleClicked();
    EXPECT_EQ(find<DatePicker>("dueTo")->dateText(), QStringLiteral("29/02/2571"));
    from->setDateText(QStringLiteral("03/02/2570"));
    from->showCalendar();
    auto* year = from->calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->text(), QStringLiteral("2570")); // the Buddhist era, as the box
    from->calendar()->hide();
    EXPECT_EQ(find<DatePicker>("dueTo")->dateText(), QStringLiteral("28/02/2570"));
}

// Two months of one customer are two groups; the job list of a group leaves
// out a job billed apart, one due outside the range and one in another
// state; the totals round each job to the satang first.
TEST_F(TP_Bill2Test, ListsGroupsAndTheJobsOfTheCurrentGroup)
{
    click("processButton");
    EXPECT_EQ(titles, QStringList({"การวางบิล / เก็บเงิน  ประเภทใบส่งของ  ....กำลังประมวลผล....",
                                   "การวางบิล / เก็บเงิน  ประเภทใบส่งของ"}));
    EXPECT_EQ(column(groups(), 0), QStringList({NovemberGroup, NovemberGroup, NovemberGroup, NovemberGroup,
                                                DecemberGroup, DecemberGroup}));
    EXPECT_EQ(text("listTotal"), QStringLiteral("2,220.25"));
    EXPECT_EQ(column(jobs(), 0), QStringList({"AB011000101", "AB011000102", "AB011000109"}));
    EXPECT_EQ(text("groupTotal"), QStringLiteral("1,850.25"));
    for (const char* name : {"noteButton", "receiptButton", "reportButton", "editButton"})
        EXPECT_TRUE(find<QPushButton>(name)->isEnabled()) << name;

    groups()->setCurrentCell(4, 0);
    EXPECT_EQ(column(jobs(), 0), QStringList({"AB011000106", "AB011000110"}));
    EXPECT_EQ(column(jobs(), 3), QStringList({"100.00", "200.00"}));
    EXPECT_EQ(text("groupTotal"), QStringLiteral("300.00"));

    // A change of choice lists again at once, its busy title without the blanks.
    titles.clear();
    find<QComboBox>("filterChoice")->setCurrentIndex(collection::Received);
    EXPECT_EQ(titles.value(0), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ....กำลังประมวลผล...."));
    EXPECT_EQ(column(groups(), 0), QStringList({NovemberGroup})); // the cash job
    titles.clear();
    find<QComboBox>("typeChoice")->setCurrentIndex(1);
    EXPECT_EQ(titles.value(1), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบกำกับภาษี"));
    EXPECT_EQ(groups()->rowCount(), 0);
    EXPECT_FALSE(find<QPushButton>("reportButton")->isEnabled());
}

// Saving a group changes only its jobs listed in the filter's state: a cash
// job sharing the key stays paid, a job due outside the range and one
// billed apart stay as they were, and a job another workstation changed
// meanwhile keeps that change. The group keeps its jobs until the next
// listing, which shows them under their new state.
TEST_F(TP_Bill2Test, SavingAGroupChangesOnlyItsListedJobs)
{
    click("processButton");
    db::Exec(c, QStringLiteral("update service set FG_OK = 1 where SERV_NO = 'AB011000102'"));
    markGroup(collection::Waiting);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('\n')).toStdString();
    const struct {
        const char* job;
        int state;
    } expected[] = {{"AB011000101", 2}, {"AB011000102", 1}, {"AB011000109", 2},
                    {"AB011000103", 0}, {"AB011000104", 1}, {"AB011000105", 0}};
    for (const auto& e : expected)
        EXPECT_EQ(stateOf(QString::fromLatin1(e.job)), e.state) << e.job;
    EXPECT_FALSE(screen->hasUnsavedEdit());
    EXPECT_EQ(column(jobs(), 4), QStringList({"2", "1", "2"}));

    groups()->setCurrentCell(4, 0);
    groups()->setCurrentCell(0, 0);
    EXPECT_EQ(column(jobs(), 0), QStringList({"AB011000101", "AB011000102", "AB011000109"}));
    EXPECT_EQ(column(jobs(), 4), QStringList({"2", "1", "2"}));

    click("processButton");
    EXPECT_EQ(column(groups(), 0), QStringList({NovemberGroup, DecemberGroup, DecemberGroup}));
    EXPECT_TRUE(column(jobs(), 0).isEmpty()); // only the job billed apart is left of it
    find<QComboBox>("filterChoice")->setCurrentIndex(collection::Waiting);
    EXPECT_EQ(column(groups(), 0), QStringList({NovemberGroup, NovemberGroup, QStringLiteral("06911100002")}));
}

TEST_F(TP_Bill2Test, CancelStoresNothing)
{
    click("processButton");
    click("editButton");
    EXPECT_TRUE(screen->hasUnsavedEdit());
    EXPECT_FALSE(find<QPushButton>("processButton")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>("status0")->isChecked()); // the current job's state
    find<QRadioButton>("status1")->click();
    click("cancelButton");
    EXPECT_FALSE(screen->hasUnsavedEdit());
    EXPECT_EQ(stateOf(QStringLiteral("AB011000101")), 0);
}

// A save that meets another workstation's lock changes nothing of the group
// and leaves the screen editing.
TEST_F(TP_Bill2Test, ALockedSaveChangesNothingAndKeepsEditing)
{
    db::SetBusyTimeout(100);
    open();
    db::SetBusyTimeout(3000);
    click("processButton");
    {
        db::Connection other(QStringLiteral("other-workstation"));
        db::WriteTransaction holding(other);
        db::LockRow(other, QStringLiteral("service"), QStringLiteral("SERV_NO"), QStringLiteral("AB011000102"));
        markGroup(collection::Received);
    }
    EXPECT_EQ(dialogs.shown, QStringList({db::SaveFailedMessage}));
    EXPECT_TRUE(screen->hasUnsavedEdit());
    EXPECT_TRUE(find<QPushButton>("saveButton")->isEnabled());
    for (const char* job : {"AB011000101", "AB011000102", "AB011000109"})
        EXPECT_EQ(stateOf(QString::fromLatin1(job)), 0) << job;
}

// Any other failure names its cause, and the first job's change is undone.
TEST_F(TP_Bill2Test, AFailedSaveOnSqliteNamesItsCause)
{
    db::Exec(c, QStringLiteral("create trigger refuse before update on service when old.SERV_NO = 'AB011000109'"
                               " begin select raise(abort, 'refused by the test'); end"));
    click("processButton");
    markGroup(collection::Received);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().startsWith(db::SaveFailedMessage + QStringLiteral("\nสาเหตุ: ")));
    EXPECT_TRUE(dialogs.shown.first().contains(QStringLiteral("refused by the test")));
    EXPECT_TRUE(screen->hasUnsavedEdit());
    EXPECT_EQ(stateOf(QStringLiteral("AB011000101")), 0);
}

TEST_F(TP_Bill2Test, OneRowWithoutABillingKeyIsNoBillingData)
{
    find<DatePicker>("dueFrom")->setDateText(QStringLiteral("09/01/2570"));
    find<DatePicker>("dueTo")->setDateText(QStringLiteral("09/01/2570"));
    click("processButton");
    EXPECT_EQ(dialogs.shown, QStringList({TP_Bill2::NoBillingMessage}));
    EXPECT_EQ(groups()->rowCount(), 0);
    EXPECT_EQ(jobs()->rowCount(), 0);
}

// The print commands print the rows shown: the receipt of a group just
// marked paid, and the report of the whole group list.
TEST_F(TP_Bill2Test, PrintsTheRowsShown)
{
    print::KeepingPreviewSink preview;
    click("processButton");
    markGroup(collection::Received);
    click("receiptButton");
    click("noteButton");
    click("reportButton");
    ASSERT_EQ(preview.documents.size(), 3) << dialogs.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(preview.documents.at(0).texts("line.job"), QStringList({"AB011000101", "AB011000102", "AB011000109"}));
    EXPECT_EQ(preview.documents.at(0).texts("customer.name"), QStringList({"นาย สมชาย ใจดี"}));
    EXPECT_EQ(preview.documents.at(1).texts("total"), QStringList({"1,850.25"}));
    EXPECT_EQ(preview.documents.at(2).texts("line.no").size(), 6);
}

TEST(TP_Bill2Menu, DebtorsOpensTheBillingScreenOnce)
{
    TempDataFolder folder;
    FakeDialogs dialogs;
    Bill2Open = false;
    TPservice w;
    w.runCommand(cmd::Debtors);
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_NE(qobject_cast<TP_Bill2*>(w.mdiArea()->subWindowList().first()->widget()), nullptr);
    EXPECT_TRUE(Bill2Open);
    w.runCommand(cmd::Debtors);
    EXPECT_EQ(dialogs.shown, QStringList({QStringLiteral("ปิดหน้าต่างอื่น ๆ ก่อน...")}));
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
    w.mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Bill2Open);
}
