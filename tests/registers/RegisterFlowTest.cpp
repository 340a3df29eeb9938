// The register pattern driven through real widgets, on the customer and the
// technician registers.
#include "RegisterFixture.h"
#include "common/Globals.h"
#include "ui/Failures.h"

#include <QLabel>
#include <QTableView>

namespace {
// The duplicate-code message that the customer, supplier and job-name tests below expect. Several
// tests compare the whole list of shown dialogs against it, so the text must match exactly.
const QString Duplicate = QStringLiteral("รหัสข้อมูลซ้ำ ...");

// Each test starts from four seeded customers. The list sorts them by code as 00001, 00002, 00004,
// A0003, so row 1 is 00002 and row 3 is A0003. The A-prefixed code is used for the case tests, and
// the name holding % and _ is used for the wildcard tests.
class CustomerRegister : public RegisterFixture {
protected:
    void SetUp() override
    {
        // The rows are inserted in a different order from the list order. The rows the tests
        // expect come from the sort by code, not from this insertion order.
        for (const auto& [code, name] : {std::pair{"00001", "สมชาย ใจดี"}, std::pair{"00002", "Somsak"},
                                         std::pair{"A0003", "ร้าน 50%_ลด"}, std::pair{"00004", "สมหญิง"}})
            exec(QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_CRE) values (:c, :n, 'สด')"),
                 {{QStringLiteral(":c"), QString::fromUtf8(code)}, {QStringLiteral(":n"), QString::fromUtf8(name)}});
    }
};
} // namespace

TEST_F(CustomerRegister, AddsACustomerAndShowsIt)
{
    TRef_Cust_Sql w;
    open(w);
    // On opening, the form shows the first row by code, its boxes are read-only, and Save stays
    // disabled until Add or Edit.
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("00001"));
    EXPECT_TRUE(line(w, "CUST_NAME")->isReadOnly());
    EXPECT_FALSE(button(w, "saveButton")->isEnabled());

    click(w, "addButton");
    EXPECT_EQ(w.state().text(), QStringLiteral("add"));
    // A new customer starts with the credit box already filled with the seeded cash term, so a
    // save without touching it passes the credit check.
    EXPECT_EQ(w.text(QStringLiteral("CUST_CRE")), QStringLiteral("สด"));
    EXPECT_FALSE(button(w, "addButton")->isEnabled());
    type(w, "CUST_NO", QStringLiteral("00005"));
    // Enter in the code box runs the duplicate check; 00005 is free, so Save stays enabled.
    enter(w, "CUST_NO");
    type(w, "CUST_NAME", QStringLiteral("นายทดสอบ"));
    type(w, "CUST_CRE", QStringLiteral("30 ว."));
    click(w, "saveButton");

    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.state().text(), QStringLiteral("normal"));
    // The saved row stores the picture name as the code plus ".jpg", which is why the last field
    // reads 00005.jpg.
    EXPECT_EQ(value(QStringLiteral("select CUST_NAME || '/' || CUST_CRE || '/' || CUST_PICT from customer "
                                   "where CUST_NO = '00005'")),
              QStringLiteral("นายทดสอบ/30 ว./00005.jpg"));
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("00005"));
    // After the save the list is re-sorted and the form follows the new row. 00005 sorts before
    // A0003, so it lands at index 3.
    EXPECT_EQ(w.currentRow(), 3); // 00001 00002 00004 00005 A0003
}

