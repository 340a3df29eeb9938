/*
 * Describes the main menu as a static table of menus and items, together with the enable state
 * that each access level gives them. MainMenuSpec builds the table once, on its first call, and
 * returns that same instance after. MenuStateForLevel returns a fresh map from object name to on
 * or off. Callers apply it over the current state, so names it omits keep whatever they had.
 */
#include "app/MainMenu.h"

namespace {
// Builds one entry. hidden defaults to false, so most rows pass only the command and the caption.
MenuItemSpec item(const QString& command, const QString& caption, bool hidden = false)
{
    return {command, caption, hidden};
}
// A separator is the spec with an empty command, an empty caption and hidden false.
MenuItemSpec separator() { return {}; }
} // namespace

const QList<MenuSpec>& MainMenuSpec()
{
    // A function-local static is built once, on first call; the menus and items are listed in the
    // order they are shown. The '&' in the Exit caption is Qt's mnemonic marker, so the character
    // after it becomes the item's keyboard shortcut.
    static const QList<MenuSpec> spec = {
        {menu::Start, QStringLiteral("เริ่ม/เลิก"),
         {item(cmd::Login, QStringLiteral("Login")),
          item(cmd::Logout, QStringLiteral("Logout")),
          separator(),
          item(cmd::ChooseDatabase, QStringLiteral("เลือกฐานข้อมูล"), true),
          item(cmd::Lan, QStringLiteral("การตั้งค่าระบบ LAN")),
          item(cmd::DataTools, QStringLiteral("ตรวจซ่อมฐานข้อมูล")),
          separator(),
          item(cmd::Exit, QStringLiteral("เ&ลิก  (Exit)")),
          item(cmd::DeleteData, QStringLiteral("ลบข้อมูล"), true)}},
        {menu::Transactions, QStringLiteral("รายการ"),
         {item(cmd::StockIntake, QStringLiteral("นำอะไหล่เข้า Stock ")),
          separator(),
          item(cmd::JobByDocumentOld, QStringLiteral("รับงานซ่อม / ส่งคืน (โดยใบสำคัญ) old "), true),
          item(cmd::JobByDocument, QStringLiteral("รับงานซ่อม / ส่งคืน (โดยใบสำคัญ) ")),
          item(cmd::JobByItem, QStringLiteral("รับงานซ่อม / ส่งคืน (โดยเลขทะเบียนสินค้า) ")),
          item(cmd::JobByCustomer, QStringLiteral("รับงานซ่อม / ส่งคืน (โดยลูกค้า)")),
          item(cmd::RepairQuotation, QStringLiteral("ใบเสนอราคาซ่อม")),
          separator(),
          item(cmd::Debtors, QStringLiteral("ลูกหนี้")),
          item(cmd::Creditors, QStringLiteral("เจ้าหนี้ (รับวางบิล อะไหล่)"), true),
          separator(),
          item(cmd::CashDrawer, QStringLiteral("เปิดลิ้นชักเก็บเงิน"))}},
        {menu::Reference, QStringLiteral("ข้อมูลอ้างอิง"),
         {item(cmd::JobNames, QStringLiteral("ชื่องาน")),
          item(cmd::Customers, QStringLiteral("ลูกค้า")),
          item(cmd::Suppliers, QStringLiteral("ผู้ขาย")),
          item(cmd::ProductTypes, QStringLiteral("ประเภทสินค้า"), true),
          item(cmd::Brands, QStringLiteral("ยี่ห้อ")),
          item(cmd::Parts, QStringLiteral("อะไหล่ / ค่าบริการ")),
          item(cmd::Staff, QStringLiteral("พนักงาน")),
          item(cmd::Technicians, QStringLiteral("ช่าง")),
          separator(),
          item(cmd::ShopData, QStringLiteral("สถานประกอบการ")),
          item(cmd::ServiceSettings, QStringLiteral("ระบบการทำงานซ่อม"))}},
        {menu::Search, QStringLiteral("ค้นหา"),
         {item(cmd::SalesByCustomer, QStringLiteral("ประวัติการขายโดยชื่อลูกค้า"), true),
          item(cmd::SalesByProduct, QStringLiteral("ประวัติการขายโดยชื่อสินค้า"), true),
          item(cmd::PartsHistory, QStringLiteral("ประวัติการใช้อะไหล่ ..")),
          item(cmd::RepairHistoryBySerial, QStringLiteral("ประวัติการซ่อม ( หมายเลข / SN:)")),
          item(cmd::RepairHistoryByName, QStringLiteral("ประวัติการซ่อม (ชื่อผู้นำมาซ่อม)"))}},
        {menu::Reports, QStringLiteral("รายงาน"),
         {item(cmd::ReportPartsIn, QStringLiteral("การนำเข้าอะไหล่")),
          item(cmd::ReportPartsUsed, QStringLiteral("การใช้อะไหล่")),
          item(cmd::ReportCharges, QStringLiteral("ค่าอะไหล่ / ค่าบริการ ( เฉพาะรหัสนำหน้า 0 )")),
          separator(),
          item(cmd::ReportProgress, QStringLiteral("สถานะการซ่อม")),
          item(cmd::ReportCustomers, QStringLiteral("ชื่อลูกค้าที่นำสินค้ามาซ่อม / แจ้งซ่อม")),
          item(cmd::ReportProductTypes, QStringLiteral("ประเภทสินค้าที่ซ่อม / ได้รับแจ้งซ่อม")),
          item(cmd::ReportNotReturned, QStringLiteral("สินค้าที่ยังไม่ได้ส่งคืน / ส่งงาน ให้ลูกค้า")),
          item(cmd::ReportTechnicians, QStringLiteral("ผลงานช่าง")),
          item(cmd::ReportAppointments, QStringLiteral("การนัดให้บริการ")),
          separator(),
          item(cmd::CustomerList, QStringLiteral("ทะเบียนลูกค้า")),
          item(cmd::PartsList, QStringLiteral("ทะเบียนอะไหล่")),
          item(cmd::ReorderPoint, QStringLiteral("อะไหล่ถึงจุดสั่งซื้อ")),
          separator(),
          item(cmd::ReportRepairs, QStringLiteral("***การซ่อม/บริการ"), true),
          item(cmd::ReportServiceTax, QStringLiteral("ภาษีซ่อม / บริการ")),
          item(cmd::ReportIncome, QStringLiteral("สรุปรายรับ"))}},
        {menu::Help, QStringLiteral("HELP"),
         {item(cmd::HelpThaiFonts, QStringLiteral("Cannot Read THAI")),
          item(cmd::HelpManual, QStringLiteral("คู่มือการใช้งาน")),
          item(cmd::About, QStringLiteral("เกี่ยวกับเรา"))}},
    };
    return spec;
}

