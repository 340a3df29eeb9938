/*
 * Builds the login window: the left panel sends the typed name and password to users::Login and
 * publishes the resulting level through SetUserLevel, and the right panel lists users from
 * users::List, keeps one selected by m_index and writes through users::Save. Every level change,
 * made here or elsewhere, comes back through UserSession's levelChanged signal into levelChanged,
 * which hides the user panel for any level other than 1. Browsing and editing share the same
 * boxes: EditState holds the mode, addUser and editUser enter editing, and saveUser or cancelEdit
 * leave it, after which the list is reread or the selected row shown again.
 */
#include "app/Tpasswd.h"
#include "common/Globals.h"
#include "common/UserSession.h"
#include "data/Schema.h"
#include "common/Dialogs.h"
#include "ui/EditState.h"
#include "ui/Failures.h"
#include "ui/KeyboardFlow.h"
#include "ui/SettingsWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

const QString Tpasswd::Caption = QStringLiteral(" รหัสผ่าน");
const QString Tpasswd::LevelLegend =
    QStringLiteral("1  Admin    2 หัวหน้างาน ..3...4.... 5 พนักงานหน้า Counter ");

namespace {
QPushButton* button(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(true); // Enter presses the focused button
    return b;
}

// A maxLength of zero or less leaves Qt's default limit; secretEdit passes 0, so password boxes
// are not cut to a column width.
QLineEdit* lineEdit(const QString& objectName, int maxLength, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QLineEdit* secretEdit(const QString& objectName, QWidget* parent)
{
    QLineEdit* e = lineEdit(objectName, 0, parent);
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 120;")); // "x"
    return e;
}

} // namespace

Tpasswd::Tpasswd(QWidget* parent) : ScreenWindow(QStringLiteral("Tpasswd"), parent)
{
    setWindowTitle(Caption);

    // Left panel: log in and out.
    auto* left = new QWidget(this);
    auto* form = new QFormLayout;
    // Both user-name boxes take their limit from the same USRNAME width, so a name accepted here
    // has the same length bound as one saved from the user panel.
    m_userName = lineEdit(QStringLiteral("edUserName"), schema::TextWidth(QStringLiteral("market"), QStringLiteral("USRNAME")), left);
    m_password = secretEdit(QStringLiteral("edPassword"), left);
    form->addRow(QStringLiteral("User Name"), m_userName);
    form->addRow(QStringLiteral("Password"), m_password);
    m_login = button(QStringLiteral("Login"), QStringLiteral("btnLogin"), left);
    m_greeting = new QLabel(left);
    m_greeting->setObjectName(QStringLiteral("lblGreeting"));
    m_goToWork = button(QStringLiteral("เข้าที่ทำงาน"), QStringLiteral("btnGoToWork"), left);
    m_logout = button(QStringLiteral("Logout"), QStringLiteral("btnLogout"), left);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addLayout(form);
    leftLayout->addWidget(m_login);
    leftLayout->addWidget(m_greeting);
    leftLayout->addWidget(m_goToWork);
    leftLayout->addWidget(m_logout);
    leftLayout->addStretch();

    // Right panel: the users, for level 1 only.
    m_admin = new QGroupBox(QStringLiteral(" เพิ่ม - แก้ไข ข้อมูลผู้ใช้งาน "), this);
    m_admin->setObjectName(QStringLiteral("grpAdmin"));
    m_name = lineEdit(QStringLiteral("edName"), schema::TextWidth(QStringLiteral("market"), QStringLiteral("NAME")), m_admin);
    m_adminUser = lineEdit(QStringLiteral("edAdminUserName"), schema::TextWidth(QStringLiteral("market"), QStringLiteral("USRNAME")), m_admin);
    m_adminPassword = secretEdit(QStringLiteral("edAdminPassword"), m_admin);
    m_adminPassword2 = secretEdit(QStringLiteral("edAdminPassword2"), m_admin);
    m_level = new QComboBox(m_admin);
    m_level->setObjectName(QStringLiteral("cbLevel"));
    // Each item carries its level as data, so findData(level) returns index level-1; a level
    // outside 1 to 5 gives -1 and the box shows no selection.
    for (int level = 1; level <= 5; ++level)
        m_level->addItem(QString::number(level), level);
    auto* legend = new QLabel(LevelLegend, m_admin);
    legend->setObjectName(QStringLiteral("lblLevelLegend"));
    auto* adminForm = new QFormLayout;
    adminForm->addRow(QStringLiteral("ชื่อตำแหน่ง"), m_name);
    adminForm->addRow(QStringLiteral("User Name"), m_adminUser);
    adminForm->addRow(QStringLiteral("Password"), m_adminPassword);
    adminForm->addRow(QStringLiteral("Password (อีกครั้ง)"), m_adminPassword2);
    adminForm->addRow(QStringLiteral("ระดับ"), m_level);
    adminForm->addRow(QString(), legend);

    m_add = button(QStringLiteral("เพิ่ม"), QStringLiteral("btnAdd"), m_admin);
    m_first = button(QStringLiteral("|<"), QStringLiteral("btnFirst"), m_admin);
    m_prior = button(QStringLiteral("<"), QStringLiteral("btnPrior"), m_admin);
    m_next = button(QStringLiteral(">"), QStringLiteral("btnNext"), m_admin);
    m_last = button(QStringLiteral(">|"), QStringLiteral("btnLast"), m_admin);
    m_edit = button(QStringLiteral("แก้ไข"), QStringLiteral("btnEdit"), m_admin);
    m_save = button(QStringLiteral("บันทึก"), QStringLiteral("btnSave"), m_admin);
    m_cancel = button(QStringLiteral("ยกเลิก"), QStringLiteral("btnCancel"), m_admin);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {m_add, m_first, m_prior, m_next, m_last, m_edit, m_save, m_cancel})
        commands->addWidget(b);
    auto* adminLayout = new QVBoxLayout(m_admin);
    adminLayout->addLayout(adminForm);
    adminLayout->addLayout(commands);