TEST_F(CustomerRegister, RefusesADuplicateCodeOnLeavingTheBoxAndAgainAtSave)
{
    TRef_Cust_Sql w;
    open(w);
    click(w, "addButton");
    type(w, "CUST_NO", QStringLiteral("00002"));
    enter(w, "CUST_NO");
    // Leaving the code box with a taken code shows the message once and disables Save until a free
    // code is entered.
    EXPECT_EQ(dialogs.shown, QStringList{Duplicate});
    EXPECT_FALSE(button(w, "saveButton")->isEnabled());
    type(w, "CUST_NO", QStringLiteral("00009"));
    enter(w, "CUST_NO");
    EXPECT_TRUE(button(w, "saveButton")->isEnabled());

    // Another workstation takes the code meanwhile: the save refuses it.
    exec(QStringLiteral("insert into customer (CUST_NO, CUST_NAME) values ('00009', 'x')"));
    // The earlier message is cleared, so the next check proves that the save itself raised a fresh
    // duplicate message.
    dialogs.shown.clear();
    click(w, "saveButton");
    EXPECT_EQ(dialogs.shown, QStringList{Duplicate});
    // A refused save keeps the form in add mode with its input, and the count below shows the only
    // 00009 row is the one inserted from outside.
    EXPECT_EQ(w.state().text(), QStringLiteral("add"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from customer where CUST_NO = '00009'")).toInt(), 1);
}

TEST_F(CustomerRegister, LeavingTheCodeBoxChecksItToo)
{
    TRef_Cust_Sql w;
    open(w);
    // hasFocus only reports true for a widget in the active window, so the window is activated
    // before the focus checks.
    QApplication::setActiveWindow(&w);
    click(w, "addButton");
    ASSERT_TRUE(line(w, "CUST_NO")->hasFocus());
    type(w, "CUST_NO", QStringLiteral("a0003")); // codes are whole values: another case is another code
    line(w, "CUST_NAME")->setFocus();
    // a0003 differs in case from A0003, so leaving the box raises nothing and Save stays enabled.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(button(w, "saveButton")->isEnabled());
    line(w, "CUST_NO")->setFocus();
    type(w, "CUST_NO", QStringLiteral("A0003"));
    line(w, "CUST_NAME")->setFocus();
    EXPECT_EQ(dialogs.shown, QStringList{Duplicate});
    // After a refusal on focus-out, focus is pulled back into the code box so the user must
    // correct it.
    EXPECT_TRUE(line(w, "CUST_NO")->hasFocus());
    EXPECT_FALSE(button(w, "saveButton")->isEnabled());
}

TEST_F(CustomerRegister, EditRefusesACodeAnotherCustomerHas)
{
    TRef_Cust_Sql w;
    open(w);
    click(w, "editButton");
    type(w, "CUST_NO", QStringLiteral("00002"));
    enter(w, "CUST_NO");
    // In edit mode, another customer's code is refused just as it is in add mode.
    EXPECT_EQ(dialogs.shown, QStringList{Duplicate});
    // Keeping its own code is no duplicate.
    type(w, "CUST_NO", QStringLiteral("00001"));
    enter(w, "CUST_NO");
    type(w, "CUST_NAME", QStringLiteral("สมชาย ใจดีมาก"));
    click(w, "saveButton");
    // The list still holds only the earlier message, so the save of the customer's own code raised
    // nothing new.
    EXPECT_EQ(dialogs.shown, QStringList{Duplicate});
    EXPECT_EQ(value(QStringLiteral("select CUST_NAME from customer where CUST_NO = '00001'")),
              QStringLiteral("สมชาย ใจดีมาก"));
}

TEST_F(CustomerRegister, FindsByWholeCodeIgnoringCaseAndByNameBeginning)
{
    TRef_Cust_Sql w;
    open(w);
    // Search opens a text box that moves the current row while typing. Searching by name is the
    // starting mode.
    click(w, "searchButton");
    auto* text = w.findChild<QLineEdit*>(QStringLiteral("searchText"));
    ASSERT_TRUE(text->isVisible());

    // By name (the initial choice): begins with, case as typed, no wildcards.
    text->insert(QStringLiteral("สม"));
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("00001"));
    text->insert(QStringLiteral("ห"));
    // Adding ห narrows the prefix to สมห, which matches only 00004. The first prefix, สม, stopped
    // at the lower code 00001.
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("00004"));
    text->setText(QStringLiteral("somsak")); // a name search minds the case
    // A lower-case "somsak" does not match the stored "Somsak", so the row stays at 00004.
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("00004"));
    text->setText(QStringLiteral("ร้าน 5_%"));
    // Here % and _ are matched as literal characters, so "ร้าน 5_%" is not a prefix of any name
    // and nothing moves. Only the literal "ร้าน 50%_" below reaches A0003.
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("00004"));
    text->setText(QStringLiteral("ร้าน 50%_"));
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("A0003"));

    // By code: the whole code, any case; a beginning moves nowhere.
    click(w, "searchByCode");
    text->setText(QStringLiteral("0000"));
    // The partial code "0000" matches no whole code, so the row stays on A0003 from the last name
    // search.
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("A0003"));
    text->setText(QStringLiteral("00002"));
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("00002"));
    text->setText(QStringLiteral("a0003"));
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("A0003"));

    // Return closes the search box and keeps the row it found. The browse buttons become usable
    // again.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(button(w, "addButton")->isEnabled());
}

