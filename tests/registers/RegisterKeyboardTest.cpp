// The registers at the counter: worked by keyboard, following the user's
// level, and never refusing a save for a box the user cannot see.
#include "RegisterFixture.h"
#include "common/UserSession.h"
#include "ui/KeyboardFlow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class RegisterKeyboard : public RegisterFixture {
protected:
    // Installs the program-wide keyboard rules, such as Enter moving between boxes, that these
    // tests depend on.
    void SetUp() override { keyflow::InstallProgramRules(); }

    // Enter on a focused button presses it (the press shows for a moment
    // first, as a click does).
    static void pressWithEnter(QAbstractButton* b, const std::function<bool()>& done)
    {
        // Enter goes to the focused widget, so the button must already hold focus or the press
        // would land elsewhere.
        ASSERT_TRUE(b->hasFocus()) << b->objectName().toStdString();
        QTest::keyClick(b, Qt::Key_Return);
        // The press takes effect only after its short visual delay, so the test waits until the
        // given condition holds.
        EXPECT_TRUE(QTest::qWaitFor(done)) << b->objectName().toStdString();
    }
    static void typeKeys(const char* keys)
    {
        // Keys go to whichever widget has focus, and the Return after them moves focus on to the
        // next box. Each call therefore fills one box in tab order.
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(keys));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

} // namespace

TEST_F(RegisterKeyboard, AStaffMemberIsAddedByKeyboardAlone)
{
    TRef_Sale_Sql w;
    open(w);
    QApplication::setActiveWindow(&w);
    button(w, "addButton")->setFocus();
    // The keyboard press of Add is finished once the form has entered Add mode.
    pressWithEnter(button(w, "addButton"), [&] { return w.state().mode() == EditState::Mode::Add; });
    ASSERT_TRUE(line(w, "SALE_NO")->hasFocus());
    // Code, name, two address lines, province, postcode, telephone, salary
    // (replacing its 0) and commission; Enter after the last goes to Save.
    for (const char* keys : {"S07", "Somchai", "12 Moo 3", "Nai Mueang", "Khon Kaen", "40000", "043-123456",
                             "15000", "2.5"})
        typeKeys(keys);
    // After Enter in the last box, focus sits on Save, and the press is finished once the form is
    // back in Normal mode.
    pressWithEnter(button(w, "saveButton"), [&] { return w.state().mode() == EditState::Mode::Normal; });

    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    // The commission is multiplied by 10 and cast to integer, so a stored 2.5 reads as 25 with no
    // decimal formatting.
    EXPECT_EQ(value(QStringLiteral("select SALE_NAME || '/' || SALE_ADD2 || '/' || SALE_TEL || '/' || "
                                   "cast(SALARY as integer) || '/' || cast(SALE_COM * 10 as integer) "
                                   "from sale where SALE_NO = 'S07'")),
              QStringLiteral("Somchai/Nai Mueang/043-123456/15000/25"));
}

TEST_F(RegisterKeyboard, EscCancelsAnAddAndASearch)
{
    // Each code is bound to :c and used for both the code and the name, so T1, T2 and T3 are also
    // the names.
    for (const char* code : {"T1", "T2", "T3"})
        exec(QStringLiteral("insert into maker (MAK_NO, MAK_NAME) values (:c, :c)"), {{QStringLiteral(":c"), QLatin1String(code)}});
    TRef_Maker_Sql w;
    open(w);
    QApplication::setActiveWindow(&w);
    w.goToRow(1);
    click(w, "addButton");
    type(w, "MAK_NO", QStringLiteral("T9"));
    QTest::keyClick(line(w, "MAK_NO"), Qt::Key_Escape);
    EXPECT_EQ(w.state().mode(), EditState::Mode::Normal);
    EXPECT_EQ(dialogs.shown, QStringList{registers::CancelledMessage});
    // Esc in add mode cancels with the usual message and returns to row 1, T2, which was current
    // before Add.
    EXPECT_EQ(w.text(QStringLiteral("MAK_NO")), QStringLiteral("T2"));

    click(w, "searchButton");
    auto* text = w.findChild<QLineEdit*>(QStringLiteral("searchText"));
    text->insert(QStringLiteral("T3"));
    EXPECT_EQ(w.text(QStringLiteral("MAK_NO")), QStringLiteral("T3"));
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(text->isVisible());
    // Esc in the search box returns the form to the row where the search began, not the row it had
    // found.
    EXPECT_EQ(w.text(QStringLiteral("MAK_NO")), QStringLiteral("T2")); // back where the search began
    EXPECT_EQ(value(QStringLiteral("select count(*) from maker")).toInt(), 3);
}