    // Enter walks each panel: the user name, the password, then Login; the
    // user's boxes and level, then Save (Enter on a button presses it).
    keyflow::ChainEnter({m_userName, m_password, m_login});
    keyflow::ChainEnter({m_name, m_adminUser, m_adminPassword, m_adminPassword2, m_level, m_save});

    // The three groups are registered with EditState so it can relate them to the mode that
    // addUser, editUser, saveUser and cancelEdit set.
    m_state = new EditState(this);
    m_state->addNormalCommands({m_add, m_first, m_prior, m_next, m_last, m_edit});
    m_state->addEditingCommands({m_save, m_cancel});
    m_state->addEditors({m_name, m_adminUser, m_adminPassword, m_adminPassword2, m_level});

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(left);
    layout->addWidget(m_admin);

    connect(m_login, &QPushButton::clicked, this, &Tpasswd::login);
    connect(m_goToWork, &QPushButton::clicked, this, &ScreenWindow::closeScreen);
    connect(m_logout, &QPushButton::clicked, this, &Tpasswd::logout);
    connect(m_add, &QPushButton::clicked, this, &Tpasswd::addUser);
    connect(m_edit, &QPushButton::clicked, this, &Tpasswd::editUser);
    connect(m_save, &QPushButton::clicked, this, &Tpasswd::saveUser);
    connect(m_cancel, &QPushButton::clicked, this, &Tpasswd::cancelEdit);
    // The arrows pass an index that may fall outside the list and goTo clamps it: with three
    // users, Prior at row 0 asks for -1 and stays at 0, and Next at row 2 asks for 3 and stays at
    // 2.
    connect(m_first, &QPushButton::clicked, this, [this] { goTo(0); });
    connect(m_prior, &QPushButton::clicked, this, [this] { goTo(m_index - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { goTo(m_index + 1); });
    // With an empty list this asks for -1, but goTo returns at once on an empty list.
    connect(m_last, &QPushButton::clicked, this, [this] { goTo(int(m_users.size()) - 1); });
    // The signal reaches every open login window, so a logout from the menu or another window also
    // hides this window's user panel.
    connect(&UserSession::instance(), &UserSession::levelChanged, this, &Tpasswd::levelChanged);

    // Both stay hidden until a successful login shows them.
    m_admin->hide();
    m_goToWork->hide();
}

void Tpasswd::firstActivation()
{
    if (QMdiSubWindow* f = frame()) {
        f->move(150, 100);
        KeepInsideArea(f);
    }
    // A new login window ends the previous login at once.
    SetUserLevel(0);
    m_login->setEnabled(true);
    m_admin->hide();
    m_greeting->clear();
    m_goToWork->hide();
    m_userName->setFocus();
}

void Tpasswd::login()
{
    // With no open database the level still drops to 0, so a failed attempt never leaves an
    // earlier login in force.
    if (!connection().isOpen()) {
        SetUserLevel(0);
        Dialogs().info(connection().openError());
        return;
    }
    users::LoginResult result;
    // Each error path sets level 0 before reporting, the same rule a wrong password follows.
    try {
        result = users::Login(connection(), m_userName->text(), m_password->text());
    } catch (const db::Error& e) {
        SetUserLevel(0);
        failures::Show(QStringLiteral("เข้าระบบไม่ได้ตอนนี้"), e);
        return;
    } catch (const std::exception& e) { // the password library itself failed
        SetUserLevel(0);
        failures::Show(QStringLiteral("ตรวจรหัสผ่านไม่ได้"), e);
        return;
    }
    // Every failure looks the same and ends any login in force.
    SetUserLevel(result.ok ? result.level : 0);
    if (!result.ok) {
        m_greeting->clear();
        m_goToWork->hide();
        m_userName->setFocus();
        Dialogs().info(users::LoginFailedMessage);
        return;
    }
    // Reached with ok true even when Login mapped an out-of-range AC1 to level 0, so the greeting
    // and m_goToWork appear while the level stays 0.
    m_logout->setEnabled(true);
    m_greeting->setText(result.greeting);
    m_goToWork->show();
    m_goToWork->setFocus();
    // Clearing the boxes keeps the typed password out of the window once it has been used.
    m_userName->clear();
    m_password->clear();
    // The list is read before the panel is shown, so it opens on the first user; levelChanged(1),
    // already emitted by SetUserLevel, leaves the panel alone.
    if (result.level == 1) {
        reloadUsers();
        m_admin->show();
    }
    if (QMdiSubWindow* f = frame()) {
        f->adjustSize();
        KeepInsideArea(f); // the user panel widens the window
    }
}

void Tpasswd::logout()
{
    // Dropping the level first lets every window's levelChanged hide its user panel before this
    // window closes.
    SetUserLevel(0);
    closeScreen();
}

void Tpasswd::levelChanged(int level)
{
    // Wherever the level changes (this window, another login window, the
    // menu's Logout), the user panel is for level 1 only.
    if (level != 1) {
        // Cancelling first returns EditState to normal mode, so a hidden panel never keeps
        // half-typed changes, and the password boxes are emptied too.
        if (m_state->isEditing())
            cancelEdit();
        m_admin->hide();
        m_adminPassword->clear();
        m_adminPassword2->clear();
        // Shrinks the frame back once the wider panel is gone.
        if (QMdiSubWindow* f = frame())
            f->adjustSize();
    }
    // Level 0 means nobody is logged in, so the last greeting goes as well; a change between two
    // nonzero levels keeps it.
    if (level == 0) {
        m_greeting->clear();
        m_goToWork->hide();
    }
}

void Tpasswd::reloadUsers(const QString& current)
{
    try {
        // A failed read leaves an empty list and m_index -1, with the error shown.
        m_users = users::List(connection());
    } catch (const db::Error& e) {
        m_users.clear();
        failures::Show(QStringLiteral("อ่านรายชื่อผู้ใช้ไม่ได้"), e);
    }
    // Selection falls back to row 0, then moves to the row whose user name equals current ignoring
    // case; after saving "bob" into rows ADMIN, Bob, Cash, m_index becomes 1.
    m_index = m_users.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_users.size(); ++i)
        if (m_users.at(i).userName.compare(current, Qt::CaseInsensitive) == 0)
            m_index = i;
    showCurrent();
}

void Tpasswd::showCurrent()
{
    // Covers both an empty list (m_index -1) and an index past the end; with no row a default User
    // blanks the boxes and its level 0 selects nothing in the combo box.
    const bool any = m_index >= 0 && m_index < m_users.size();
    const users::User user = any ? m_users.at(m_index) : users::User{};
    m_name->setText(user.name);
    m_adminUser->setText(user.userName);
    // Passwords are never shown; empty boxes keep the stored one.
    m_adminPassword->clear();
    m_adminPassword2->clear();
    m_level->setCurrentIndex(m_level->findData(user.level));
    // Edit stays off while editing or when there is no row to edit.
    m_edit->setEnabled(any && !m_state->isEditing());
}

void Tpasswd::goTo(int to)
{
    // While editing, the arrows do nothing, so the row behind the typed changes cannot move before
    // Save.
    if (m_users.isEmpty() || m_state->isEditing())
        return;
    m_index = std::clamp(to, 0, int(m_users.size()) - 1);
    showCurrent();
}

void Tpasswd::addUser()
{
    // m_index is left as it was, so Cancel returns to the row selected before Add.
    m_state->setMode(EditState::Mode::Add);
    m_name->clear();
    m_adminUser->clear();
    m_adminPassword->clear();
    m_adminPassword2->clear();
    // A new user starts at level 5, the lowest in the legend.
    m_level->setCurrentIndex(m_level->findData(5));
    m_name->setFocus();
}

void Tpasswd::editUser()
{
    if (m_index < 0 || m_index >= m_users.size())
        return;
    m_state->setMode(EditState::Mode::Edit);
    // Reloads the row so editing starts from the stored values with empty password boxes, which
    // Save reads as keeping the stored password.
    showCurrent();
    m_name->setFocus();
}

void Tpasswd::saveUser()
{
    if (!m_state->isEditing())
        return;
    users::SaveRequest request;
    // Only Edit mode names the original row; in Add mode originalUserName stays empty, which Save
    // takes as a new user.
    if (m_state->mode() == EditState::Mode::Edit && m_index >= 0 && m_index < m_users.size())
        request.originalUserName = m_users.at(m_index).userName;
    request.name = m_name->text();
    request.userName = m_adminUser->text();
    request.password = m_adminPassword->text();
    request.passwordAgain = m_adminPassword2->text();
    request.level = m_level->currentData().toInt();

    const users::SaveResult result = users::Save(connection(), request);
    if (!result.ok()) {
        // Nothing was written; the boxes keep what was typed.
        Dialogs().info(result.message);
        // Focus goes to the box behind the refusal; a Database problem leaves focus where it was.
        if (result.problem == users::SaveProblem::PasswordsDiffer || result.problem == users::SaveProblem::PasswordNeeded)
            m_adminPassword->setFocus();
        else if (result.problem == users::SaveProblem::EmptyName || result.problem == users::SaveProblem::Duplicate)
            m_adminUser->setFocus();
        else if (result.problem == users::SaveProblem::LastLevelOne || result.problem == users::SaveProblem::Level)
            m_level->setFocus();
        return;
    }
    // Leaving editing before the reload lets showCurrent enable Edit again; the saved user, found
    // by its trimmed name, becomes the selected row.
    m_state->setMode(EditState::Mode::Normal);
    reloadUsers(request.userName.trimmed());
}

void Tpasswd::cancelEdit()
{
    // Drops whatever was typed and shows the selected row's stored values again.
    m_state->setMode(EditState::Mode::Normal);
    showCurrent();
}