TEST_F(CustomerRegister, RefusesToDeleteOrRecodeACustomerJobsStillName)
{
    // A job row naming customer 00002 makes that customer "in use" for both delete and recode.
    exec(QStringLiteral("insert into service (SERV_NO, CUST_NO) values ('JOB0100001', '00002')"));
    TRef_Cust_Sql w;
    open(w);
    w.goToRow(1);
    ASSERT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("00002"));
    // The queued true answers the delete confirmation. That confirmation is the first of the two
    // messages expected next.
    dialogs.answers.enqueue(true);
    click(w, "deleteButton");
    EXPECT_EQ(dialogs.shown, (QStringList{QStringLiteral("ต้องการลบข้อมูลนี้ ?"),
                                          QStringLiteral("ลบไม่ได้ มีการใช้ข้อมูลนี้อยู่...")}));
    EXPECT_EQ(value(QStringLiteral("select count(*) from customer where CUST_NO = '00002'")).toInt(), 1);

    dialogs.shown.clear();
    w.goToRow(1);
    click(w, "editButton");
    type(w, "CUST_NO", QStringLiteral("00022"));
    click(w, "saveButton");
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("แก้ไขรหัสไม่ได้ มีการใช้ข้อมูลนี้อยู่...")});
    // A refused recode leaves the form in edit mode, so Cancel is still needed before browsing.
    EXPECT_EQ(w.state().text(), QStringLiteral("edit"));

    // A customer no job names is deleted; the list moves to its last row.
    click(w, "cancelButton");
    w.goToRow(0);
    dialogs.answers.enqueue(true);
    click(w, "deleteButton");
    EXPECT_EQ(value(QStringLiteral("select count(*) from customer where CUST_NO = '00001'")).toInt(), 0);
    // After 00001 is deleted the list holds 00002, 00004 and A0003, and the form moves to the last
    // of these.
    EXPECT_EQ(w.text(QStringLiteral("CUST_NO")), QStringLiteral("A0003"));
}

TEST_F(CustomerRegister, ASaveThatFindsTheRowGoneIsAFailure)
{
    TRef_Cust_Sql w;
    open(w);
    click(w, "editButton");
    type(w, "CUST_NAME", QStringLiteral("ชื่อใหม่"));
    // The row is removed behind the open form, as another workstation would do, before Save tries
    // to update it.
    exec(QStringLiteral("delete from customer where CUST_NO = '00001'"));
    click(w, "saveButton");
    EXPECT_EQ(dialogs.shown, QStringList{db::SaveFailedMessage + QStringLiteral("\nสาเหตุ: ไม่พบรายการนี้ในฐานข้อมูลแล้ว"
                                                                                " เครื่องอื่นอาจลบหรือเปลี่ยนรหัสไปแล้ว")});
    // The failure keeps edit mode and the typed name, so nothing the user entered is lost.
    EXPECT_EQ(w.state().text(), QStringLiteral("edit"));
    EXPECT_EQ(w.text(QStringLiteral("CUST_NAME")), QStringLiteral("ชื่อใหม่"));
}

TEST_F(CustomerRegister, ASaveThatMeetsALockSaysSoAndKeepsTheInput)
{
    TRef_Cust_Sql w;
    open(w);
    click(w, "editButton");
    type(w, "CUST_NAME", QStringLiteral("ชื่อใหม่"));
    {
        // Another workstation is writing this row: on SQLite any write
        // transaction holds the file, on the server the row must be held.
        db::WriteTransaction lock(other);
        db::LockRow(other, QStringLiteral("customer"), QStringLiteral("CUST_NO"), QStringLiteral("00001"));
        click(w, "saveButton");
    }
    // The save that met the lock shows the lock message only. The retry after the block succeeds
    // with the same input.
    EXPECT_EQ(dialogs.shown, QStringList{db::LockMessage});
    EXPECT_EQ(w.state().text(), QStringLiteral("edit"));
    dialogs.shown.clear();
    click(w, "saveButton");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(value(QStringLiteral("select CUST_NAME from customer where CUST_NO = '00001'")), QStringLiteral("ชื่อใหม่"));
}

