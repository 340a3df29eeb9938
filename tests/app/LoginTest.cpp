/*
 * Tests logging in and out through the login window, and what each user level can then reach in
 * the main menu. reachableAt lists the working commands for levels 1 to 5. expectMenusOf checks
 * the session level, then every working command against that list, then the commands that are open
 * at every level. The tests create users through LoginFixture and drive the window's boxes and
 * buttons.
 */
#include "LoginFixture.h"
#include "data/PasswordHash.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {
// The working commands a user may reach at each level (Login, Logout, Exit,
// the data tools entry and HELP are reachable at every level).
const QStringList Working = {cmd::Lan,          cmd::StockIntake,  cmd::JobByDocument,  cmd::JobByItem,
                             cmd::JobByCustomer, cmd::RepairQuotation, cmd::Debtors,    cmd::CashDrawer,
                             cmd::Customers,     cmd::ServiceSettings, cmd::PartsHistory, cmd::ReportIncome,
                             cmd::CustomerList};

QStringList reachableAt(int level)
{
    switch (level) {
    case 1: return Working;
    // Level 2 has every working command except LAN. Level 3 also loses the income report and the
    // customer list.
    case 2: return {cmd::StockIntake, cmd::JobByDocument, cmd::JobByItem, cmd::JobByCustomer, cmd::RepairQuotation,
                    cmd::Debtors, cmd::CashDrawer, cmd::Customers, cmd::ServiceSettings, cmd::PartsHistory,
                    cmd::ReportIncome, cmd::CustomerList};
    case 3: return {cmd::StockIntake, cmd::JobByDocument, cmd::JobByItem, cmd::JobByCustomer, cmd::RepairQuotation,
                    cmd::Debtors, cmd::CashDrawer, cmd::Customers, cmd::ServiceSettings, cmd::PartsHistory};
    case 4: return {cmd::StockIntake, cmd::PartsHistory};
    case 5: return {cmd::JobByDocument, cmd::JobByItem, cmd::JobByCustomer, cmd::CashDrawer, cmd::PartsHistory};
    }
    // Any level outside 1 to 5, 0 included, reaches no working command.
    return {};
}

class LoginTest : public LoginFixture {
protected:
    void expectMenusOf(int level)
    {
        EXPECT_EQ(UserLevel, level);
        const QStringList expected = reachableAt(level);
        // Each working command must be reachable exactly when the level's list holds it, so an
        // extra command fails just as a missing one does.
        for (const QString& c : Working)
            EXPECT_EQ(reachable(c), expected.contains(c)) << "level " << level << " " << c.toStdString();
        for (const QString& c : {cmd::Login, cmd::Logout, cmd::Exit, cmd::DataTools, cmd::About, cmd::HelpManual})
            EXPECT_TRUE(reachable(c)) << c.toStdString();
        // Choosing a database is unreachable at every level.
        EXPECT_FALSE(reachable(cmd::ChooseDatabase));
    }
};
} // namespace

TEST_F(LoginTest, EachLevelReachesItsMenusThroughTheLoginWindow)
{
    // One user per level, with the password pw-<level>.
    for (int level = 1; level <= 5; ++level)
        addUser(QStringLiteral("user%1").arg(level), QStringLiteral("pw-%1").arg(level), level);
    expectMenusOf(0);
    for (int level = 1; level <= 5; ++level) {
        Tpasswd* w = openLogin();
        // The name is typed in upper case while it is stored in lower case, so the name match
        // ignores case.
        login(w, QStringLiteral("USER%1").arg(level), QStringLiteral("pw-%1").arg(level)); // name in any case
        expectMenusOf(level);
        // The greeting uses the stored name, which addUser prefixes.
        EXPECT_EQ(part<QLabel>(w, "lblGreeting")->text(), QStringLiteral("Hello ตำแหน่ง user%1").arg(level));
        EXPECT_FALSE(part<QPushButton>(w, "btnGoToWork")->isHidden());
        // The admin panel shows only at level 1.
        EXPECT_EQ(part<QGroupBox>(w, "grpAdmin")->isHidden(), level != 1);
        // Both boxes are emptied after a successful login.
        EXPECT_TRUE(part<QLineEdit>(w, "edUserName")->text().isEmpty());
        EXPECT_TRUE(part<QLineEdit>(w, "edPassword")->text().isEmpty());
        click(w, "btnGoToWork"); // keeps the login
        // Going to work closes the login window. Flushing deferred deletes destroys it, and the
        // level must survive that.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        expectMenusOf(level);
    }
    // A successful login shows no dialog.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(LoginTest, EveryFailedLoginEndsTheLoginWithOneNeutralMessage)
{
    Tpasswd* w = openLogin();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" รหัสผ่าน"));
    EXPECT_EQ(part<QLineEdit>(w, "edPassword")->echoMode(), QLineEdit::Password);

    const struct {
        const char* user;
        QString password;
    } failures[] = {{"admin", TempDataFolder::AdminPassword.toUpper()}, // the password's case counts
                    {"nobody", TempDataFolder::AdminPassword},
                    {"admin", QString()}, // an existing user with an empty password
                    {"", QString()}};
    for (const auto& f : failures) {
        // Each round first logs in as admin, typed with a capital A, so the failure must also end
        // an existing login.
        login(w, QStringLiteral("Admin"), TempDataFolder::AdminPassword);
        expectMenusOf(1);
        dialogs.shown.clear();
        login(w, QLatin1String(f.user), f.password);
        expectMenusOf(0);
        // Every failure shows the same single message, whatever was wrong, and clears the
        // greeting, the button and the panel.
        EXPECT_EQ(dialogs.shown, QStringList{users::LoginFailedMessage}) << f.user;
        EXPECT_TRUE(part<QLabel>(w, "lblGreeting")->text().isEmpty());
        EXPECT_TRUE(part<QPushButton>(w, "btnGoToWork")->isHidden());
        EXPECT_TRUE(part<QGroupBox>(w, "grpAdmin")->isHidden());
    }
}

