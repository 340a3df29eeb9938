/*
 * Tests the main window TPservice: its menus and captions, which menus each user level enables,
 * and what each command opens in the MDI area. Single-instance screens are tracked by the global
 * flags ServProOpen, ServiceOpen and MobileOpen. The tests set these by hand, or read them after
 * opening and closing screens. The fixture resets the flags and the user level before each test,
 * since they are globals shared by every test in the process. Screens that read data open with a
 * TempDataFolder in place, and FakeDialogs records every message the window shows.
 */
#include "FakeDialogs.h"
#include "TempDataFolder.h"
#include "common/Globals.h"
#include "app/MainMenu.h"
#include "app/TPservice.h"
#include "common/UserSession.h"
#include "service/TServ_Pro.h"
#include "service/TService.h"
#include "stock/Tmobile.h"

#include <QAction>
#include <QMenu>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {
// Separators are skipped, but hidden items are still listed, since visibility is not checked.
QStringList captions(QMenu* menu)
{
    QStringList list;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            list << a->text();
    return list;
}

// A menu counts as enabled when its action in the menu bar is enabled.
bool enabled(TPservice& w, const QString& menuName) { return w.menu(menuName)->menuAction()->isEnabled(); }

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserLevel = 0;
        ServProOpen = ServiceOpen = MobileOpen = false;
    }
    FakeDialogs dialogs;
};
} // namespace

TEST_F(MainWindowTest, MenuHasEveryItemInOrderWithHiddenOnesNeverShown)
{
    TPservice w;
    QStringList top;
    for (QAction* a : w.menuBar()->actions())
        top << a->text();
    // The first top-level entry has empty text, followed by the six named menus in order.
    EXPECT_EQ(top, (QStringList{QString(), QStringLiteral("เริ่ม/เลิก"), QStringLiteral("รายการ"),
                                QStringLiteral("ข้อมูลอ้างอิง"), QStringLiteral("ค้นหา"), QStringLiteral("รายงาน"),
                                QStringLiteral("HELP")}));
    // Hidden items appear here too, in menu order, because captions ignores visibility.
    EXPECT_EQ(captions(w.menu(menu::Start)),
              (QStringList{QStringLiteral("Login"), QStringLiteral("Logout"), QStringLiteral("เลือกฐานข้อมูล"),
                           QStringLiteral("การตั้งค่าระบบ LAN"), QStringLiteral("ตรวจซ่อมฐานข้อมูล"),
                           QStringLiteral("เ&ลิก  (Exit)"), QStringLiteral("ลบข้อมูล")}));
    // For reports, only the number of items is checked: fifteen.
    EXPECT_EQ(captions(w.menu(menu::Reports)).size(), 15);
    EXPECT_EQ(w.action(cmd::JobByCustomer)->text(), QStringLiteral("รับงานซ่อม / ส่งคืน (โดยลูกค้า)"));
    // Every hidden command is both invisible and disabled, so it cannot be triggered from the
    // menu.
    for (const QString& hidden : {cmd::ChooseDatabase, cmd::DeleteData, cmd::JobByDocumentOld, cmd::Creditors,
                                  cmd::ProductTypes, cmd::SalesByCustomer, cmd::SalesByProduct, cmd::ReportRepairs}) {
        EXPECT_FALSE(w.action(hidden)->isVisible()) << hidden.toStdString();
        EXPECT_FALSE(w.action(hidden)->isEnabled()) << hidden.toStdString();
    }
}

TEST_F(MainWindowTest, StartsLoggedOutAndLogoutClosesTheWorkingMenus)
{
    TPservice w;
    // Only the start of the title is compared.
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("  Benchkeep 7.02  โปรแกรมบริหารงานซ่อมสินค้า")));
    for (const QString& m : {menu::Transactions, menu::Reference, menu::Search, menu::Reports})
        EXPECT_FALSE(enabled(w, m));
    EXPECT_TRUE(enabled(w, menu::Start));
    EXPECT_TRUE(enabled(w, menu::Help));
    // While logged out, LAN is off but the data tools item stays on. The tools window itself
    // refuses every level except 1.
    EXPECT_FALSE(w.action(cmd::Lan)->isEnabled());
    EXPECT_TRUE(w.action(cmd::DataTools)->isEnabled());

    // Setting the level directly enables the menus without going through a login.
    SetUserLevel(1);
    EXPECT_TRUE(enabled(w, menu::Reports));
    // Logout sets the level back to 0 and disables the working menus together with their items.
    w.runCommand(cmd::Logout);
    EXPECT_EQ(UserLevel, 0);
    for (const QString& m : {menu::Transactions, menu::Reference, menu::Search, menu::Reports})
        EXPECT_FALSE(enabled(w, m));
    for (const QString& c : {cmd::StockIntake, cmd::RepairQuotation, cmd::Debtors, cmd::CashDrawer})
        EXPECT_FALSE(w.action(c)->isEnabled());
}