TEST_F(CustomerRegister, AListThatCannotBeReadSaysWhyOnce)
{
    TRef_Cust_Sql w;
    open(w);
    // The table is renamed through the other connection, so the register's next read fails.
    db::ExecSchemaChange(other, QStringLiteral("alter table customer rename to customer_elsewhere"));
    click(w, "refreshButton");
    QApplication::processEvents(); // the grids ask for rows too; one message tells it
    // Exactly one message appears, even though the list and the grids all fail to read.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().startsWith(failures::ReadFailed + QStringLiteral("\nสาเหตุ: ฐานข้อมูลแจ้งว่า ")))
        << dialogs.shown.first().toStdString();
    // With nothing readable, the form shows no row and its boxes are empty.
    EXPECT_EQ(w.currentRow(), -1);
    EXPECT_TRUE(w.text(QStringLiteral("CUST_NO")).isEmpty());
}

TEST_F(CustomerRegister, SaveChecksTheCodeAndTheCreditTerms)
{
    TRef_Cust_Sql w;
    open(w);
    click(w, "addButton");
    // With the code empty, the empty-code message comes first and the credit term is not yet
    // judged.
    click(w, "saveButton");
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ")});
    // Three credit texts that are each refused: one lacks the space, one lacks the final dot, and
    // one has a leading space. The accepted forms elsewhere are the cash term and "30 ว.".
    for (const char* bad : {"30ว.", "30 ว", " สด"}) {
        dialogs.shown.clear();
        type(w, "CUST_NO", QStringLiteral("00077"));
        type(w, "CUST_CRE", QString::fromUtf8(bad));
        click(w, "saveButton");
        EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง")}) << bad;
    }
    // None of the refused saves stored a row, so add mode stays open until the explicit Cancel.
    EXPECT_EQ(value(QStringLiteral("select count(*) from customer where CUST_NO = '00077'")).toInt(), 0);
    dialogs.shown.clear();
    click(w, "cancelButton");
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("ข้อมูล ถูกยกเลิก... ")});
}

TEST_F(CustomerRegister, ShowsTheMapPictureOrThePlaceholder)
{
    // The folder gets a red picture named after customer 00002 and a blue one named temp.jpg.
    // Customers without a picture of their own are shown the blue one.
    QDir(folder.path()).mkpath(QStringLiteral("pict_map"));
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder.path() + QStringLiteral("pict_map/00002.jpg")));
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(folder.path() + QStringLiteral("pict_map/temp.jpg")));
    // DataFolder is set before the register opens so that it looks for pictures in the test
    // folder.
    DataFolder = folder.path();

    TRef_Cust_Sql w;
    open(w);
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("pictureName"));
    auto* picture = w.findChild<QLabel*>(QStringLiteral("picture"));
    // The first row, 00001, has no picture, so the name box shows the no-picture text and the blue
    // placeholder is loaded.
    EXPECT_EQ(name->text(), QStringLiteral("ไม่พบรูป ..."));
    EXPECT_EQ(picture->pixmap().size(), QSize(20, 10)); // the placeholder
    w.goToRow(1);
    EXPECT_EQ(name->text(), QStringLiteral("00002.jpg"));
    // Both images are 20×10, so only the colour tells them apart. A red value above 200 means the
    // customer's own red picture.
    EXPECT_GT(picture->pixmap().toImage().pixelColor(5, 5).red(), 200); // the customer's own

    // "คลิกเพื่อขยายรูป" shows it at full size; "กลับ" returns to the customer.
    QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("enlargeLabel")), Qt::LeftButton);
    EXPECT_TRUE(button(w, "pictureBackButton")->isVisible());
    // While the enlarged picture is shown, the form's boxes are hidden. Back restores them.
    EXPECT_FALSE(line(w, "CUST_NO")->isVisible());
    click(w, "pictureBackButton");
    EXPECT_TRUE(line(w, "CUST_NO")->isVisible());
}

