/*
 * Tests the two settings screens against a temporary data folder, with fake dialogs that record
 * each message. `TRef_Sys_Sql` edits one screen's worth of columns spread over the `sevrsys` and
 * `shopsys` rows; `TRef_Office_Sql` edits the office columns of `shopsys`. The helpers find a
 * command by its caption and trigger it, type into a box the way a clerk would, and read rows over
 * a separate connection. `snapshot` flattens both settings rows so a test can prove that a refused
 * or failed save changed nothing. The tests cover saving, refusals that keep the screen in edit
 * mode, failures when the row was removed elsewhere, Enter moving between boxes, cancel and
 * closing.
 */
#include "support/FakeDialogs.h"
#include "support/TempDataFolder.h"
#include "data/Database.h"
#include "ui/SettingsWidgets.h"
#include "settings/TRef_Office_Sql.h"
#include "settings/TRef_Sys_Sql.h"
#include "ui/EditState.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Messages are compared whole, so any change to their wording fails these tests.
const QString PrefixMessage = QStringLiteral("รหัสนำหน้าใบรับ / ใบคืน ไม่ครบ 4 หลัก...");
const QString UpdateMessage = QStringLiteral("ไม่สามารถ UPDATE ข้อมูลตอนนี้ได้ กรุณาทำรายการนี้ใหม่...");
// The cause shown below the message of a save whose row another workstation
// removed or re-keyed.
const QString RowGoneCause = QStringLiteral("\nสาเหตุ: ไม่พบรายการนี้ในฐานข้อมูลแล้ว เครื่องอื่นอาจลบหรือเปลี่ยนรหัสไปแล้ว");
// Shown on closing the system settings screen, as the closing test checks.
const QString RestartMessage = QStringLiteral("ต้องปิดโปรแกรมนี้ก่อน เมื่อเปิดขึ้นมาใหม่ค่าที่แก้ไขจึงจะมีผล...");

// Each command is found by its object name, which is its caption. The office screen's save caption
// puts the mnemonic on a different letter from the system screen's.
void trigger(QWidget* screen, const QString& caption)
{
    auto* action = screen->findChild<QAction*>(caption);
    // An ASSERT in a void helper only returns from the helper, so the calling test goes on and
    // reports its own failures after this one.
    ASSERT_NE(action, nullptr) << caption.toStdString();
    // A disabled command is a test failure here, not a trigger that silently does nothing.
    ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
    action->trigger();
}

// Types over the box's text as the keyboard would (the box's length limit
// holds; QTest cannot send Thai keys).
void type(QLineEdit* box, const QString& text)
{
    // A programmatic insert would still change a read-only box, so this check keeps the test
    // typing only where a clerk could.
    ASSERT_FALSE(box->isReadOnly()) << box->objectName().toStdString();
    // Selecting all first makes the insert replace the whole text instead of adding to it.
    box->selectAll();
    box->insert(text);
}

QSqlRecord row(const QString& sql)
{
    // A connection of its own reads what was committed, not what the screen holds.
    db::Connection c(QStringLiteral("check"));
    QSqlQuery q = db::Run(c, sql);
    // Only the first row is returned; with no row, an empty record comes back whose values read as
    // empty.
    return q.next() ? q.record() : QSqlRecord();
}

// Every column of both settings rows, to show that nothing changed.
QString snapshot()
{
    QString all;
    // Both tables are included, because one screen writes to both rows.
    for (const char* table : {"sevrsys", "shopsys"}) {
        const QSqlRecord r = row(QStringLiteral("select * from %1").arg(QLatin1String(table)));
        for (int i = 0; i < r.count(); ++i)
            all += r.fieldName(i) + QLatin1Char('=') + r.value(i).toString() + QLatin1Char(';');
    }
    // The "name=value;" pairs of both rows, in column order, compared as one string before and
    // after.
    return all;
}

class SysScreen : public ::testing::Test {
protected:
    TempDataFolder folder;
    FakeDialogs dialogs;
    std::unique_ptr<TRef_Sys_Sql> screen;

