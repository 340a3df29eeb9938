#include "LoginFixture.h"
#include "data/PasswordHash.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {
class UserAdminTest : public LoginFixture {
protected:
    Tpasswd* adminWindow()
    {
        Tpasswd* w = openLogin();
        login(w, QStringLiteral("admin"), TempDataFolder::AdminPassword);
        EXPECT_FALSE(part<QGroupBox>(w, "grpAdmin")->isHidden());
        dialogs.shown.clear();
        return w;
    }
    void fill(Tpasswd* w, const QString& name, const QString& user, const QString& pw, const QString& pw2, int level)
    {
        type(w, "edName", name);
        type(w, "edAdminUserName", user);
        type(w, "edAdminPassword", pw);
        type(w, "edAdminPassword2", pw2);
        auto* levels = part<QComboBox>(w, "cbLevel");
        levels->setCurrentIndex(levels->findText(QString::number(level)));
    }
    // The market table as text, passwords included, to see what a refused save left.
    QStringList marketRows()
    {
        db::Connection c(QStringLiteral("test"));
        QSqlQuery q = db::Run(c, QStringLiteral("select USRNAME, PASSWD, NAME, AC1 from market order by USRNAME"));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1|%2|%3|%4").arg(q.value(0).toString(), q.value(1).toString(),
                                                     q.value(2).toString(), q.value(3).toString());
        return rows;
    }
    bool canLogin(const QString& user, const QString& password)
    {
        db::Connection c(QStringLiteral("test"));
        return users::Login(c, user, password).ok;
    }
};
} // namespace