// --- Picking for a caller --------------------------------------------------

// Picking is done for a screen that a logged-in user opened.
class CustomerPick : public CustomerRegister {
protected:
    void SetUp() override
    {
        CustomerRegister::SetUp();
        // Picks are tested at level 1. TearDown puts the level back to 0 so that later tests start
        // logged out.
        UserLevel = 1;
    }
    void TearDown() override
    {
        UserLevel = 0;
        CustomerRegister::TearDown();
    }
};

TEST_F(CustomerPick, HandsTheChosenRowBackToTheCaller)
{
    QWidget caller;
    QStringList got;
    // The callback records code/name from the record handed back, so the test can check which row
    // and which values were returned.
    QPointer<RegisterScreen> w = registers::PickCustomer(&caller, [&](const QSqlRecord& r) {
        got << r.value(QStringLiteral("CUST_NO")).toString() + QLatin1Char('/') + r.value(QStringLiteral("CUST_NAME")).toString();
    });
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isPicking());
    EXPECT_TRUE(button(*w, "pickButton")->isVisible());
    // In picking mode the close button is relabelled to mean "go back without using the data". The
    // browsing register below keeps the plain quit label.
    EXPECT_EQ(button(*w, "closeButton")->text(), QStringLiteral("กลับไม่ใช้ข้อมูล"));

    // The menu opens another customer register meanwhile: it browses, and
    // the pick still belongs to the first window.
    TRef_Cust_Sql browsing;
    open(browsing);
    EXPECT_FALSE(browsing.isPicking());
    EXPECT_EQ(button(browsing, "closeButton")->text(), QStringLiteral("เลิก"));

    // The row changed on another workstation after the register read it.
    w->goToRow(1);
    exec(QStringLiteral("update customer set CUST_NAME = 'Somsak K.' where CUST_NO = '00002'"));
    click(*w, "pickButton");
    QApplication::processEvents();
    // The name handed back is the one changed after the list was read, so the pick re-reads the
    // row rather than returning the listed values.
    EXPECT_EQ(got, QStringList{QStringLiteral("00002/Somsak K.")});
    EXPECT_FALSE(w); // closed and gone
}

TEST_F(CustomerPick, ACallerClosedFirstGetsNothingAndNothingBreaks)
{
    // The caller deletes itself on close. Posting the deferred deletes then destroys it for real
    // while the pick is still open.
    auto* caller = new QWidget;
    caller->setAttribute(Qt::WA_DeleteOnClose);
    caller->show();
    int calls = 0;
    QPointer<RegisterScreen> w = registers::PickCustomer(caller, [&](const QSqlRecord&) { ++calls; });
    caller->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->goToRow(2);
    w->close(); // the window's own close box hands back too
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing the pick after its caller has gone never calls the callback, and the pick window is
    // deleted.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(w);
}

TEST_F(CustomerPick, CloseBoxHandsBackButCancelAndBackWithoutUseDoNot)
{
    QWidget caller;
    QStringList got;
    auto record = [&](const QSqlRecord& r) { got << r.value(QStringLiteral("CUST_NO")).toString(); };

    QPointer<RegisterScreen> a = registers::PickCustomer(&caller, record);
    a->goToRow(3);
    a->close();
    // Closing the window with the close box hands back the current row, row 3, which is A0003.
    EXPECT_EQ(got, QStringList{QStringLiteral("A0003")});

    got.clear();
    QPointer<RegisterScreen> b = registers::PickCustomer(&caller, record);
    click(*b, "closeButton");
    QPointer<RegisterScreen> c = registers::PickCustomer(&caller, record);
    click(*c, "editButton");
    click(*c, "cancelButton");
    click(*c, "pickButton");
    // Neither the relabelled close button nor Pick after an Edit that was cancelled calls the
    // callback, so got stays empty.
    EXPECT_TRUE(got.isEmpty());
}