// A selling price mistyped, copied nowhere, then mended without Enter; a
// part whose hidden levels were never stored; a wrong number in a box the
// user sees is named.
TEST_F(RegisterKeyboard, PartSavesAreNeverStoppedByHiddenPriceLevels)
{
    // The OLD part has an empty second price level and a stored third one, which is used to check
    // that an edit leaves hidden levels alone.
    exec(QStringLiteral("insert into part (PRO_NO, PRO_NAME, TAX_RATE, CUT_STOCK, PRO_SPRICE, PRO_SP2, PRO_SP3) "
                        "values ('OLD', 'old part', 7, '1', 80, NULL, 75)"));
    TRef_Part_Sql w;
    open(w);
    click(w, "addButton");
    type(w, "PRO_NO", QStringLiteral("P1"));
    type(w, "CUT_STOCK", QStringLiteral("1"));
    type(w, "PRO_SPRICE", QStringLiteral("12x"));
    enter(w, "PRO_SPRICE");
    // Enter on the invalid "12x" copies nothing, so the second level keeps its 0.
    EXPECT_EQ(w.text(QStringLiteral("PRO_SP2")), QStringLiteral("0"));
    type(w, "PRO_SPRICE", QStringLiteral("15"));
    // The selling price is fixed without Enter, and the purchase price gets a separator that is
    // refused.
    type(w, "PRO_BPRICE", QStringLiteral("1,000"));
    click(w, "saveButton");
    // The refusal names the purchase-price box, which the user can see.
    EXPECT_EQ(dialogs.shown, QStringList{registers::NotANumberMessage(QStringLiteral("ราคาซื้อ"))});
    EXPECT_EQ(w.state().mode(), EditState::Mode::Add);
    type(w, "PRO_BPRICE", QStringLiteral("10"));
    dialogs.shown.clear();
    click(w, "saveButton");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("select PRO_SPRICE from part where PRO_NO = 'P1'")).toDouble(), 15.0);
    // The selling price stored as typed, 15, while the second level kept its 0, so a mended price
    // was never copied.
    EXPECT_EQ(value(QStringLiteral("select PRO_SP2 from part where PRO_NO = 'P1'")).toDouble(), 0.0);

    // rowOf takes the key values as a list and returns the row for that key.
    w.goToRow(w.list().rowOf(QVariantList{QStringLiteral("OLD")}));
    ASSERT_EQ(w.text(QStringLiteral("PRO_NO")), QStringLiteral("OLD"));
    click(w, "editButton");
    type(w, "PRO_NAME", QStringLiteral("old part, renamed"));
    click(w, "saveButton");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("select PRO_NAME from part where PRO_NO = 'OLD'")), QStringLiteral("old part, renamed"));
    // After renaming OLD, its empty second level stays null and its third level stays 75, so the
    // hidden levels are left untouched.
    EXPECT_TRUE(value(QStringLiteral("select PRO_SP2 from part where PRO_NO = 'OLD'")).isNull());
    EXPECT_EQ(value(QStringLiteral("select PRO_SP3 from part where PRO_NO = 'OLD'")).toDouble(), 75.0);
}

