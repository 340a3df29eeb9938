/*
 * Tests the stock purchase screen Tmobile against a seeded data folder, driving its header form
 * and line panel through the same calls a clerk's buttons and Enter key would make. Each test
 * opens a screen with open(), builds a document with addDocument() and addLine(), and checks the
 * rows with stored() or direct queries on order0 and order1. Dialog texts and answers go through
 * the FakeDialogs member, so every question a step asks must have its answer queued beforehand.
 * SetUp fixes the clock, the user level and the open flag, and TearDown resets the clock and level
 * so these globals do not leak into other tests.
 */
#include "FakeDialogs.h"
#include "TempDataFolder.h"
#include "app/MainMenu.h"
#include "app/ScreenCatalog.h"
#include "common/Clock.h"
#include "common/Globals.h"
#include "common/Preview.h"
#include "data/StockOnHand.h"
#include "jobs/JobNumbering.h"
#include "purchases/PurchaseHeader.h"
#include "purchases/PurchaseLines.h"
#include "stock/PurchaseHeaderForm.h"
#include "stock/PurchaseLinesPanel.h"
#include "stock/Tmobile.h"
#include "ui/DateBox.h"
#include "ui/KeyboardFlow.h"
#include "ui/NumberBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The purchase screen on a fresh data folder: prefix PO66, a supplier on
// 30 days' credit with a 50-baht discount, two staff, a stocked part at
// rate 7 and the clock at 15/01/2567.
class TmobileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The date box shows this clock in the Buddhist-era year, 543 above the Gregorian, and due
        // and warranty dates are counted from it.
        SetClock(QDateTime(QDate(2024, 1, 15), QTime(9, 0)));
        // Level 1 is low enough to see the edit and delete commands; levels above three hide them.
        UserLevel = 1;
        // Start with the flag down so each screen's effect on it can be checked.
        MobileOpen = false;
        // HAVE_VAT '0' makes the screen the flat-rate kind with head PO663; P1 starts with 2 on
        // hand at a buy price of 120, and P2 starts with none.
        for (const char* sql : {
                 "update shopsys set PREFIX3 = 'PO66', PREFIX4 = 'PV66', HAVE_VAT = '0', TYPE_VAT = '0'",
                 "insert into supply (CUST_NO, CUST_NAME, CUST_ADD1, CUST_CRE, CUST_DISC) values ('00001', 'ห้างอะไหล่ดี', 'ถนนหนึ่ง', '30 ว.', 50)",
                 "insert into sale (SALE_NO, SALE_NAME) values ('S01', 'สมศรี')",
                 "insert into sale (SALE_NO, SALE_NAME) values ('S02', 'สมหมาย')",
                 "insert into part (PRO_NO, PRO_NAME, PRO_UNIT, PRO_BPRICE, PRO_TOTAL, CUT_STOCK, TAX_RATE, WARN_TERM) values ('P1', 'สายพาน', 'เส้น', 120, 2, '1', 7, '3 ด.')",
                 "insert into part (PRO_NO, PRO_NAME, PRO_UNIT, PRO_BPRICE, PRO_TOTAL, CUT_STOCK, TAX_RATE) values ('P2', 'รีเลย์', 'ตัว', 80, 0, '1', 0)",
             })
            db::Exec(c, QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        SetClock(QDateTime());
        UserLevel = 0;
    }

    std::unique_ptr<Tmobile> open()
    {
        auto screen = std::make_unique<Tmobile>();
        // printIntake reports the document number through intakeOpened; collecting it in printed
        // lets tests check printing without any output.
        QObject::connect(screen.get(), &Tmobile::intakeOpened, [this](const QString& no) { printed << no; });
        screen->show();
        // Making the screen the active window lets hasFocus() and key clicks in the keyboard test
        // reach its widgets.
        QApplication::setActiveWindow(screen.get());
        return screen;
    }

    // Adds a document for supplier 00001 with the first number 000001.
    QString addDocument(Tmobile& s)
    {
        s.addDocument();
        s.form()->supplierBox()->setText(QStringLiteral("00001"));
        s.enterSupplier(QStringLiteral("00001"));
        s.form()->staffBox()->setCurrentIndex(0);
        // The fresh head has no numbers yet, so saving asks for the first one; this queued answer
        // makes the document PO663000001.
        dialogs.inputs.enqueue(QStringLiteral("000001"));
        s.saveDocument();
        return s.currentDocument();
    }

    bool addLine(Tmobile& s, const char* code, const char* qty, const char* price = "100")
    {
        PurchaseLinesPanel* l = s.lines();
        // saveLine leaves the entry open for the next line, so a second call must not open another
        // one.
        if (!l->isEntryOpen())
            l->addLine();
        l->codeBox()->setText(QString::fromLatin1(code));
        l->findPart();
        l->qtyBox()->setText(QString::fromLatin1(qty));
        l->priceBox()->setText(QString::fromLatin1(price));
        // The result is returned so callers can ASSERT that the line was stored.
        return l->saveLine();
    }

    QVariant stored(const QString& no, const char* column)
    {
        // The column name is spliced into the SQL text while the document number is bound, so
        // column must be a literal column name.
        return db::Value(c, QStringLiteral("select %1 from order0 where INV_NO = :n").arg(QLatin1String(column)),
                         {{QStringLiteral(":n"), no}});
    }

    TempDataFolder folder;
    db::Connection c;
    FakeDialogs dialogs;
    QStringList printed;
};