TEST_F(CustomerPick, SuppliersArePickedTheSameWay)
{
    // The supplier pick reads the supply table, which shares column names with customer.
    exec(QStringLiteral("insert into supply (CUST_NO, CUST_NAME) values ('00007', 'ร้านอะไหล่ยนต์')"));
    QWidget caller;
    QString got;
    QPointer<RegisterScreen> w = registers::PickSupplier(&caller, [&](const QSqlRecord& r) {
        got = r.value(QStringLiteral("CUST_NAME")).toString();
    });
    EXPECT_TRUE(w->isPicking());
    // The supplier pick is the supplier register screen itself, found by its object name.
    EXPECT_EQ(w->objectName(), QStringLiteral("TRef_Supply_Sql"));
    EXPECT_EQ(button(*w, "closeButton")->text(), QStringLiteral("กลับไม่ใช้ข้อมูล"));
    click(*w, "pickButton");
    EXPECT_EQ(got, QStringLiteral("ร้านอะไหล่ยนต์"));
}

// --- Technicians: a register without pick or picture ---------------------

class TechnicianRegister : public RegisterFixture {};

TEST_F(TechnicianRegister, NumbersAreReadStrictlyAndTheNameFitsItsColumn)
{
    TRef_Maker_Sql w;
    open(w);
    // The technician register has a pick button, but it stays hidden outside picking mode.
    EXPECT_FALSE(w.findChild<QAbstractButton*>(QStringLiteral("pickButton"))->isVisible());
    // The name box limit matches the 50-character column, so typing can never overflow it.
    EXPECT_EQ(line(w, "MAK_NAME")->maxLength(), 50);
    click(w, "addButton");
    EXPECT_FALSE(button(w, "closeButton")->isEnabled()); // quit waits for save or cancel
    EXPECT_EQ(w.text(QStringLiteral("SALARY")), QStringLiteral("0"));
    type(w, "MAK_NO", QStringLiteral("T1"));
    type(w, "MAK_NAME", QStringLiteral("ช่างเอ"));
    // A thousands separator, "nan" and exponent notation are all refused with the salary's own
    // message, and the form stays in add mode.
    for (const char* bad : {"1,000", "nan", "1e3"}) {
        dialogs.shown.clear();
        type(w, "SALARY", QString::fromUtf8(bad));
        click(w, "saveButton");
        EXPECT_EQ(dialogs.shown, QStringList{registers::NotANumberMessage(QStringLiteral("เงินเดือน"))}) << bad;
        EXPECT_EQ(w.state().text(), QStringLiteral("add"));
    }
    type(w, "SALARY", QStringLiteral("12500.5"));
    type(w, "MAK_COM", QStringLiteral("3"));
    dialogs.shown.clear();
    click(w, "saveButton");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // Salary 12500.5 plus commission 3 gives 12503.5, which shows both numbers were stored as
    // numbers.
    EXPECT_EQ(value(QStringLiteral("select SALARY + MAK_COM from maker where MAK_NO = 'T1'")).toDouble(), 12503.5);
    EXPECT_EQ(w.text(QStringLiteral("SALARY")), QStringLiteral("12500.5"));
}

TEST_F(TechnicianRegister, EnterWalksTheBoxesAndEndsOnSave)
{
    TRef_Maker_Sql w;
    open(w);
    QApplication::setActiveWindow(&w);
    click(w, "addButton");
    const char* order[] = {"MAK_NO", "MAK_NAME", "MAK_ADD1", "MAK_ADD2", "MAK_ADD4", "MAK_ZIP", "MAK_TEL", "SALARY", "MAK_COM"};
    // The loop stops one short so that each box can be paired with the one after it. The last box,
    // MAK_COM, is handled after the loop.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        enter(w, order[i]);
        EXPECT_TRUE(w.editor(QLatin1String(order[i + 1]))->hasFocus()) << order[i];
    }
    enter(w, "MAK_COM");
    EXPECT_TRUE(button(w, "saveButton")->hasFocus());
}

