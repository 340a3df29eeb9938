/*
 * Builds, once, the table that maps each command name to what choosing it does. An entry can hold
 * a run action (help pages), a window factory, and, for single-instance screens, the flag that
 * guards them. The main window looks entries up by command. Page entries carry only run, most
 * others only create, and guarded entries pair their flag with a create that is added afterwards.
 */
#include "app/ScreenCatalog.h"
#include "common/Globals.h"
#include "app/HelpPages.h"
#include "app/MainMenu.h"
#include "app/TAboutMe.h"
#include "app/TLan.h"
#include "app/TPoke.h"
#include "app/Tdata_serv_tools.h"
#include "app/Tpasswd.h"
#include "billing/TP_Bill2.h"
#include "registers/Registers.h"
#include "common/Dialogs.h"
#include "labels/TCustLBL.h"
#include "settings/TRef_Office_Sql.h"
#include "settings/TRef_Sys_Sql.h"
#include "reports/AppointmentAndStockReportWindows.h"
#include "reports/PartsPeriodWindow.h"
#include "reports/ReportWindows.h"
#include "reports/Tfind_product_code.h"
#include "service/TServ_Pro.h"
#include "service/TService.h"
#include "stock/Tmobile.h"

namespace {
// Commands of single-instance screens, and of screens still to come: the
// entry keeps their guard (and the caller globals they set) so the menu
// already behaves as it will.
ScreenEntry guarded(bool* flag)
{
    // Only the flag is set here; buildCatalog fills create afterwards through c[command] on the
    // same entry.
    ScreenEntry e;
    e.openFlag = flag;
    return e;
}

ScreenEntry page(const QString& relativePath)
{
    ScreenEntry e;
    // The path is captured by value, so the entry keeps its own copy after the caller's string is
    // gone.
    e.run = [relativePath] { OpenHelpPage(relativePath); };
    return e;
}

template <typename Screen>
ScreenEntry screen()
{
    ScreenEntry e;
    // The cast gives the lambda a QWidget* return type, matching the std::function in ScreenEntry.
    e.create = [] { return static_cast<QWidget*>(new Screen); };
    return e;
}

QHash<QString, ScreenEntry> buildCatalog()
{
    QHash<QString, ScreenEntry> c;
    c.insert(cmd::ProductPage, page(HelpPage::Product));
    c.insert(cmd::HelpThaiFonts, page(HelpPage::ThaiFonts));
    c.insert(cmd::HelpManual, page(HelpPage::Manual));

    c.insert(cmd::Login, screen<Tpasswd>());
    c.insert(cmd::Lan, screen<TLan>());
    c.insert(cmd::About, screen<TAboutMe>());
    c.insert(cmd::CashDrawer, screen<TPoke>());
    ScreenEntry tools;
    // The level check runs each time the command is chosen, not when the catalog is built.
    // Returning nullptr means no window is made.
    tools.create = []() -> QWidget* {
        // It rewrites the whole file: administrators only.
        if (UserLevel != 1) {
            Dialogs().info(Tdata_serv_tools::AdminOnlyMessage);
            return nullptr;
        }
        return new Tdata_serv_tools;
    };
    c.insert(cmd::DataTools, tools);

    // insert makes the entry with its flag, and the following operator[] adds the factory to that
    // same entry.
    c.insert(cmd::StockIntake, guarded(&MobileOpen));
    c[cmd::StockIntake].create = [] { return static_cast<QWidget*>(new Tmobile); };
    // All three job commands share ServProOpen, so while that flag is set each of them is refused.
    // Each factory passes its own mode.
    const std::pair<QString, JobScreenMode> jobCommands[] = {{cmd::JobByDocument, JobScreenMode::ByDocument},
                                                             {cmd::JobByItem, JobScreenMode::ByItem},
                                                             {cmd::JobByCustomer, JobScreenMode::ByCustomer}};
    for (const auto& [command, mode] : jobCommands) {
        c.insert(command, guarded(&ServProOpen));
        // mode is captured by copy, so each of the three entries keeps its own value.
        c[command].create = [mode] { return static_cast<QWidget*>(new TServ_Pro(mode)); };
    }
    // Mode 7 or 8 by F_PER1, fixed when the screen first opens.
    c.insert(cmd::RepairQuotation, guarded(&ServiceOpen));
    c[cmd::RepairQuotation].create = [] { return static_cast<QWidget*>(new TService); };
    c.insert(cmd::Debtors, guarded(&Bill2Open));
    c[cmd::Debtors].create = [] { return static_cast<QWidget*>(new TP_Bill2); };

    // operator[] default-constructs an entry when the command is absent, so these lines need no
    // insert. Each lambda returns its own window type, which std::function converts to QWidget*.
    c[cmd::Customers].create = [] { return new TRef_Cust_Sql; };
    c[cmd::Suppliers].create = [] { return new TRef_Supply_Sql; };
    c[cmd::Parts].create = [] { return new TRef_Part_Sql; };
    c[cmd::Technicians].create = [] { return new TRef_Maker_Sql; };
    c[cmd::Staff].create = [] { return new TRef_Sale_Sql; };
    c[cmd::Brands].create = [] { return new TRef_Brand; };
    c[cmd::JobNames].create = [] { return new TRef_Job; };

    ScreenEntry customerList;
    customerList.create = [] { return new TCustLBL; };
    c.insert(cmd::CustomerList, customerList);
    c[cmd::ShopData].create = [] { return static_cast<QWidget*>(new TRef_Office_Sql); };
    c[cmd::ServiceSettings].create = [] { return static_cast<QWidget*>(new TRef_Sys_Sql); };
    c[cmd::PartsList].create = [] { return static_cast<QWidget*>(new Tfind_product_code); };
    // Assigning screen<T>() replaces the whole entry, so any flag or run an earlier line gave that
    // command would be dropped.
    c[cmd::ReportProgress] = screen<TfMaster3>();
    c[cmd::ReportNotReturned] = screen<TfMaster4>();
    c[cmd::ReportIncome] = screen<TfMaster2>();
    c[cmd::ReportCustomers] = screen<TfMaster5>();
    c[cmd::ReportTechnicians] = screen<TfMaster6>();
    c[cmd::ReportProductTypes] = screen<TfMaster7>();
    c[cmd::ReportServiceTax] = screen<TsTax_Sv>();
    c[cmd::RepairHistoryBySerial] = screen<Thistory_sn>();
    c[cmd::RepairHistoryByName] = screen<Thistory_na>();
    c[cmd::PartsHistory] = screen<Thistory_pt>();
    c[cmd::ReportAppointments] = screen<Trep_appointment>();
    c[cmd::ReorderPoint] = screen<TPoint>();
    c[cmd::ReportCharges] = screen<Trep_service>();
    c[cmd::ReportPartsIn] = screen<Trbuy_sale>();
    c[cmd::ReportPartsUsed] = screen<Trpart_service>();
    return c;
}
} // namespace

const QHash<QString, ScreenEntry>& ScreenCatalog()
{
    // The local static makes buildCatalog run once, on first use, and every caller shares the
    // result.
    static const QHash<QString, ScreenEntry> catalog = buildCatalog();
    return catalog;
}
