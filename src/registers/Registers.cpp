/*
 * Builds the register specs and the screen classes that take them. Each spec holds the register's
 * fields, checks, key uses, and search and layout settings. Small helpers make fields of each
 * kind. The people registers start from personFields and personRegister, which also hook up
 * envelope printing, and each Spec function then adds its own fields and settings. Most screen
 * classes only pass their spec to RegisterScreen; the customer screen also adds a picture name to
 * the values it is given.
 */
#include "registers/Registers.h"
#include "registers/Envelope.h"

namespace registers {
namespace {
using Kind = RegisterField::Kind;

const QString NoCodeMessage = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");
const QString BadCreditMessage = QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง");
const QString IncompleteMessage = QStringLiteral("ข้อมูลไม่ครบ ....");
const QString CodeHint = QStringLiteral("( ไม่เกิน 5 หลัก )");
const QString CodeSearchLabel = QStringLiteral("รหัสที่ต้องการค้นหา");
const QString NameSearchLabel = QStringLiteral("ชื่อที่ต้องการค้นหา");

// A plain text field: limit is the entry limit, width the box width and hint the optional note.
// The kind is left at RegisterField's default.
RegisterField text(const QString& column, const QString& caption, int limit, int width, const QString& hint = {})
{
    RegisterField f;
    f.column = column;
    f.caption = caption;
    f.entryLimit = limit;
    f.width = width;
    f.hint = hint;
    return f;
}

// Every number field gets the same 110 width and carries its default value as text.
RegisterField number(const QString& column, const QString& caption, int limit, const QString& defaultValue)
{
    RegisterField f = text(column, caption, limit, 110);
    f.kind = Kind::Number;
    f.defaultValue = defaultValue;
    return f;
}

// A captionless, hidden number with entry limit 0 and default "0". It is used for CUST_DISC and
// the PRO_SP price levels.
RegisterField hiddenNumber(const QString& column)
{
    RegisterField f = number(column, {}, 0, QStringLiteral("0"));
    f.hidden = true;
    return f;
}

// A six-character choice from CreditTerms whose default is the first term in that list.
RegisterField credit(const QString& column)
{
    RegisterField f = text(column, QStringLiteral("เครดิต"), 6, 90);
    f.kind = Kind::Choice;
    f.choices = CreditTerms();
    f.defaultValue = QStringLiteral("สด");
    return f;
}

// The stage defaults to 0. The customer and supplier registers put the code check at stage 0 and
// the credit check at stage 1.
RegisterCheck notEmpty(const QString& column, const QString& message, int stage = 0)
{
    // Only an empty string fails here; text of spaces passes this test.
    return {column, [](const QString& t) { return !t.isEmpty(); }, message, stage};
}

RegisterCheck oneOf(const QString& column, const QStringList& allowed, const QString& message, int stage)
{
    // The match is exact: for TAX_RATE, "7" passes but "7.0" or " 7" does not.
    return {column, [allowed](const QString& t) { return allowed.contains(t); }, message, stage};
}

// Name, address lines, telephone: the people registers share their layout.
QList<RegisterField> personFields(const QString& prefix, const QString& codeCaption, const QString& nameCaption)
{
    // Seven fields in a fixed order, with the prefix giving every column name. They are a
    // 5-character code, the name, two address lines (the second with no caption), province,
    // postcode and telephone. The envelope columns of each people register name the _NAME, _ADD1,
    // _ADD2, _ADD4 and _ZIP columns made here.
    return {text(prefix + QStringLiteral("_NO"), codeCaption, 5, 70, CodeHint),
            text(prefix + QStringLiteral("_NAME"), nameCaption, 80, 330),
            text(prefix + QStringLiteral("_ADD1"), QStringLiteral("ที่อยู่"), 80, 330),
            text(prefix + QStringLiteral("_ADD2"), {}, 80, 330),
            text(prefix + QStringLiteral("_ADD4"), QStringLiteral("จังหวัด"), 80, 200),
            text(prefix + QStringLiteral("_ZIP"), QStringLiteral("รหัสไปรษณีย์"), 5, 70),
            text(prefix + QStringLiteral("_TEL"), QStringLiteral("โทร."), 25, 200)};
}

// Rows are ordered by the key column alone. The search button follows the name box, and every
// register built here gets PrintEnvelope as its envelope action.
RegisterSpec personRegister(const QString& screen, const QString& caption, const QString& table,
                            const QString& key, const QString& name)
{
    RegisterSpec s;
    s.screenName = screen;
    s.caption = caption;
    s.table = table;
    s.keyColumn = key;
    s.nameColumn = name;
    s.orderColumns = {key};
    s.searchLabelCode = CodeSearchLabel;
    s.searchLabelName = NameSearchLabel;
    s.searchButtonAfter = name;
    s.cancelMessage = CancelledMessage;
    s.printEnvelope = &PrintEnvelope;
    return s;
}
} // namespace

// Built once on the first call and returned by reference. The credit field's choices and the
// credit check's allowed list are therefore the same list.
const QStringList& CreditTerms()
{
    static const QStringList terms{
        QStringLiteral("สด"),    QStringLiteral("3 ว."),  QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
        QStringLiteral("30 ว."), QStringLiteral("45 ว."), QStringLiteral("60 ว."), QStringLiteral("90 ว."),
        QStringLiteral("120 ว."), QStringLiteral("0 ด."), QStringLiteral("1 ด."),  QStringLiteral("2 ด."),
        QStringLiteral("3 ด."),  QStringLiteral("4 ด."),  QStringLiteral("5 ด."),  QStringLiteral("6 ด.")};
    return terms;
}

RegisterSpec CustomerSpec()
{
    RegisterSpec s = personRegister(QStringLiteral("TRef_Cust_Sql"), QStringLiteral(" ทะเบียนลูกค้า"),
                                    QStringLiteral("customer"), QStringLiteral("CUST_NO"), QStringLiteral("CUST_NAME"));
    // The shared person fields come first. The customer-only fields are appended after the
    // telephone.
    s.fields = personFields(QStringLiteral("CUST"), QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า"));
    s.fields << text(QStringLiteral("CUST_MOBILE"), QStringLiteral("มือถือ"), 25, 200)
             << text(QStringLiteral("CUST_FAX"), QStringLiteral("FAX"), 25, 200)
             << text(QStringLiteral("CUST_EMAIL"), QStringLiteral("Email"), 100, 250)
             << credit(QStringLiteral("CUST_CRE"))
             << text(QStringLiteral("CUST_GROUP"), QStringLiteral("เกรด"), 1, 40, QStringLiteral("( 1 หลัก )"));
    // The service place is a memo with entry limit 0.
    RegisterField place = text(QStringLiteral("CUST_ADDRESS"), QStringLiteral("สถานที่บริการ"), 0, 330);
    place.kind = Kind::Memo;
    s.fields << place << hiddenNumber(QStringLiteral("CUST_DISC"));
    // A customer needs a code (stage 0) and a credit term from CreditTerms (stage 1).
    s.checks = {notEmpty(QStringLiteral("CUST_NO"), NoCodeMessage, 0),
                oneOf(QStringLiteral("CUST_CRE"), CreditTerms(), BadCreditMessage, 1)};
    // Jobs, quotations, sales documents and billing notes name customers by code.
    s.keyUses = {{QStringLiteral("service"), QStringLiteral("CUST_NO")},
                 {QStringLiteral("quo_serv"), QStringLiteral("CUST_NO")},
                 {QStringLiteral("invoice"), QStringLiteral("CUST_NO")},
                 {QStringLiteral("quotation"), QStringLiteral("CUST_NO")},
                 {QStringLiteral("pbill"), QStringLiteral("CUST_NO")}};
    s.searchGridCodeCaption = QStringLiteral("รหัสลูกค้า");
    s.searchGridNameCaption = QStringLiteral("ชื่อลูกค้า");
    s.closeCaption = QStringLiteral("เลิก");
    s.placeLeft = 5;
    s.placeTop = 1;
    // The picture folder pairs with addExtraValues, which names CUST_PICT after the customer code.
    s.pictureFolder = QStringLiteral("pict_map");
    s.pictureHint = QStringLiteral("นำแฟ้มรูป .jpg ที่ตั้งชื่อตามรหัสลูกค้า ไปใส่ไว้ในโฟลเดอร์ pict_map");
    s.pictureEnlarge = true;
    // These names must match personFields' columns for the CUST prefix, in the order ReadEnvelope
    // expects: name, address 1, address 2, province, postcode.
    s.envelopeColumns = {QStringLiteral("CUST_NAME"), QStringLiteral("CUST_ADD1"), QStringLiteral("CUST_ADD2"),
                         QStringLiteral("CUST_ADD4"), QStringLiteral("CUST_ZIP")};
    return s;
}

RegisterSpec PartSpec()
{
    RegisterSpec s;
    s.screenName = QStringLiteral("TRef_Part_Sql");
    s.caption = QStringLiteral(" ทะเบียนอะไหล่ และค่าบริการ");
    s.table = QStringLiteral("part");
    s.keyColumn = QStringLiteral("PRO_NO");
    s.nameColumn = QStringLiteral("PRO_NAME");
    s.orderColumns = {QStringLiteral("PRO_NO")};
    // The tax rate defaults to "7" in a narrowed box, and the check below accepts only "0" or "7".
    RegisterField tax = number(QStringLiteral("TAX_RATE"), QStringLiteral("อัตราภาษี %"), 3, QStringLiteral("7"));
    tax.width = 50;
    RegisterField stock = text(QStringLiteral("CUT_STOCK"), QStringLiteral("ปรับ Stock"), 1, 40,
                               QStringLiteral("0=ไม่ปรับ  1=ปรับ"));
    stock.keepOnAdd = true;
    RegisterField warranty = text(QStringLiteral("WARN_TERM"), QStringLiteral("เวลารับประกัน"), 10, 100);
    warranty.kind = Kind::Choice;
    warranty.keepOnAdd = true;
    // The warranty list starts with an empty entry, so no warranty is a valid choice. Unlike
    // CreditTerms it runs to 180 days and to years.
    warranty.choices = {QString(),
                        QStringLiteral("3 ว."),   QStringLiteral("7 ว."),   QStringLiteral("30 ว."),
                        QStringLiteral("45 ว."),  QStringLiteral("90 ว."),  QStringLiteral("120 ว."),
                        QStringLiteral("180 ว."), QStringLiteral("1 ด."),   QStringLiteral("2 ด."),
                        QStringLiteral("3 ด."),   QStringLiteral("4 ด."),   QStringLiteral("5 ด."),
                        QStringLiteral("6 ด."),   QStringLiteral("1 ป."),   QStringLiteral("2 ป."),
                        QStringLiteral("3 ป.")};
    // PRO_NO allows 15 characters, enough for a 13-digit EAN code.
    s.fields = {text(QStringLiteral("PRO_NO"), QStringLiteral("รหัสสินค้า"), 15, 150, QStringLiteral("( ไม่เกิน 15 หลัก )")),
                text(QStringLiteral("PRO_NAME"), QStringLiteral("ชื่อสินค้า"), 40, 320),
                text(QStringLiteral("PRO_UNIT"), QStringLiteral("หน่วยนับ"), 10, 90),
                text(QStringLiteral("PRO_GROUP"), QStringLiteral("กลุ่มสินค้า"), 5, 60),
                tax,
                stock,
                number(QStringLiteral("PRO_BPRICE"), QStringLiteral("ราคาซื้อ"), 15, QStringLiteral("0")),
                number(QStringLiteral("PRO_SPRICE"), QStringLiteral("ราคาขาย"), 15, QStringLiteral("0")),
                number(QStringLiteral("PRO_RORDER"), QStringLiteral("จำนวนต่ำสุดที่ต้องสั่งซื้อ"), 15, QStringLiteral("1")),
                warranty,
                hiddenNumber(QStringLiteral("PRO_SP2")),
                hiddenNumber(QStringLiteral("PRO_SP3")),
                hiddenNumber(QStringLiteral("PRO_SP4")),
                hiddenNumber(QStringLiteral("PRO_SP5"))};
    // The tax-rate and stock checks share stage 0; the code check is at stage 1.
    s.checks = {oneOf(QStringLiteral("TAX_RATE"), {QStringLiteral("0"), QStringLiteral("7")},
                      QStringLiteral("อัตราภาษีผิด..."), 0),
                oneOf(QStringLiteral("CUT_STOCK"), {QStringLiteral("0"), QStringLiteral("1")},
                      QStringLiteral("การปรับ Stock ผิด..."), 0),
                notEmpty(QStringLiteral("PRO_NO"), IncompleteMessage, 1)};
    // Job lines, quotation lines and document lines name parts by code.
    s.keyUses = {{QStringLiteral("service1"), QStringLiteral("SPR_NO")},
                 {QStringLiteral("quo_serv1"), QStringLiteral("SPR_NO")},
                 {QStringLiteral("invoice1"), QStringLiteral("PRO_NO")},
                 {QStringLiteral("order1"), QStringLiteral("PRO_NO")},
                 {QStringLiteral("tmpord1"), QStringLiteral("PRO_NO")},
                 {QStringLiteral("quotation1"), QStringLiteral("PRO_NO")}};
    // Both search labels are the same prompt text.
    s.searchLabelCode = s.searchLabelName = QStringLiteral("พิมพ์รายการที่ค้นหา");
    // The limit of 40 matches PRO_NAME's entry limit, longer than PRO_NO's 15.
    s.searchTextLimit = 40;
    s.searchTop = 24;
    s.searchButtonAfter = QStringLiteral("PRO_NO");
    s.searchGridCodeCaption = QStringLiteral("รหัส");
    s.searchGridNameCaption = QStringLiteral("ชื่อ");
    s.addCopy = true;
    s.closeWhileEditing = false;
    s.afterLastEnter = RegisterSpec::AfterLastEnter::Stay;
    s.pictureFolder = QStringLiteral("pict_part");
    s.pictureHint = QStringLiteral("นำแฟ้มรูป .jpg ที่ตั้งชื่อตามรหัสสินค้า ไปใส่ไว้ในโฟลเดอร์ pict_part");
    return s;
}

RegisterSpec TechnicianSpec()
{
    RegisterSpec s = personRegister(QStringLiteral("TRef_Maker_Sql"), QStringLiteral(" ทะเบียนช่าง"),
                                    QStringLiteral("maker"), QStringLiteral("MAK_NO"), QStringLiteral("MAK_NAME"));
    // Technicians take the shared person fields plus SALARY and a commission rate.
    s.fields = personFields(QStringLiteral("MAK"), QStringLiteral("รหัสช่าง"), QStringLiteral("ชื่อช่าง"));
    s.fields << number(QStringLiteral("SALARY"), QStringLiteral("เงินเดือน"), 15, QStringLiteral("0"))
             << number(QStringLiteral("MAK_COM"), QStringLiteral("อัตราคอมมิสชั่น %"), 5, QStringLiteral("0"));
    // A single code check at the default stage 0.
    s.checks = {notEmpty(QStringLiteral("MAK_NO"), NoCodeMessage)};
    s.keyUses = {{QStringLiteral("service"), QStringLiteral("MAKER_NO")},
                 {QStringLiteral("quo_serv"), QStringLiteral("MAKER_NO")}};
    s.searchLabelCode = NameSearchLabel; // the label reads "name" whichever is chosen
    s.searchTop = 17;
    s.searchLeft = 79;
    s.searchGridCodeCaption = QStringLiteral("รหัสช่าง");
    s.searchGridNameCaption = QStringLiteral("ชื่อช่าง");
    s.closeWhileEditing = false;
    s.afterLastEnter = RegisterSpec::AfterLastEnter::Stay;
    s.cancelToLastEdit = true;
    s.envelopeColumns = {QStringLiteral("MAK_NAME"), QStringLiteral("MAK_ADD1"), QStringLiteral("MAK_ADD2"),
                         QStringLiteral("MAK_ADD4"), QStringLiteral("MAK_ZIP")};
    return s;
}

RegisterSpec StaffSpec()
{
    RegisterSpec s = personRegister(QStringLiteral("TRef_Sale_Sql"), QStringLiteral(" ทะเบียนพนักงาน"),
                                    QStringLiteral("sale"), QStringLiteral("SALE_NO"), QStringLiteral("SALE_NAME"));
    // Staff use the same layout and the same SALARY column name as technicians, but in the sale
    // table.
    s.fields = personFields(QStringLiteral("SALE"), QStringLiteral("รหัสพนักงาน"), QStringLiteral("ชื่อพนักงาน"));
    s.fields << number(QStringLiteral("SALARY"), QStringLiteral("เงินเดือน"), 15, QStringLiteral("0"))
             << number(QStringLiteral("SALE_COM"), QStringLiteral("อัตราคอมมิสชั่น %"), 5, QStringLiteral("0"));
    s.checks = {notEmpty(QStringLiteral("SALE_NO"), NoCodeMessage)};
    // Trade documents keep the staff member who made them.
    s.keyUses = {{QStringLiteral("invoice"), QStringLiteral("SALE_NO")},
                 {QStringLiteral("order0"), QStringLiteral("SALE_NO")},
                 {QStringLiteral("tmpord"), QStringLiteral("SALE_NO")},
                 {QStringLiteral("quotation"), QStringLiteral("SALE_NO")}};
    s.searchGridCodeCaption = QStringLiteral("รหัสพนักงาน");
    s.searchGridNameCaption = QStringLiteral("ชื่อพนักงาน");
    s.cancelToLastEdit = true;
    s.envelopeColumns = {QStringLiteral("SALE_NAME"), QStringLiteral("SALE_ADD1"), QStringLiteral("SALE_ADD2"),
                         QStringLiteral("SALE_ADD4"), QStringLiteral("SALE_ZIP")};
    return s;
}

RegisterSpec SupplierSpec()
{
    // Suppliers live in the supply table but use the CUST_NO and CUST_NAME columns. personFields
    // with the CUST prefix therefore gives the same column names as the customer register.
    RegisterSpec s = personRegister(QStringLiteral("TRef_Supply_Sql"), QStringLiteral(" ทะเบียนผู้ขาย"),
                                    QStringLiteral("supply"), QStringLiteral("CUST_NO"), QStringLiteral("CUST_NAME"));
    s.fields = personFields(QStringLiteral("CUST"), QStringLiteral("รหัสผู้ขาย"), QStringLiteral("ชื่อผู้ขาย"));
    // Compared with customers, suppliers have no mobile, email, service-place memo or picture.
    s.fields << text(QStringLiteral("CUST_FAX"), QStringLiteral("FAX"), 25, 200)
             << credit(QStringLiteral("CUST_CRE"))
             << text(QStringLiteral("CUST_GROUP"), QStringLiteral("เกรด"), 1, 40, QStringLiteral("( 1 หลัก )"))
             << hiddenNumber(QStringLiteral("CUST_DISC"));
    // The same two checks as customers, with the same messages.
    s.checks = {notEmpty(QStringLiteral("CUST_NO"), NoCodeMessage, 0),
                oneOf(QStringLiteral("CUST_CRE"), CreditTerms(), BadCreditMessage, 1)};
    // Purchases and order documents name the supplier by code.
    s.keyUses = {{QStringLiteral("order0"), QStringLiteral("CUST_NO")},
                 {QStringLiteral("tmpord"), QStringLiteral("CUST_NO")}};
    s.searchGridCodeCaption = QStringLiteral("รหัสผู้ขาย");
    s.searchGridNameCaption = QStringLiteral("ชื่อผู้ขาย");
    s.envelopeColumns = {QStringLiteral("CUST_NAME"), QStringLiteral("CUST_ADD1"), QStringLiteral("CUST_ADD2"),
                         QStringLiteral("CUST_ADD4"), QStringLiteral("CUST_ZIP")};
    return s;
}

RegisterSpec BrandSpec()
{
    RegisterSpec s;
    s.screenName = QStringLiteral("TRef_Brand");
    s.caption = QStringLiteral(" ยี่ห้อ");
    s.table = QStringLiteral("brand");
    // Key and name point at the same column, so BRAND serves as both code and name.
    s.keyColumn = s.nameColumn = QStringLiteral("BRAND");
    s.orderColumns = {QStringLiteral("BRAND")};
    // Brand is a single field, 45 characters long.
    s.fields = {text(QStringLiteral("BRAND"), QStringLiteral("ยี่ห้อ"), 45, 300)};
    s.checks = {notEmpty(QStringLiteral("BRAND"), IncompleteMessage)};
    // There is no code-or-name choice, so both labels carry the same text.
    s.searchChoice = false;
    s.searchLabelName = s.searchLabelCode = QStringLiteral("ชื่อสินค้าที่ต้องการค้นหา");
    s.searchOkCaption = QStringLiteral("&ตกลง");
    s.searchEnterFocusesOk = true;
    s.searchButtonAfter = QStringLiteral("BRAND");
    s.searchGridCodeCaption = QStringLiteral("ยี่ห้อ");
    s.listUnderFields = true;
    s.listCaptions = {QStringLiteral("ยี่ห้อ")};
    s.afterLastEnter = RegisterSpec::AfterLastEnter::Stay;
    return s;
}

RegisterSpec JobNameSpec()
{
    RegisterSpec s;
    s.screenName = QStringLiteral("TRef_Job");
    s.caption = QStringLiteral(" ทะเบียนงาน");
    s.table = QStringLiteral("job_table");
    s.keyColumn = QStringLiteral("JOB_NO");
    s.nameColumn = QStringLiteral("JOB_NAME");
    // Several rows may share a code: rows are told apart by JOB_AUTO.
    s.rowIdColumn = QStringLiteral("JOB_AUTO");
    // Ordering by JOB_NO and then JOB_AUTO keeps rows that share a code in a fixed order.
    s.orderColumns = {QStringLiteral("JOB_NO"), QStringLiteral("JOB_AUTO")};
    s.fields = {text(QStringLiteral("JOB_NO"), QStringLiteral("รหัสงาน"), 5, 70, CodeHint),
                text(QStringLiteral("JOB_NAME"), QStringLiteral("ชื่องาน"), 80, 400)};
    // Only the code is required; a job name may be empty.
    s.checks = {notEmpty(QStringLiteral("JOB_NO"), QStringLiteral("ไม่มีข้อมูลรหัสงาน ... "))};
    s.searchLabelCode = CodeSearchLabel;
    s.searchLabelName = NameSearchLabel;
    s.searchButtonAfter = QStringLiteral("JOB_NAME");
    s.searchGridCodeCaption = QStringLiteral("รหัสพนักงาน");
    s.searchGridNameCaption = QStringLiteral("ชื่อพนักงาน");
    s.listUnderFields = true;
    s.listCaptions = {QStringLiteral("รหัสงาน"), QStringLiteral("ชื่องาน")};
    s.cancelMessage = CancelledMessage;
    s.cancelToLastEdit = true;
    return s;
}

} // namespace registers

// Each of the screens below is its register's spec passed to RegisterScreen.
TRef_Cust_Sql::TRef_Cust_Sql(QWidget* parent) : RegisterScreen(registers::CustomerSpec(), parent) {}

// The picture name is derived from the code on each call. For example, code "C0001" gives
// "C0001.jpg", and an empty code gives ".jpg".
void TRef_Cust_Sql::addExtraValues(QVariantMap& values)
{
    // The map picture is named after the code.
    values.insert(QStringLiteral("CUST_PICT"), values.value(QStringLiteral("CUST_NO")).toString() + QStringLiteral(".jpg"));
}

// The technician register, built from TechnicianSpec.
TRef_Maker_Sql::TRef_Maker_Sql(QWidget* parent) : RegisterScreen(registers::TechnicianSpec(), parent) {}

// The staff register, built from StaffSpec.
TRef_Sale_Sql::TRef_Sale_Sql(QWidget* parent) : RegisterScreen(registers::StaffSpec(), parent) {}

// The supplier register, built from SupplierSpec.
TRef_Supply_Sql::TRef_Supply_Sql(QWidget* parent) : RegisterScreen(registers::SupplierSpec(), parent) {}

// The brand register, built from BrandSpec.
TRef_Brand::TRef_Brand(QWidget* parent) : RegisterScreen(registers::BrandSpec(), parent) {}

// The job-name register, built from JobNameSpec.
TRef_Job::TRef_Job(QWidget* parent) : RegisterScreen(registers::JobNameSpec(), parent) {}
