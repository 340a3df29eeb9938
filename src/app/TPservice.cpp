/*
 * Runs the main window: an MDI area under a menu bar built from MainMenuSpec(), where each action
 * passes its command name to runCommand. runCommand handles Exit and Logout itself and looks every
 * other command up in ScreenCatalog() to run code and open a child screen. Signals keep the
 * enabled menus in step with the user's level and the title in step with the shop's name. Closing
 * first settles every screen's unsaved add or edit, and the drawer's notes go to this window's
 * status bar while it lives.
 */
#include "app/TPservice.h"
#include "common/CashDrawer.h"
#include "common/Globals.h"
#include "common/ProgramIdentity.h"
#include "app/MainMenu.h"
#include "app/ScreenCatalog.h"
#include "common/UserSession.h"
#include "common/Dialogs.h"
#include "common/ShopIdentity.h"
#include "ui/ScreenWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>

const QString TPservice::Caption = QStringLiteral("  Benchkeep %1  โปรแกรมบริหารงานซ่อมสินค้า").arg(ProgramVersion());
const QString TPservice::UnsavedEditQuestion =
    QStringLiteral("หน้าต่าง \"%1\" กำลังเพิ่มหรือแก้ไขข้อมูลที่ยังไม่ได้บันทึก\n"
                   "บันทึกก่อนออกจากโปรแกรมหรือไม่?\n\n"
                   "ใช่ = บันทึกแล้วออก    ไม่ใช่ = ไม่บันทึก ออกเลย    ยกเลิก = กลับไปทำต่อ");
const QString TPservice::BackupReminder =
    QStringLiteral("วันนี้คุณ.. สำรองข้อมูล หรือยัง...<< ควรสำรองทุกวัน เพื่อความไม่ประมาท >>\n"
                   "อ่านวิธีสำรองข้อมูลได้ที่ Help");

TPservice::TPservice(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("TPservice"));
    showTitle();
    // The slot reads the ShopName global, so the title is rebuilt whenever ShopIdentity reports a
    // change.
    connect(&ShopIdentity::instance(), &ShopIdentity::changed, this, &TPservice::showTitle);
    m_mdi->setBackground(QColor(0x3a, 0x5f, 0x7d));
    setCentralWidget(m_mdi);
    buildMenu();
    connect(&UserSession::instance(), &UserSession::levelChanged, this, &TPservice::applyLevel);
    // Applies the level in force now; the connection above only covers later changes.
    applyLevel(UserLevel);
    // A cash drawer that cannot be reached is noted quietly, never in a box.
    SetDrawerNoteSink([this](const QString& note) { statusBar()->showMessage(note, 15000); });
}

// The sink's lambda holds this, so it is cleared before the window goes away.
TPservice::~TPservice() { SetDrawerNoteSink({}); }

void TPservice::showTitle()
{
    // A shop named X gives Caption, three spaces, then X; an empty name leaves Caption alone.
    setWindowTitle(ShopName.isEmpty() ? Caption : Caption + QStringLiteral("   ") + ShopName);
}

void TPservice::buildMenu()
{
    // The image item: the product page, with an icon and no caption.
    auto* product = menuBar()->addAction(style()->standardIcon(QStyle::SP_ComputerIcon), QString());
    product->setObjectName(cmd::ProductPage);
    // Stored under cmd::ProductPage so that action() finds it and applyLevel can switch it like
    // any menu item.
    m_actions.insert(cmd::ProductPage, product);
    connect(product, &QAction::triggered, this, [this] { runCommand(cmd::ProductPage); });

    for (const MenuSpec& spec : MainMenuSpec()) {
        QMenu* m = menuBar()->addMenu(spec.caption);
        m->setObjectName(spec.name);
        // applyLevel looks a key up in m_menus before m_actions, so a name that is both a menu and
        // a command switches the menu.
        m_menus.insert(spec.name, m);
        for (const MenuItemSpec& item : spec.items) {
            if (item.command.isEmpty()) {
                m->addSeparator();
                continue;
            }
            QAction* a = m->addAction(item.caption);
            a->setObjectName(item.command);
            // Hidden items are still stored and connected, so action() returns them and runCommand
            // reaches them by name. applyLevel may change their enabled state but never shows
            // them.
            if (item.hidden) {
                a->setVisible(false);
                a->setEnabled(false);
            }
            m_actions.insert(item.command, a);
            const QString command = item.command;
            connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
        }
    }
}

void TPservice::applyLevel(int level)
{
    // Keys found in neither hash are skipped, and menus or actions absent from the state keep
    // whatever enabled state they had.
    const QHash<QString, bool> state = MenuStateForLevel(level);
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        if (QMenu* m = m_menus.value(it.key()))
            m->menuAction()->setEnabled(it.value());
        else if (QAction* a = m_actions.value(it.key()))
            a->setEnabled(it.value());
    }
}

void TPservice::logout() { SetUserLevel(0); }

void TPservice::runCommand(const QString& command)
{
    // Exit goes through close() so that closeEvent's unsaved-edit questions still run.
    if (command == cmd::Exit) {
        close();
        return;
    }
    if (command == cmd::Logout) {
        logout();
        return;
    }
    const ScreenEntry entry = ScreenCatalog().value(command);
    // A screen whose open flag is set blocks the command; a null flag never blocks.
    if (entry.openFlag && *entry.openFlag) {
        Dialogs().info(QStringLiteral("ปิดหน้าต่างอื่น ๆ ก่อน..."));
        return;
    }
    if (!entry.run && !entry.create) {
        // A screen still to come: say so rather than do nothing.
        Dialogs().info(NotInThisVersionMessage);
        return;
    }
    // An entry may have both: run goes first, then the screen that create returns opens, unless it
    // is null.
    if (entry.run)
        entry.run();
    if (entry.create)
        openChild(entry.create());
}

void TPservice::openChild(QWidget* screen)
{
    if (!screen)
        return;
    // Both the screen and its frame are marked to be deleted when closed.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = m_mdi->addSubWindow(screen);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
}

bool TPservice::settleUnsavedEdits()
{
    // Screens are asked in the MDI area's list order. The first Cancel or failed save ends the
    // loop, so later screens are not asked.
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        auto* screen = qobject_cast<ScreenWindow*>(sub->widget());
        if (!screen || !screen->hasUnsavedEdit())
            continue;
        m_mdi->setActiveSubWindow(sub); // the clerk sees which screen asks
        const QString name = screen->windowTitle().trimmed();
        switch (Dialogs().questionOrCancel(UnsavedEditQuestion.arg(name))) {
        case DialogService::Answer::Yes:
            if (!screen->saveUnsavedEdit())
                return false; // the screen said why; the clerk mends it
            break;
        case DialogService::Answer::No:
            screen->discardUnsavedEdit();
            break;
        case DialogService::Answer::Cancel:
            return false;
        }
    }
    return true;
}

void TPservice::closeEvent(QCloseEvent* event)
{
    // An add or edit in progress is never dropped without asking.
    if (!settleUnsavedEdits()) {
        event->ignore();
        return;
    }
    // The reminder shows only once every edit is settled, and before the child windows close.
    Dialogs().info(BackupReminder);
    m_mdi->closeAllSubWindows();
    event->accept();
}