TEST_F(MainWindowTest, SingleInstanceScreensRefuseASecondCopy)
{
    TempDataFolder folder;
    TPservice w;
    // The flag alone is enough for a refusal; no job screen is actually open.
    ServProOpen = true;
    w.runCommand(cmd::JobByCustomer);
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("ปิดหน้าต่างอื่น ๆ ก่อน...")});
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());

    // The quotation screen has its own guard: it may open beside the job screen.
    dialogs.shown.clear();
    // The quotation command checks ServiceOpen, not ServProOpen, so this run is not refused.
    w.runCommand(cmd::RepairQuotation);
    EXPECT_FALSE(dialogs.shown.contains(QStringLiteral("ปิดหน้าต่างอื่น ๆ ก่อน...")));
    dialogs.shown.clear();
    // With its own flag set, the quotation command is refused with the same message.
    ServiceOpen = true;
    w.runCommand(cmd::RepairQuotation);
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("ปิดหน้าต่างอื่น ๆ ก่อน...")});
}

TEST_F(MainWindowTest, CommandsOfScreensStillToComeSaySo)
{
    TPservice w;
    // Hidden menu items with no screen behind them.
    for (const QString& command : {cmd::Creditors, cmd::SalesByCustomer}) {
        dialogs.shown.clear();
        w.runCommand(command);
        // Each command shows the not-in-this-version message and opens no window.
        EXPECT_EQ(dialogs.shown, QStringList{NotInThisVersionMessage}) << command.toStdString();
        EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty()) << command.toStdString();
    }
}

TEST_F(MainWindowTest, StockIntakeOpensThePurchaseScreenOnce)
{
    TempDataFolder folder;
    TPservice w;
    // The first run opens one Tmobile and sets MobileOpen. The second is refused while the first
    // stays open.
    w.runCommand(cmd::StockIntake);
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_NE(qobject_cast<Tmobile*>(w.mdiArea()->subWindowList().first()->widget()), nullptr);
    EXPECT_TRUE(MobileOpen);
    w.runCommand(cmd::StockIntake);
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("ปิดหน้าต่างอื่น ๆ ก่อน...")});
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, JobCommandsOpenTheJobScreenInTheirMode)
{
    TempDataFolder folder;
    TPservice w;
    const struct {
        QString command;
        JobScreenMode mode;
    } cases[] = {{cmd::JobByDocument, JobScreenMode::ByDocument},
                 {cmd::JobByItem, JobScreenMode::ByItem},
                 {cmd::JobByCustomer, JobScreenMode::ByCustomer}};
    for (const auto& c : cases) {
        // Each job command opens TServ_Pro in its own mode and sets ServProOpen.
        w.runCommand(c.command);
        ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
        auto* screen = qobject_cast<TServ_Pro*>(w.mdiArea()->subWindowList().first()->widget());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->mode(), c.mode);
        EXPECT_TRUE(ServProOpen);
        // Closing all subwindows and flushing deferred deletes clears ServProOpen, so the next
        // case is not refused.
        w.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ServProOpen);
    }
}

