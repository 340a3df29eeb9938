#pragma once
#include <QHash>
#include <QList>
#include <QString>

// The main menu as data: the menus in order, each item with its exact
// caption and a stable command name. Hidden items exist but are never shown
// or enabled.
struct MenuItemSpec {
    QString command; // object name of the action; empty for a separator
    QString caption;
    bool hidden = false;
};

struct MenuSpec {
    QString name; // object name of the menu
    QString caption;
    QList<MenuItemSpec> items;
};

const QList<MenuSpec>& MainMenuSpec();

// Menu state by access level: the menus and items that a level turns on or
// off. Entries a level does not name keep their state. Level 0 is the
// logged-out state of start-up, Logout and a failed login.
QHash<QString, bool> MenuStateForLevel(int level);

// Command names used outside the menu table.
namespace cmd {
inline const QString ProductPage = QStringLiteral("actProductPage");
inline const QString Login = QStringLiteral("actLogin");
inline const QString Logout = QStringLiteral("actLogout");
inline const QString ChooseDatabase = QStringLiteral("actChooseDatabase");
inline const QString Lan = QStringLiteral("actLan");
inline const QString DataTools = QStringLiteral("actDataTools");
inline const QString Exit = QStringLiteral("actExit");
inline const QString DeleteData = QStringLiteral("actDeleteData");
inline const QString StockIntake = QStringLiteral("actStockIntake");
inline const QString JobByDocumentOld = QStringLiteral("actJobByDocumentOld");
inline const QString JobByDocument = QStringLiteral("actJobByDocument");
inline const QString JobByItem = QStringLiteral("actJobByItem");
inline const QString JobByCustomer = QStringLiteral("actJobByCustomer");
inline const QString RepairQuotation = QStringLiteral("actRepairQuotation");
inline const QString Debtors = QStringLiteral("actDebtors");
inline const QString Creditors = QStringLiteral("actCreditors");
inline const QString CashDrawer = QStringLiteral("actCashDrawer");
inline const QString JobNames = QStringLiteral("actJobNames");
inline const QString Customers = QStringLiteral("actCustomers");
inline const QString Suppliers = QStringLiteral("actSuppliers");
inline const QString ProductTypes = QStringLiteral("actProductTypes");
inline const QString Brands = QStringLiteral("actBrands");
inline const QString Parts = QStringLiteral("actParts");
inline const QString Staff = QStringLiteral("actStaff");
inline const QString Technicians = QStringLiteral("actTechnicians");
inline const QString ShopData = QStringLiteral("actShopData");
inline const QString ServiceSettings = QStringLiteral("actServiceSettings");
inline const QString SalesByCustomer = QStringLiteral("actSalesByCustomer");
inline const QString SalesByProduct = QStringLiteral("actSalesByProduct");
inline const QString PartsHistory = QStringLiteral("actPartsHistory");
inline const QString RepairHistoryBySerial = QStringLiteral("actRepairHistoryBySerial");
inline const QString RepairHistoryByName = QStringLiteral("actRepairHistoryByName");
inline const QString ReportPartsIn = QStringLiteral("actReportPartsIn");
inline const QString ReportPartsUsed = QStringLiteral("actReportPartsUsed");
inline const QString ReportCharges = QStringLiteral("actReportCharges");
inline const QString ReportProgress = QStringLiteral("actReportProgress");
inline const QString ReportCustomers = QStringLiteral("actReportCustomers");
inline const QString ReportProductTypes = QStringLiteral("actReportProductTypes");
inline const QString ReportNotReturned = QStringLiteral("actReportNotReturned");
inline const QString ReportTechnicians = QStringLiteral("actReportTechnicians");
inline const QString ReportAppointments = QStringLiteral("actReportAppointments");
inline const QString CustomerList = QStringLiteral("actCustomerList");
inline const QString PartsList = QStringLiteral("actPartsList");
inline const QString ReorderPoint = QStringLiteral("actReorderPoint");
inline const QString ReportRepairs = QStringLiteral("actReportRepairs");
inline const QString ReportServiceTax = QStringLiteral("actReportServiceTax");
inline const QString ReportIncome = QStringLiteral("actReportIncome");
inline const QString HelpThaiFonts = QStringLiteral("actHelpThaiFonts");
inline const QString HelpManual = QStringLiteral("actHelpManual");
inline const QString About = QStringLiteral("actAbout");
} // namespace cmd

namespace menu {
inline const QString Start = QStringLiteral("menuStart");
inline const QString Transactions = QStringLiteral("menuTransactions");
inline const QString Reference = QStringLiteral("menuReference");
inline const QString Search = QStringLiteral("menuSearch");
inline const QString Reports = QStringLiteral("menuReports");
inline const QString Help = QStringLiteral("menuHelp");
} // namespace menu