TEST_F(RegisterKeyboard, CancelAfterAddReturnsToTheRowOfTheLatestEdit)
{
    const struct {
        const char* name;
        std::function<RegisterScreen*()> make;
        const char* insert;
        // For the first three registers, Cancel after Add goes back to row 0, the row of the
        // earlier Edit. Customers go to row 2 instead.
        int back; // the row Cancel shows
    } cases[] = {
        {"technicians", [] { return new TRef_Maker_Sql; }, "insert into maker (MAK_NO) values ('A'), ('B'), ('C')", 0},
        {"staff", [] { return new TRef_Sale_Sql; }, "insert into sale (SALE_NO) values ('A'), ('B'), ('C')", 0},
        {"job names", [] { return new TRef_Job; }, "insert into job_table (JOB_NO) values ('A'), ('B'), ('C')", 0},
        // Customers return to the row shown when Add began.
        {"customers", [] { return new TRef_Cust_Sql; }, "insert into customer (CUST_NO) values ('A'), ('B'), ('C')", 2},
    };
    for (const auto& c : cases) {
        // Each case inserts A, B and C, so row 0 holds key A and row 2 holds key C.
        exec(QLatin1String(c.insert));
        // Each screen is deleted at the end of its pass by its unique_ptr.
        std::unique_ptr<RegisterScreen> w(c.make());
        open(*w);
        click(*w, "editButton"); // on the first row
        click(*w, "cancelButton");
        w->goToRow(2);
        click(*w, "addButton");
        click(*w, "cancelButton");
        EXPECT_EQ(w->currentRow(), c.back) << c.name;
        // The key column from the register's spec is checked against the expected A or C.
        EXPECT_EQ(w->text(w->spec().keyColumn), QLatin1String(c.back == 0 ? "A" : "C")) << c.name;
    }
}

TEST_F(RegisterKeyboard, AnOpenRegisterFollowsLogoutAndLogin)
{
    exec(QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_CRE) values ('00001', 'a', 'สด')"));
    TRef_Cust_Sql w;
    open(w);
    click(w, "editButton");
    type(w, "CUST_NAME", QStringLiteral("เปลี่ยนแล้ว"));
    // Level 0 acts as a logout: Save becomes disabled, the pending edit cannot be saved even on
    // exit, and the typed name stays in the box.
    SetUserLevel(0);
    EXPECT_FALSE(button(w, "saveButton")->isEnabled());
    EXPECT_FALSE(w.saveUnsavedEdit()); // not even at exit
    EXPECT_EQ(value(QStringLiteral("select CUST_NAME from customer")), QStringLiteral("a"));
    EXPECT_EQ(w.text(QStringLiteral("CUST_NAME")), QStringLiteral("เปลี่ยนแล้ว")); // the input waits
    // Logging back in at level 2 makes the waiting edit saveable again.
    SetUserLevel(2);
    EXPECT_TRUE(w.hasUnsavedEdit());
    click(w, "saveButton");
    EXPECT_EQ(value(QStringLiteral("select CUST_NAME from customer")), QStringLiteral("เปลี่ยนแล้ว"));
    // Of levels 0, 5 and 3, only level 3 enables add, edit and delete on the open register.
    for (const int level : {0, 5, 3}) {
        SetUserLevel(level);
        for (const char* name : {"addButton", "editButton", "deleteButton"})
            EXPECT_EQ(button(w, name)->isEnabled(), level == 3) << level << name;
    }
}

TEST_F(RegisterKeyboard, TheCustomerRegisterStandsAtItsPlaceInsideTheWindowArea)
{
    // The layout is checked for two area widths, and at both the frame must stand at (5, 1) inside
    // the viewport.
    for (const QSize area : {QSize(1366, 640), QSize(1024, 640)}) {
        QMdiArea mdi;
        mdi.resize(area);
        mdi.show();
        // The register is owned by the subwindow that addSubWindow creates.
        auto* w = new TRef_Cust_Sql;
        QMdiSubWindow* frame = mdi.addSubWindow(w);
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(frame->pos(), QPoint(5, 1)) << area.width();
        EXPECT_TRUE(mdi.viewport()->rect().contains(frame->geometry())) << area.width();

        // The picker opened from a screen in the area opens inside it too.
        auto* caller = new QWidget;
        mdi.addSubWindow(caller)->show();
        // The pick is opened from a caller inside the area, and its frame must also fit within the
        // viewport.
        QPointer<RegisterScreen> pick = registers::PickCustomer(caller, {});
        QApplication::processEvents();
        ASSERT_TRUE(pick && pick->frame());
        EXPECT_TRUE(mdi.viewport()->rect().contains(pick->frame()->geometry())) << area.width();
    }
}