TEST_F(MainWindowTest, ReportCommandsOpenTheirWindows)
{
    TempDataFolder folder;
    TPservice w;
    const struct {
        QString command;
        const char* screen;
        const char* caption;
    } cases[] = {{cmd::ReportProgress, "TfMaster3", " การดำเนินการซ่อม"},
                 {cmd::ReportNotReturned, "TfMaster4", " รายงานสินค้าที่ลูกค้ายังไม่มารับคืน / ยังไม่ได้ส่งงาน"},
                 {cmd::ReportIncome, "TfMaster2", " รายงานสรุปรายรับ"},
                 {cmd::ReportCustomers, "TfMaster5", " ชื่อลูกค้าที่นำสินค้ามาซ่อม / แจ้งซ่อม"},
                 {cmd::ReportTechnicians, "TfMaster6", " ผลงานช่าง"},
                 {cmd::ReportProductTypes, "TfMaster7", "ประเภทสินค้าที่ซ่อม / ได้รับแจ้งซ่อม"},
                 {cmd::ReportServiceTax, "TsTax_Sv", " รายงานภาษีซ่อม / บริการ"},
                 {cmd::RepairHistoryBySerial, "Thistory_sn", "ประวัติการซ่อม ( โดยเลขทะเบียน หรือ SN)"},
                 {cmd::RepairHistoryByName, "Thistory_na", "ประวัติการซ่อม ( โดยชื่อลูกค้า)"},
                 {cmd::PartsHistory, "Thistory_pt", "ประวัติการใช้อะไหล่ ( โดยรหัสอะไหล่)"},
                 {cmd::ReportAppointments, "Trep_appointment", " รายงานการนัดให้บริการครั้งต่อไป"},
                 {cmd::ReorderPoint, "TPoint", " รายงานสินค้าถึงจุดสั่งซื้อ"},
                 {cmd::ReportCharges, "Trep_service", "ค่าอะไหล่ / ค่าบริการ ( เฉพาะรหัสนำหน้า 0 )"},
                 {cmd::ReportPartsIn, "Trbuy_sale", "รายการซื้อ-นำเข้า"},
                 {cmd::ReportPartsUsed, "Trpart_service", "รายการใช้งานอะไหล่"}};
    // Windows are closed between cases, so each command's window is the only one open when it is
    // checked.
    for (const auto& c : cases) {
        w.runCommand(c.command);
        ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1) << c.screen;
        const QWidget* screen = w.mdiArea()->subWindowList().first()->widget();
        // Each window is identified by its object name and title, not by its C++ type.
        EXPECT_EQ(screen->objectName(), QLatin1String(c.screen));
        EXPECT_EQ(screen->windowTitle(), QString::fromUtf8(c.caption));
        w.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // No report command shows any dialog.
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('\n').toStdString();
}

// The quotation command opens the quotation screen once, in mode 7 under
// the flat-rate system and 8 under VAT (F_PER1).
TEST_F(MainWindowTest, TheQuotationCommandOpensTheQuotationScreenByTheTaxSystem)
{
    TempDataFolder folder;
    // A connection to the temporary data, used to switch F_PER1 between cases.
    db::Connection c;
    TPservice w;
    // The window is shown before the commands run, since its screens do their opening work when
    // shown.
    w.show();
    const std::pair<const char*, JobScreenMode> cases[] = {{"0", JobScreenMode::FlatRateQuotation},
                                                           {"1", JobScreenMode::VatQuotation}};
    for (const auto& [fPer1, mode] : cases) {
        // F_PER1 set to 0 should open FlatRateQuotation, and set to 1 should open VatQuotation.
        db::Exec(c, QStringLiteral("update sevrsys set F_PER1 = :f"), {{QStringLiteral(":f"), QLatin1String(fPer1)}});
        w.runCommand(cmd::RepairQuotation);
        ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
        auto* screen = qobject_cast<TService*>(w.mdiArea()->subWindowList().first()->widget());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->mode(), mode) << fPer1;
        EXPECT_TRUE(ServiceOpen);
        // Closing and flushing clears ServiceOpen, so the second case is not refused.
        w.mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ServiceOpen);
    }
}

TEST_F(MainWindowTest, ClosingAlwaysRemindsOfTheBackup)
{
    TPservice w;
    w.show();
    // With no screen open, the close succeeds at once.
    EXPECT_TRUE(w.close());
    // The backup reminder is the only dialog; no unsaved-edit question is asked.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first(),
              QStringLiteral("วันนี้คุณ.. สำรองข้อมูล หรือยัง...<< ควรสำรองทุกวัน เพื่อความไม่ประมาท >>\n"
                             "อ่านวิธีสำรองข้อมูลได้ที่ Help"));
}