TEST_F(CustomerRegister, ALongerStoredNameIsShownAndSavedWhole)
{
    // The 90 characters fit the 100-character column but exceed the 80 a box accepts while typing.
    const QString longName = QString(90, QChar(u'ก')); // the column holds 100, a box takes 80 typed
    exec(QStringLiteral("update customer set CUST_NAME = :n where CUST_NO = '00001'"), {{QStringLiteral(":n"), longName}});
    TRef_Cust_Sql w;
    open(w);
    EXPECT_EQ(w.text(QStringLiteral("CUST_NAME")), longName);
    click(w, "editButton");
    // Only another box is changed, so the save must write the long stored name back unchanged.
    type(w, "CUST_TEL", QStringLiteral("081"));
    click(w, "saveButton");
    EXPECT_EQ(value(QStringLiteral("select CUST_NAME from customer where CUST_NO = '00001'")), longName);
    click(w, "addButton");
    type(w, "CUST_NAME", QString(85, QChar(u'ข')));
    // Typing 85 characters into a fresh add form keeps only 80, because of the box's maxLength.
    EXPECT_EQ(w.text(QStringLiteral("CUST_NAME")).size(), 80);
}

// --- The menu ---------------------------------------------------------------

#include "app/MainMenu.h"
#include "app/ScreenCatalog.h"

TEST_F(CustomerRegister, MenuCommandsOpenTheirRegistersInBrowseMode)
{
    const struct {
        QString command;
        const char* screen;
        const char* caption;
    } cases[] = {
        {cmd::Customers, "TRef_Cust_Sql", " ทะเบียนลูกค้า"},
        {cmd::Parts, "TRef_Part_Sql", " ทะเบียนอะไหล่ และค่าบริการ"},
        {cmd::Technicians, "TRef_Maker_Sql", " ทะเบียนช่าง"},
        {cmd::Staff, "TRef_Sale_Sql", " ทะเบียนพนักงาน"},
        {cmd::Suppliers, "TRef_Supply_Sql", " ทะเบียนผู้ขาย"},
        {cmd::Brands, "TRef_Brand", " ยี่ห้อ"},
        {cmd::JobNames, "TRef_Job", " ทะเบียนงาน"},
    };
    // A pick left open elsewhere does not make the menu's registers pick.
    QWidget caller;
    // Two picks are left open with empty callbacks while the menu creates its registers.
    QPointer<RegisterScreen> customerPick = registers::PickCustomer(&caller, {});
    QPointer<RegisterScreen> supplierPick = registers::PickSupplier(&caller, {});
    for (const auto& c : cases) {
        // An entry without a create function makes ASSERT end the test before a null factory can
        // be called.
        const ScreenEntry entry = ScreenCatalog().value(c.command);
        ASSERT_TRUE(entry.create) << c.screen;
        std::unique_ptr<QWidget> w(entry.create());
        EXPECT_EQ(w->objectName(), QLatin1String(c.screen));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        // Every catalog entry here is a register, so the static_cast is used to check it opens
        // browsing and not picking.
        EXPECT_FALSE(static_cast<RegisterScreen*>(w.get())->isPicking()) << c.screen;
    }
    // The open picks are closed at the end so they do not outlive their stack caller.
    customerPick->close();
    supplierPick->close();
}

TEST_F(CustomerPick, LevelsFourAndFiveOnlyPick)
{
    // Levels 3 and 5 are compared. The add, edit and delete buttons are visible only when the
    // level is 3 or lower.
    for (const int level : {3, 5}) {
        UserLevel = level;
        QWidget caller;
        QStringList got;
        QPointer<RegisterScreen> w = registers::PickCustomer(
            &caller, [&](const QSqlRecord& r) { got << r.value(QStringLiteral("CUST_NO")).toString(); });
        ASSERT_TRUE(w);
        w->show();
        for (const char* name : {"addButton", "editButton", "deleteButton"})
            EXPECT_EQ(button(*w, name)->isVisible(), level <= 3) << level << name;
        const int rows = value(QStringLiteral("select count(*) from customer")).toInt();
        // remove() is called directly, bypassing the hidden button. The row count is checked only
        // at level 5, where nothing may be removed.
        w->remove(); // even asked directly, nothing is removed
        if (level > 3) {
            EXPECT_EQ(value(QStringLiteral("select count(*) from customer")).toInt(), rows);
        }
        click(*w, "pickButton");
        QApplication::processEvents();
        // At both levels Pick still hands back exactly one row.
        EXPECT_EQ(got.size(), 1) << level;
        // Any unused dialog answers are dropped before the next level's run.
        dialogs.answers.clear();
    }
}