TEST_F(TmobileTest, TheKindFollowsTheShopsTaxSystem)
{
    const struct {
        const char* haveVat;
        QString title;
        QString head;
        bool discountShown;
    } cases[] = {{"0", purchases::FlatRateTitle, QStringLiteral("PO663"), true},
                 {"x", purchases::FlatRateTitle, QStringLiteral("PO663"), true},
                 {"1", purchases::VatTitle, QStringLiteral("PV664"), false}};
    for (const auto& k : cases) {
        // Each case reopens the screen because the kind is read from shopsys when the screen is
        // built; an unrecognised value such as x still gives the flat-rate kind.
        db::Exec(c, QStringLiteral("update shopsys set HAVE_VAT = :v"), {{QStringLiteral(":v"), QString::fromLatin1(k.haveVat)}});
        auto s = open();
        EXPECT_EQ(s->windowTitle(), k.title);
        EXPECT_EQ(s->kind().head(), k.head);
        EXPECT_EQ(s->form()->discountBox()->isVisibleTo(s.get()), k.discountShown);
        // MobileOpen is up while a screen exists and drops once reset() destroys it.
        EXPECT_TRUE(MobileOpen);
        s.reset();
        EXPECT_FALSE(MobileOpen);
    }
}

TEST_F(TmobileTest, AddingASupplierDocumentAndItsLines)
{
    auto s = open();
    EXPECT_TRUE(s->currentDocument().isEmpty());
    s->addDocument();
    // Until it is saved, a new document carries a TEMP number rather than one from the head.
    EXPECT_TRUE(s->form()->numberBox()->text().startsWith(QStringLiteral("TEMP")));
    EXPECT_EQ(s->form()->dateBox()->dateText(), QStringLiteral("15/01/2567"));
    // An unknown code is named and emptied.
    s->form()->supplierBox()->setText(QStringLiteral("00009"));
    s->enterSupplier(QStringLiteral("00009"));
    EXPECT_EQ(dialogs.shown.value(0), purchases::SupplierNotFound);
    EXPECT_TRUE(s->form()->supplierBox()->text().isEmpty());
    s->enterSupplier(QStringLiteral("00001"));
    EXPECT_EQ(s->form()->termsBox()->currentText(), QStringLiteral("30 ว."));
    EXPECT_EQ(s->form()->discountBox()->text(), QStringLiteral("50"));
    // The due date is thirty days after the clock's date, following the supplier's 30-day credit.
    EXPECT_EQ(s->form()->dueBox()->text(), QStringLiteral("14/02/2567"));
    // No staff chosen yet.
    s->saveDocument();
    EXPECT_EQ(dialogs.shown.value(1), purchases::StaffMissing);
    // Index 1 is the second staff row, which is why SALE_NO is stored as S02.
    s->form()->staffBox()->setCurrentIndex(1);
    // The first number of the head is asked.
    dialogs.inputs.enqueue(QStringLiteral("000001"));
    s->saveDocument();
    // On failure the recorded dialog texts are printed to show which check refused the save.
    ASSERT_EQ(s->currentDocument(), QStringLiteral("PO663000001")) << dialogs.shown.join('\n').toStdString();
    EXPECT_FALSE(s->state().isEditing());
    EXPECT_EQ(stored(s->currentDocument(), "SALE_NO").toString(), QStringLiteral("S02"));
    EXPECT_EQ(stored(s->currentDocument(), "P_BILL").toString(), QStringLiteral("06702300001"));
    // Before any line the total is 0 less the supplier's 50 discount, which gives -50.
    EXPECT_EQ(stored(s->currentDocument(), "SUM_TOTAL").toDouble(), -50);

    // Lines: the part's purchase price is offered; the totals follow.
    ASSERT_TRUE(s->lines()->findChild<QPushButton*>(QStringLiteral("addLine"))->isVisibleTo(s.get()));
    s->lines()->addLine();
    s->lines()->codeBox()->setText(QStringLiteral("P1"));
    s->lines()->findPart();
    // The price box is filled with the part's PRO_BPRICE, the warranty box with its WARN_TERM, and
    // the on-hand box with its PRO_TOTAL.
    EXPECT_EQ(s->lines()->priceBox()->text(), QStringLiteral("120"));
    EXPECT_EQ(s->lines()->onHandBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(s->lines()->warrantyBox()->text(), QStringLiteral("3 ด."));
    s->lines()->qtyBox()->setText(QStringLiteral("5"));
    s->lines()->serialBox()->setText(QStringLiteral("SN-1"));
    ASSERT_TRUE(s->lines()->saveLine()) << dialogs.shown.join('\n').toStdString();
    // The panel stays open for the next line, with no part chosen.
    EXPECT_TRUE(s->lines()->isEntryOpen());
    EXPECT_FALSE(s->lines()->hasTypedLine());
    ASSERT_TRUE(addLine(*s, "P2", "2", "100"));
    s->lines()->closeEntry();
    EXPECT_EQ(s->lines()->lineCount(), 2);
    // 5 × 120 for P1 plus 2 × 100 for P2 gives 800; the net then takes away the 50 discount,
    // leaving 750.
    EXPECT_EQ(s->totalText("sum"), QStringLiteral("800.00"));
    EXPECT_EQ(s->totalText("net"), QStringLiteral("750.00"));
    // Saving the line adds its quantity to stock: 2 on hand plus 5 gives 7.
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), 7);
    EXPECT_EQ(db::Value(c, QStringLiteral("select WARN_DATE from order1 where PRO_NO = 'P1'")).toString(),
              QStringLiteral("14/04/2567"));
    EXPECT_EQ(db::Value(c, QStringLiteral("select ATTRIB from order1 where PRO_NO = 'P1'")).toString(), QStringLiteral("SN-1"));

    // The intake document of the shown purchase.
    SetPreview(nullptr);
    s->printIntake();
    EXPECT_EQ(printed, QStringList{QStringLiteral("PO663000001")});
}