TEST_F(LoginTest, OpeningTheWindowAndBothLogoutsEndTheLoginAtOnce)
{
    Tpasswd* w = openLogin();
    login(w, QStringLiteral("admin"), TempDataFolder::AdminPassword);
    ASSERT_EQ(UserLevel, 1);
    // Just opening another login window logs the user out.
    openLogin(); // a second login window
    expectMenusOf(0);
    EXPECT_TRUE(part<QGroupBox>(w, "grpAdmin")->isHidden());

    login(w, QStringLiteral("admin"), TempDataFolder::AdminPassword);
    ASSERT_FALSE(part<QGroupBox>(w, "grpAdmin")->isHidden());
    // The menu's Logout also hides the admin panel of a login window that is already open.
    window.runCommand(cmd::Logout);
    expectMenusOf(0);
    EXPECT_TRUE(part<QGroupBox>(w, "grpAdmin")->isHidden());
    EXPECT_TRUE(part<QLabel>(w, "lblGreeting")->text().isEmpty());

    login(w, QStringLiteral("admin"), TempDataFolder::AdminPassword);
    QPointer<Tpasswd> guard(w);
    // btnLogout logs out and closes the window. The QPointer becomes null once the window is
    // deleted.
    click(w, "btnLogout");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectMenusOf(0);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(LoginTest, EnterWalksTheLoginAndTheUserPanel)
{
    Tpasswd* w = openLogin();
    // The main window is made active so focus moves between its widgets and the focus checks hold.
    QApplication::setActiveWindow(&window);
    auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    auto focused = [w](const char* name) { return part<QWidget>(w, name)->hasFocus(); };
    ASSERT_TRUE(focused("edUserName"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("admin"));
    enter();
    ASSERT_TRUE(focused("edPassword"));
    QTest::keyClicks(QApplication::focusWidget(), TempDataFolder::AdminPassword);
    enter();
    ASSERT_TRUE(focused("btnLogin"));
    // Enter on the focused Login button presses it, and focus then moves to btnGoToWork.
    enter(); // presses Login
    EXPECT_EQ(UserLevel, 1);
    EXPECT_TRUE(focused("btnGoToWork"));

    click(w, "btnAdd");
    // In the user panel, Enter moves from each field to the next and ends on Save.
    for (const char* name : {"edName", "edAdminUserName", "edAdminPassword", "edAdminPassword2", "cbLevel"}) {
        EXPECT_TRUE(focused(name)) << name;
        enter();
    }
    EXPECT_TRUE(focused("btnSave"));
}

TEST_F(LoginTest, AStoredLevelOutsideOneToFiveGreetsButStaysLoggedOut)
{
    db::Connection c(QStringLiteral("test"));
    // A user row is written straight to the market table, with AC1 set to 7 and a hashed password,
    // rather than through users::Save.
    db::Exec(c, QStringLiteral("insert into market (USRNAME, PASSWD, NAME, AC1) values ('odd', :p, 'Odd', 7)"),
             {{QStringLiteral(":p"), HashPassword(QStringLiteral("odd-pw"))}});
    Tpasswd* w = openLogin();
    login(w, QStringLiteral("odd"), QStringLiteral("odd-pw"));
    expectMenusOf(0);
    // The greeting shows the stored NAME, yet the level stays 0 and no dialog appears.
    EXPECT_EQ(part<QLabel>(w, "lblGreeting")->text(), QStringLiteral("Hello Odd"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST(LevelMayEdit, OnlyLevelsOneToThree)
{
    // The range from -1 to 6 tests both sides of the 1-to-3 range.
    for (int level = -1; level <= 6; ++level)
        EXPECT_EQ(LevelMayEdit(level), level >= 1 && level <= 3) << level;
}