    void SetUp() override
    {
        // Every test starts with the screen already in edit mode.
        screen = std::make_unique<TRef_Sys_Sql>();
        screen->show();
        trigger(screen.get(), QStringLiteral("แ&ก้ไข"));
    }
    void TearDown() override
    {
        // Skipped when a test has already destroyed the screen itself.
        if (screen)
            screen->close();
    }
};

TEST_F(SysScreen, SavesEveryControlToBothRows)
{
    type(screen->box(QStringLiteral("PREFIX1")), QStringLiteral("FLAT"));
    type(screen->box(QStringLiteral("PREFIX2")), QStringLiteral("VATJ"));
    // The box named shop.PREFIX3 is checked in the `sevrsys` row below, while shop.PREFIX4 is
    // checked in `shopsys`.
    type(screen->box(QStringLiteral("shop.PREFIX3")), QStringLiteral("PIN1"));
    type(screen->box(QStringLiteral("shop.PREFIX4")), QStringLiteral("PIN2"));
    type(screen->box(QStringLiteral("LINE1")), QStringLiteral("ใบรับเครื่อง"));
    type(screen->box(QStringLiteral("REMARK2")), QStringLiteral("รับประกัน 30 วัน"));
    type(screen->box(QStringLiteral("PRN_TOP")), QStringLiteral("2.5"));
    type(screen->box(QStringLiteral("COM_PORT")), QStringLiteral("3"));
    // Choices store their position plus one, so position 2 stores PAPER 3.
    screen->choice(QStringLiteral("PAPER"))->choose(2);  // "แบบที่ 3 มีสถานที่"
    screen->choice(QStringLiteral("CATAGORY"))->choose(1);
    screen->choice(QStringLiteral("F_PER1"))->choose(1);
    // One choice writes two `shopsys` columns, HAVE_VAT and TYPE_VAT.
    screen->choice(QStringLiteral("TYPE_VAT"))->choose(1);
    trigger(screen.get(), QStringLiteral("บัน&ทึก"));

    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'|').toStdString();
    // A clean save returns to normal mode with no message.
    EXPECT_EQ(screen->editState()->mode(), EditState::Mode::Normal);
    const QSqlRecord s = row(QStringLiteral("select * from sevrsys"));
    const QSqlRecord o = row(QStringLiteral("select * from shopsys"));
    EXPECT_EQ(s.value("PREFIX1").toString(), QStringLiteral("FLAT"));
    EXPECT_EQ(s.value("PREFIX2").toString(), QStringLiteral("VATJ"));
    EXPECT_EQ(s.value("PREFIX3").toString(), QStringLiteral("PIN1"));
    EXPECT_EQ(o.value("PREFIX4").toString(), QStringLiteral("PIN2"));
    EXPECT_EQ(s.value("LINE1").toString(), QStringLiteral("ใบรับเครื่อง"));
    EXPECT_EQ(s.value("REMARK2").toString(), QStringLiteral("รับประกัน 30 วัน"));
    EXPECT_DOUBLE_EQ(s.value("PRN_TOP").toDouble(), 2.5);
    EXPECT_EQ(s.value("PAPER").toInt(), 3);
    EXPECT_EQ(s.value("CATAGORY").toString(), QStringLiteral("1"));
    EXPECT_EQ(s.value("F_PER1").toString(), QStringLiteral("1"));
    EXPECT_EQ(o.value("HAVE_VAT").toString(), QStringLiteral("1"));
    EXPECT_EQ(o.value("TYPE_VAT").toString(), QStringLiteral("1"));
    EXPECT_EQ(o.value("COM_PORT").toString(), QStringLiteral("3"));
    // The controls show the stored row again.
    EXPECT_EQ(screen->box(QStringLiteral("PREFIX1"))->text(), QStringLiteral("FLAT"));
    EXPECT_EQ(screen->box(QStringLiteral("PRN_TOP"))->text(), QStringLiteral("2.5"));
    // After the save the boxes are read-only again.
    EXPECT_TRUE(screen->box(QStringLiteral("PREFIX1"))->isReadOnly());
}