TEST_F(TmobileTest, ARefusedFirstNumberKeepsTheScreenAdding)
{
    auto s = open();
    s->addDocument();
    s->enterSupplier(QStringLiteral("00001"));
    s->form()->staffBox()->setCurrentIndex(0);
    // A first number that is not digits is refused, and the screen must stay in its adding state.
    dialogs.inputs.enqueue(QStringLiteral("abcdef"));
    s->saveDocument();
    // The refusal shows every message in this exact order, from the prompt through to the
    // not-saved notice.
    EXPECT_EQ(dialogs.shown, (QStringList{numbering::FirstNumberPrompt, numbering::CannotSetNumber, numbering::NumberingFailed,
                                          purchases::AnswerNotValid, purchases::NotSaved}));
    EXPECT_TRUE(s->state().isEditing());
    // Terms the list does not hold are refused before the supplier.
    dialogs.shown.clear();
    s->form()->showTerms(QStringLiteral("99 ว."));
    s->saveDocument();
    EXPECT_EQ(dialogs.shown, QStringList{purchases::TermsNotListed});
    // Neither failed save may leave a row in order0.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from order0")).toInt(), 0);
    s->cancelDocument();
    EXPECT_FALSE(s->state().isEditing());
}

TEST_F(TmobileTest, TheChosenPartMustBeTheOneInTheCodeBox)
{
    auto s = open();
    ASSERT_FALSE(addDocument(*s).isEmpty());
    s->lines()->addLine();
    s->lines()->codeBox()->setText(QStringLiteral("P1"));
    s->lines()->findPart();
    // The code changed after the part was chosen: no line of the wrong part.
    s->lines()->codeBox()->setText(QStringLiteral("P2"));
    EXPECT_FALSE(s->lines()->saveLine());
    EXPECT_EQ(dialogs.shown.last(), purchases::NoItem);
    // A quantity that is not strictly a number stores nothing.
    s->lines()->findPart();
    for (const char* bad : {"1e2", "nan", "2x"}) {
        s->lines()->qtyBox()->setText(QString::fromLatin1(bad));
        EXPECT_FALSE(s->lines()->saveLine()) << bad;
        // The message must match exactly, including its trailing space.
        EXPECT_EQ(dialogs.shown.last(), QStringLiteral("ตัวเลข...ไม่ถูกต้อง ")) << bad;
    }
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from order1")).toInt(), 0);
}