QHash<QString, bool> MenuStateForLevel(int level)
{
    // Only levels 1 to 5 are known. Any other value, 0 and negatives included, is treated as
    // logged out, so level 7 yields the same map as level 0.
    const bool in = level >= 1 && level <= 5;
    if (!in)
        level = 0; // no such level: logged out
    // True when the current level is one of those listed. For example, at({1, 2}) is true for
    // levels 1 and 2 only.
    auto at = [level](std::initializer_list<int> levels) {
        for (int l : levels)
            if (l == level)
                return true;
        return false;
    };
    // These entries are named at every level. Start with its Login, Logout and Exit items stays
    // on, and so does Help. LAN is on for level 1 only. Transactions and Search are on for levels
    // 1 to 5, Reference for 1 to 3, and Reports for 1 and 2.
    QHash<QString, bool> state = {
        {menu::Start, true},
        {cmd::Login, true},
        {cmd::Logout, true},
        {cmd::Exit, true},
        {cmd::Lan, level == 1},
        {menu::Transactions, in},
        {menu::Reference, at({1, 2, 3})},
        {menu::Search, in},
        {menu::Reports, at({1, 2})},
        {menu::Help, true},
    };
    // After the normalisation above, level is 0 exactly when in is false, so the else branch below
    // covers every known level. When logged out, only these four items are switched off; the job
    // items are not named and keep their state.
    if (level == 0) {
        // Items that Logout closes although their menu is closed anyway.
        for (const QString& c : {cmd::StockIntake, cmd::RepairQuotation, cmd::Debtors, cmd::CashDrawer})
            state.insert(c, false);
    } else if (in) {
        // These are the rights for individual items inside Transactions. Level 4 gets stock intake
        // but none of the job screens, the quotation, the debtors or the cash drawer. Level 5 gets
        // the three job screens and the cash drawer but not stock intake, the quotation or the
        // debtors.
        state.insert(cmd::StockIntake, at({1, 2, 3, 4}));
        for (const QString& c : {cmd::JobByDocument, cmd::JobByItem, cmd::JobByCustomer})
            state.insert(c, at({1, 2, 3, 5}));
        state.insert(cmd::RepairQuotation, at({1, 2, 3}));
        state.insert(cmd::Debtors, at({1, 2, 3}));
        state.insert(cmd::CashDrawer, at({1, 2, 3, 5}));
    }
    return state;
}