TEST_F(UserAdminTest, AddNavigateEditAndSaveKeepOnlyHashes)
{
    Tpasswd* w = adminWindow();
    EXPECT_EQ(part<QLabel>(w, "lblLevelLegend")->text(),
              QStringLiteral("1  Admin    2 หัวหน้างาน ..3...4.... 5 พนักงานหน้า Counter "));
    EXPECT_EQ(part<QLineEdit>(w, "edAdminPassword")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(part<QLineEdit>(w, "edAdminPassword")->text().isEmpty());

    click(w, "btnAdd");
    EXPECT_FALSE(part<QPushButton>(w, "btnAdd")->isEnabled());
    EXPECT_FALSE(part<QPushButton>(w, "btnNext")->isEnabled());
    EXPECT_TRUE(part<QPushButton>(w, "btnSave")->isEnabled());
    fill(w, QStringLiteral("ช่างใหญ่"), QStringLiteral("boss"), QStringLiteral("Secret-42"), QStringLiteral("Secret-42"), 2);
    click(w, "btnSave");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(part<QPushButton>(w, "btnAdd")->isEnabled());
    EXPECT_FALSE(part<QPushButton>(w, "btnSave")->isEnabled());
    EXPECT_EQ(part<QLineEdit>(w, "edAdminUserName")->text(), QStringLiteral("boss"));

    for (const QString& row : marketRows()) {
        EXPECT_TRUE(row.section(QLatin1Char('|'), 1, 1).startsWith(QStringLiteral("$argon2id$"))) << row.toStdString();
        EXPECT_FALSE(row.contains(QStringLiteral("Secret-42")));
        EXPECT_FALSE(row.contains(TempDataFolder::AdminPassword));
    }
    EXPECT_TRUE(canLogin(QStringLiteral("BOSS"), QStringLiteral("Secret-42")));

    // Navigate: users in name order (admin, boss); passwords are never shown.
    click(w, "btnFirst");
    EXPECT_EQ(part<QLineEdit>(w, "edAdminUserName")->text(), QStringLiteral("admin"));
    click(w, "btnNext");
    EXPECT_EQ(part<QLineEdit>(w, "edAdminUserName")->text(), QStringLiteral("boss"));
    EXPECT_EQ(part<QComboBox>(w, "cbLevel")->currentText(), QStringLiteral("2"));
    EXPECT_TRUE(part<QLineEdit>(w, "edAdminPassword")->text().isEmpty());

    // Edit with both password boxes empty keeps the stored password.
    click(w, "btnEdit");
    type(w, "edName", QStringLiteral("หัวหน้าช่าง"));
    click(w, "btnSave");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(canLogin(QStringLiteral("boss"), QStringLiteral("Secret-42")));
    db::Connection c(QStringLiteral("test"));
    EXPECT_EQ(db::Value(c, QStringLiteral("select NAME from market where USRNAME = 'boss'")).toString(),
              QStringLiteral("หัวหน้าช่าง"));

    // A new password replaces the old one.
    click(w, "btnEdit");
    type(w, "edAdminPassword", QStringLiteral("Newer-7"));
    type(w, "edAdminPassword2", QStringLiteral("Newer-7"));
    click(w, "btnSave");
    EXPECT_FALSE(canLogin(QStringLiteral("boss"), QStringLiteral("Secret-42")));
    EXPECT_TRUE(canLogin(QStringLiteral("boss"), QStringLiteral("Newer-7")));

    // Cancel throws the typing away.
    click(w, "btnEdit");
    type(w, "edName", QStringLiteral("ไม่บันทึก"));
    click(w, "btnCancel");
    EXPECT_EQ(part<QLineEdit>(w, "edName")->text(), QStringLiteral("หัวหน้าช่าง"));
}

TEST_F(UserAdminTest, RefusedSavesWriteNothingAndSayWhy)
{
    addUser(QStringLiteral("clerk"), QStringLiteral("clerk-pw"), 5);
    Tpasswd* w = adminWindow();
    const QStringList before = marketRows();

    const struct {
        bool add;
        QString user, pw, pw2;
        int level;
        QString message;
    } cases[] = {
        {true, QStringLiteral("new1"), QStringLiteral("a"), QStringLiteral("b"), 3, users::PasswordsDifferMessage},
        {true, QStringLiteral("CLERK"), QStringLiteral("x"), QStringLiteral("x"), 3, users::DuplicateNameMessage},
        {true, QStringLiteral("   "), QStringLiteral("x"), QStringLiteral("x"), 3, users::EmptyNameMessage},
        {true, QStringLiteral("new2"), QString(), QString(), 3, users::PasswordNeededMessage},
        // Editing admin (the first row), the only level-1 user.
        {false, QStringLiteral("admin"), QString(), QString(), 2, users::NoLevelOneMessage},
        {false, QStringLiteral("Clerk"), QString(), QString(), 1, users::DuplicateNameMessage},
    };
    for (const auto& k : cases) {
        dialogs.shown.clear();
        click(w, "btnFirst");
        click(w, k.add ? "btnAdd" : "btnEdit");
        fill(w, QStringLiteral("ตำแหน่ง"), k.user, k.pw, k.pw2, k.level);
        click(w, "btnSave");
        EXPECT_EQ(dialogs.shown, QStringList{k.message}) << k.user.toStdString();
        EXPECT_TRUE(part<QPushButton>(w, "btnSave")->isEnabled()) << "still editing, nothing lost";
        EXPECT_EQ(part<QLineEdit>(w, "edAdminUserName")->text(), k.user);
        click(w, "btnCancel");
        EXPECT_EQ(marketRows(), before) << k.user.toStdString();
    }

    // With a second administrator the first may be demoted.
    addUser(QStringLiteral("admin2"), QStringLiteral("pw2"), 1);
    dialogs.shown.clear();
    click(w, "btnFirst");
    click(w, "btnEdit");
    part<QComboBox>(w, "cbLevel")->setCurrentIndex(1);
    click(w, "btnSave");
    EXPECT_TRUE(dialogs.shown.isEmpty());
    db::Connection c(QStringLiteral("test"));
    EXPECT_EQ(db::Value(c, QStringLiteral("select AC1 from market where USRNAME = 'admin'")).toInt(), 2);
}

TEST_F(UserAdminTest, ThePanelIsForLevelOneOnly)
{
    addUser(QStringLiteral("chief"), QStringLiteral("chief-pw"), 2);
    Tpasswd* w = openLogin();
    login(w, QStringLiteral("chief"), QStringLiteral("chief-pw"));
    EXPECT_TRUE(part<QGroupBox>(w, "grpAdmin")->isHidden());
}