TEST_F(TmobileTest, DeletingAsksTwiceAndRefusesWhileLinesRemain)
{
    auto s = open();
    const QString no = addDocument(*s);
    ASSERT_TRUE(addLine(*s, "P1", "1"));
    s->lines()->closeEntry();
    // With a line still present, the one queued Yes only leads to the HasLines refusal.
    dialogs.answers.enqueue(true);
    s->deleteDocument();
    EXPECT_EQ(dialogs.shown.last(), purchases::HasLines);
    dialogs.answers.enqueue(true);
    // Deleting the line takes one Yes of its own.
    s->lines()->deleteLine();
    EXPECT_EQ(s->lines()->lineCount(), 0);
    // Once no lines remain, the delete asks twice, so both answers must be queued.
    dialogs.answers.enqueue(true);
    dialogs.answers.enqueue(true);
    s->deleteDocument();
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from order0")).toInt(), 0);
    EXPECT_TRUE(s->currentDocument().isEmpty());
}

TEST_F(TmobileTest, LevelsAboveThreeNeitherEditNorDelete)
{
    auto s = open();
    addDocument(*s);
    // The first screen stays open while each new one is built at the next level; only levels of
    // three or less show edit and delete, while adding stays enabled at every level.
    for (int level : {1, 3, 4, 5}) {
        UserLevel = level;
        auto again = open();
        SCOPED_TRACE(level);
        // Commands are looked up by their label, including the & mnemonic marker.
        EXPECT_EQ(again->command(QStringLiteral("แ&ก้ไข"))->isVisible(), level <= 3);
        EXPECT_EQ(again->command(QStringLiteral("&ลบ"))->isVisible(), level <= 3);
        EXPECT_TRUE(again->command(QStringLiteral("เ&พิ่ม"))->isEnabled());
    }
}

TEST_F(TmobileTest, TheMenuOpensOneScreen)
{
    const ScreenEntry& entry = ScreenCatalog().value(cmd::StockIntake);
    ASSERT_TRUE(entry.create);
    // The catalog entry must point at the same flag the screen raises, so the menu can tell that a
    // screen is already open.
    EXPECT_EQ(entry.openFlag, &MobileOpen);
    std::unique_ptr<QWidget> screen(entry.create());
    EXPECT_NE(qobject_cast<Tmobile*>(screen.get()), nullptr);
}

// The clerk types a new document by keyboard: the code and Enter take the
// supplier and move to the staff; Enter runs on from the reference to the
// discount and to "บัน&ทึก", which Enter presses.
TEST_F(TmobileTest, ANewDocumentIsTypedWithEnterAlone)
{
    // These rules make Enter move focus and press buttons, which the rest of the test relies on.
    keyflow::InstallProgramRules();
    auto s = open();
    s->addDocument();
    QLineEdit* code = s->form()->supplierBox();
    // addDocument puts the focus in the supplier code box.
    ASSERT_TRUE(code->hasFocus());
    QTest::keyClicks(code, QStringLiteral("00001"));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(s->form()->staffBox()->hasFocus());
    EXPECT_EQ(s->form()->supplierNameBox()->text(), QStringLiteral("ห้างอะไหล่ดี"));
    // The reference box is focused directly, skipping the staff combo box.
    s->form()->referenceBox()->setFocus();
    QTest::keyClick(s->form()->referenceBox(), Qt::Key_Return);
    EXPECT_TRUE(s->form()->discountBox()->hasFocus());
    QTest::keyClick(s->form()->discountBox(), Qt::Key_Return);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QAbstractButton*>(focused), nullptr);
    EXPECT_EQ(qobject_cast<QAbstractButton*>(focused)->text(), QStringLiteral("บันทึก"));
    // A staff member must be chosen before the save, or it stops with StaffMissing.
    s->form()->staffBox()->setCurrentIndex(0);
    dialogs.inputs.enqueue(QStringLiteral("000001"));
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(s->currentDocument(), QStringLiteral("PO663000001")) << dialogs.shown.join('\n').toStdString();
    EXPECT_FALSE(s->state().isEditing());
    // While browsing the choices are not open to change.
    EXPECT_FALSE(s->form()->termsBox()->isEnabled());
}