TEST_F(SysScreen, RefusesPrefixesThatAreNotFourCharacters)
{
    const QString before = snapshot();
    const struct { const char* box; const char* text; } cases[] = {
        {"PREFIX1", "ABC"}, {"PREFIX1", " AB  "}, {"PREFIX2", "VAT"}, {"PREFIX2", ""},
        {"shop.PREFIX3", "PI"}, {"shop.PREFIX4", "P 4"},
    };
    for (const auto& c : cases) {
        // Edit is disabled while editing, so cancel comes first; cancel alone would keep the
        // refused text.
        trigger(screen.get(), QStringLiteral("&ยกเลิก"));
        trigger(screen.get(), QStringLiteral("แ&ก้ไข")); // reloads the stored row
        dialogs.shown.clear();
        type(screen->box(QLatin1String(c.box)), QString::fromUtf8(c.text));
        trigger(screen.get(), QStringLiteral("บัน&ทึก"));
        EXPECT_EQ(dialogs.shown, QStringList{PrefixMessage}) << c.box << " '" << c.text << "'";
        // A refused prefix leaves the screen in edit mode, so the clerk can correct it.
        EXPECT_EQ(screen->editState()->mode(), EditState::Mode::Edit);
    }
    // No refused case wrote anything to either row.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SysScreen, BadOffsetNamesItsBoxAndWritesNothing)
{
    const QString before = snapshot();
    // hasFocus is only true in the active window, so the window is activated before the focus
    // checks.
    QApplication::setActiveWindow(screen.get());
    const struct {
        const char* box;
        QString caption;
    } boxes[] = {{"PRN_TOP", QStringLiteral("ด้านบน ( 0 - 20 )")}, {"PRN_LEFT", QStringLiteral("ด้านซ้าย ( 0 - 20)")}};
    for (const auto& b : boxes) {
        // "1e2" is 100 in exponent form, outside the 0 to 20 range in the caption; an empty box is
        // refused as well.
        for (const char* bad : {"abc", "nan", "1e2", ""}) {
            dialogs.shown.clear();
            // Both offsets are reset to valid values first, so only the box under test is wrong.
            type(screen->box(QStringLiteral("PRN_TOP")), QStringLiteral("1"));
            type(screen->box(QStringLiteral("PRN_LEFT")), QStringLiteral("2"));
            // LINE1 and F_PER1 are changed too, so the snapshot proves those valid changes were
            // also held back.
            type(screen->box(QStringLiteral("LINE1")), QStringLiteral("ใหม่"));
            screen->choice(QStringLiteral("F_PER1"))->choose(1);
            type(screen->box(QLatin1String(b.box)), QString::fromLatin1(bad));
            trigger(screen.get(), QStringLiteral("บัน&ทึก"));
            // The clerk's typing, not a database failure: the box is named
            // and holds the focus.
            ASSERT_EQ(dialogs.shown.size(), 1) << b.box << " " << bad;
            EXPECT_TRUE(dialogs.shown.first().contains(b.caption)) << dialogs.shown.first().toStdString();
            EXPECT_FALSE(dialogs.shown.first().contains(QStringLiteral("UPDATE"))) << b.box << " " << bad;
            EXPECT_TRUE(screen->box(QLatin1String(b.box))->hasFocus()) << b.box << " " << bad;
            EXPECT_EQ(screen->editState()->mode(), EditState::Mode::Edit);
        }
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SysScreen, EnterWalksTheTextBoxesAndWrapsAround)
{
    QApplication::setActiveWindow(screen.get());
    // The list ends on its first box, so the last Return checks the wrap around.
    const QStringList order = {QStringLiteral("REMARK1"), QStringLiteral("REMARK2"), QStringLiteral("REMARK3"),
                               QStringLiteral("shop.PREFIX3"), QStringLiteral("shop.PREFIX4"), QStringLiteral("PREFIX1"),
                               QStringLiteral("PREFIX2"), QStringLiteral("PREF_JOB"), QStringLiteral("LINE1"),
                               QStringLiteral("LINE2"), QStringLiteral("LINE3"), QStringLiteral("PRN_TOP"),
                               QStringLiteral("PRN_LEFT"), QStringLiteral("COM_PORT"), QStringLiteral("REMARK1")};
    screen->box(order.first())->setFocus();
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Return is sent to whatever has focus, so one wrong step also throws off every step after
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(screen->box(order.at(i))->hasFocus()) << order.at(i).toStdString();
    }
}

TEST_F(SysScreen, MissingSettingsRowFailsTheWholeSave)
{
    db::Connection c(QStringLiteral("setup"));
    // The key is changed over another connection, so the screen's update matches no row.
    db::Exec(c, QStringLiteral("update sevrsys set SERV_NO = 'X'")); // another workstation re-keyed it
    // The snapshot is taken after the re-keying, so it measures only what the save did.
    const QString before = snapshot();
    type(screen->box(QStringLiteral("shop.PREFIX3")), QStringLiteral("NEWP"));
    trigger(screen.get(), QStringLiteral("บัน&ทึก"));
    // The message names the missing row as the cause, below the general update failure.
    EXPECT_EQ(dialogs.shown, QStringList{UpdateMessage + RowGoneCause});
    // The whole save fails: the `shopsys` row still matches its key, yet neither row changes.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SysScreen, CancelKeepsTypedTextAndWritesNothing)
{
    const QString before = snapshot();
    type(screen->box(QStringLiteral("REMARK1")), QStringLiteral("ยังไม่บันทึก"));
    trigger(screen.get(), QStringLiteral("&ยกเลิก"));
    // Cancel does not reload the stored row; the typed text stays on screen but is never written.
    EXPECT_EQ(screen->box(QStringLiteral("REMARK1"))->text(), QStringLiteral("ยังไม่บันทึก"));
    EXPECT_TRUE(screen->box(QStringLiteral("REMARK1"))->isReadOnly());
    EXPECT_TRUE(screen->findChild<QAction*>(QStringLiteral("แ&ก้ไข"))->isEnabled());
    // After cancel, edit is enabled and save is disabled.
    EXPECT_FALSE(screen->findChild<QAction*>(QStringLiteral("บัน&ทึก"))->isEnabled());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(SysScreen, ClosingAlwaysShowsTheRestartMessage)
{
    trigger(screen.get(), QStringLiteral("&ยกเลิก"));
    // The screen has to leave edit mode through cancel before the exit command is enabled.
    trigger(screen.get(), QStringLiteral("เ&ลิก"));
    EXPECT_EQ(dialogs.shown, QStringList{RestartMessage});
    screen.reset();
    // Destroying the closed screen shows no second message.
    EXPECT_EQ(dialogs.shown, QStringList{RestartMessage});
}

// A plain TEST, so the row can be changed before the screen is built and reads it.
TEST(SysScreenLists, LayoutChoicesStoreTheirPositionPlusOne)
{
    TempDataFolder folder;
    FakeDialogs dialogs;
    db::Connection c(QStringLiteral("setup"));
    db::Exec(c, QStringLiteral("update sevrsys set PAPER = 4, PAPER1 = 5, CATAGORY = '0', PRN_TOP = 1.25"));
    TRef_Sys_Sql screen;
    screen.show();
    // Stored PAPER 4 shows as position 3, and PAPER1 5 as position 4.
    EXPECT_EQ(screen.choice(QStringLiteral("PAPER"))->position(), 3);
    EXPECT_EQ(screen.choice(QStringLiteral("PAPER1"))->position(), 4);
    EXPECT_EQ(screen.choice(QStringLiteral("CATAGORY"))->position(), 0);
    EXPECT_EQ(screen.box(QStringLiteral("PRN_TOP"))->text(), QStringLiteral("1.25"));
    // The screen opens read-only until edit is triggered.
    EXPECT_TRUE(screen.box(QStringLiteral("REMARK1"))->isReadOnly());
    EXPECT_EQ(screen.box(QStringLiteral("PREFIX1"))->maxLength(), 4);
    EXPECT_EQ(screen.box(QStringLiteral("REMARK1"))->maxLength(), 100);
    screen.close();
}

class OfficeScreen : public ::testing::Test {
protected:
    TempDataFolder folder;
    FakeDialogs dialogs;
    std::unique_ptr<TRef_Office_Sql> screen;

    void SetUp() override
    {
        screen = std::make_unique<TRef_Office_Sql>();
        // Unlike the system screen, this screen starts in normal mode, so each test enters edit
        // itself.
        screen->show();
    }
};

TEST_F(OfficeScreen, SavesTheTrimmedNameAndTheOtherTextsAsTyped)
{
    trigger(screen.get(), QStringLiteral("แ&ก้ไข"));
    type(screen->box(QStringLiteral("OF_NAME")), QStringLiteral("  ร้านซ่อมดี  "));
    type(screen->box(QStringLiteral("OF_ADD1")), QStringLiteral(" 12 ถนนสุขุมวิท"));
    // The box keeps its first five characters, 10110.
    type(screen->box(QStringLiteral("OF_ZIP")), QStringLiteral("101101234")); // the box takes 5
    trigger(screen.get(), QStringLiteral("&บันทึก"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    const QSqlRecord o = row(QStringLiteral("select * from shopsys"));
    // Only the name is trimmed; OF_ADD1 keeps its leading space.
    EXPECT_EQ(o.value("OF_NAME").toString(), QStringLiteral("ร้านซ่อมดี"));
    EXPECT_EQ(o.value("OF_ADD1").toString(), QStringLiteral(" 12 ถนนสุขุมวิท"));
    EXPECT_EQ(o.value("OF_ZIP").toString(), QStringLiteral("10110"));
    // OF_NO stays "0", which is the key the row is saved under.
    EXPECT_EQ(o.value("OF_NO").toString(), QStringLiteral("0"));
    EXPECT_EQ(screen->editState()->mode(), EditState::Mode::Normal);
    EXPECT_TRUE(screen->box(QStringLiteral("OF_NAME"))->isReadOnly());
}

TEST_F(OfficeScreen, EmptyNameIsRefused)
{
    trigger(screen.get(), QStringLiteral("แ&ก้ไข"));
    type(screen->box(QStringLiteral("OF_NAME")), QStringLiteral("   "));
    trigger(screen.get(), QStringLiteral("&บันทึก"));
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("ไม่มีข้อมูลรหัส ... ")});
    EXPECT_EQ(screen->editState()->mode(), EditState::Mode::Edit);
    // The stored name is still not blank, so the refused save wrote nothing.
    EXPECT_NE(row(QStringLiteral("select OF_NAME from shopsys")).value(0).toString().trimmed(), QString());
}

TEST_F(OfficeScreen, CancelKeepsTypedValuesUntilRefresh)
{
    // Read before editing, this is what Refresh should bring back.
    const QString stored = screen->box(QStringLiteral("OF_TEL"))->text();
    trigger(screen.get(), QStringLiteral("แ&ก้ไข"));
    type(screen->box(QStringLiteral("OF_TEL")), QStringLiteral("02-111-2222"));
    trigger(screen.get(), QStringLiteral("&ยกเลิก"));
    EXPECT_EQ(screen->box(QStringLiteral("OF_TEL"))->text(), QStringLiteral("02-111-2222"));
    // Only Refresh reloads the row after a cancel.
    trigger(screen.get(), QStringLiteral("Refresh"));
    EXPECT_EQ(screen->box(QStringLiteral("OF_TEL"))->text(), stored);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(OfficeScreen, DatabaseFailureGetsAThaiMessageAndStaysInEdit)
{
    trigger(screen.get(), QStringLiteral("แ&ก้ไข"));
    db::Connection c(QStringLiteral("setup"));
    // With the key changed, the save's update finds no row.
    db::Exec(c, QStringLiteral("update shopsys set OF_NO = '9'")); // the row is gone from under the key
    type(screen->box(QStringLiteral("OF_NAME")), QStringLiteral("ร้านใหม่"));
    trigger(screen.get(), QStringLiteral("&บันทึก"));
    EXPECT_EQ(dialogs.shown, QStringList{db::SaveFailedMessage + RowGoneCause});
    EXPECT_EQ(screen->editState()->mode(), EditState::Mode::Edit);
    // The typed name stays, so the clerk can save again.
    EXPECT_EQ(screen->box(QStringLiteral("OF_NAME"))->text(), QStringLiteral("ร้านใหม่"));
}

TEST_F(OfficeScreen, EnterWalksTheBoxesAndWrapsAround)
{
    trigger(screen.get(), QStringLiteral("แ&ก้ไข"));
    QApplication::setActiveWindow(screen.get());
    QLineEdit* first = screen->box(QStringLiteral("OF_NAME"));
    QLineEdit* email = screen->box(QStringLiteral("OF_EMAIL"));
    QLineEdit* last = screen->box(QStringLiteral("PROMPTPAY_ID"));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    // Enter moves from the name to the tax ID.
    EXPECT_TRUE(screen->box(QStringLiteral("OF_TAXID"))->hasFocus());
    email->setFocus();
    QTest::keyClick(email, Qt::Key_Return);
    // The email box passes to PROMPTPAY_ID, the last box, and Return there wraps to the first.
    EXPECT_TRUE(last->hasFocus());
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_TRUE(first->hasFocus());
}

// The PromptPay target is kept as its digits, or blank; one a bank app
// cannot pay to is refused with its reason and nothing is written. Which
// documents carry the QR is saved with it, and the screen says the target
// is printed for the customers to see.
TEST_F(OfficeScreen, PromptPayTargetIsKeptAsItsDigitsAndAWrongOneIsRefused)
{
    QApplication::setActiveWindow(screen.get());
    // The warning tells the clerk that everyone who receives a document will see the target.
    EXPECT_TRUE(screen->findChild<QLabel*>(QStringLiteral("promptpay.warning"))
                    ->text()
                    .contains(QStringLiteral("ลูกค้าทุกคนที่ได้รับเอกสารจะเห็นเลขนี้")));
    const struct {
        const char* typed;
        const char* stored;  // after the save; the earlier value when refused
        const char* refusal; // part of the message shown, empty when saved
    } cases[] = {
        {"081-234-5678", "0812345678", ""},
        {"1-1111-11111-11-1", "0812345678", "หลักสุดท้ายควรเป็น 9"},
        {"08123", "0812345678", "มี 5 หลัก"},
        {"004 999 000 288 505", "004999000288505", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.shown.clear();
        // A refusal stays in edit mode, so edit is only triggered after a successful save.
        if (screen->editState()->mode() != EditState::Mode::Edit)
            trigger(screen.get(), QStringLiteral("แ&ก้ไข"));
        type(screen->box(QStringLiteral("PROMPTPAY_ID")), QString::fromUtf8(c.typed));
        screen->choice(QStringLiteral("PROMPTPAY_BILL"))->choose(0);
        trigger(screen.get(), QStringLiteral("&บันทึก"));
        const QSqlRecord o = row(QStringLiteral("select * from shopsys"));
        EXPECT_EQ(o.value("PROMPTPAY_ID").toString(), QLatin1String(c.stored));
        // A refusal shows one message containing its reason and keeps the focus on the box.
        if (*c.refusal) {
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_TRUE(dialogs.shown.first().contains(QString::fromUtf8(c.refusal))) << dialogs.shown.first().toStdString();
            EXPECT_EQ(screen->editState()->mode(), EditState::Mode::Edit);
            EXPECT_TRUE(screen->box(QStringLiteral("PROMPTPAY_ID"))->hasFocus());
        } else {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            // With the bill choice at position 0, the three flags read slip 1, bill 0, receipt 1.
            EXPECT_EQ(o.value("PROMPTPAY_SLIP").toString() + o.value("PROMPTPAY_BILL").toString()
                          + o.value("PROMPTPAY_RECEIPT").toString(),
                      QStringLiteral("101"));
            // The box shows the digits that were stored, not the text as typed.
            EXPECT_EQ(screen->box(QStringLiteral("PROMPTPAY_ID"))->text(), QLatin1String(c.stored));
        }
    }
}

} // namespace
