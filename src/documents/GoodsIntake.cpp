/*
 * Loads a purchase (header, lines, supplier and shop) from the order0, order1, supply and shopsys
 * tables and prints it as the goods intake on the trade-document form. LoadPurchase reads the rows
 * and turns a missing header or a database error into a user message. GoodsIntake figures the
 * totals again from the stored lines through PurchaseTotals, using the kind of document and the
 * shop's VAT form, and fills a TradeFormDeclaration for TradeForm. GoodsIntakeDefinition registers
 * both steps as "goods-intake", keyed by --number.
 */
#include "documents/GoodsIntake.h"
#include "documents/DocumentPictures.h"
#include "documents/HeadingLines.h"
#include "documents/JobRecord.h"
#include "documents/ReturnSlip.h"
#include "documents/Sheet.h"
#include "documents/SlipFigures.h"
#include "documents/TradeForm.h"
#include "purchases/PurchaseTotals.h"
#include "ui/Failures.h"

using namespace print;

namespace documents {

namespace {
// Layout units of 1/96 inch, as the form's shop-name positions are given.
constexpr double Unit = 25.4 / 96;

// Returns `text` only when `print` is true, and an empty string otherwise.
QString when(bool print, const QString& text) { return print ? text : QString(); }

QString text(const Row& row, const char* column) { return JobRecord::text(row, column); }
QString trimmed(const Row& row, const char* column) { return JobRecord::text(row, column).trimmed(); }

// Each part preceded by a blank even when it is empty.
QString shopAddress(const Row& shop)
{
    // Unlike ShopAddressLine, empty parts are not skipped: with OF_ADD4 empty the line reads "A B
    // 10110 ", with a doubled blank and a trailing one.
    QString line;
    for (const char* column : {"OF_ADD1", "OF_ADD2", "OF_ADD4", "OF_ZIP"})
        line += trimmed(shop, column) + QLatin1Char(' ');
    return line;
}

QString supplierLine1(const Row& s)
{
    // The two address parts are joined by one blank, not by the two blanks of CustomerLine1.
    QString line = trimmed(s, "CUST_ADD1");
    if (!trimmed(s, "CUST_ADD2").isEmpty())
        line += QLatin1Char(' ') + trimmed(s, "CUST_ADD2");
    return line;
}

QString supplierLine2(const Row& s)
{
    QString line;
    // Each given part gets its own lead text, so the line begins with a blank or " Tel. ", and
    // missing parts leave no gap.
    const std::pair<const char*, const char*> parts[] = {
        {" ", "CUST_ADD4"}, {" ", "CUST_ZIP"}, {" Tel. ", "CUST_TEL"}, {" Fax. ", "CUST_FAX"}};
    for (const auto& [before, column] : parts)
        if (!trimmed(s, column).isEmpty())
            line += QLatin1String(before) + trimmed(s, column);
    return line;
}

QList<JobLineFigures> figuresOf(const QList<Row>& lines)
{
    QList<JobLineFigures> figures;
    // One figure entry per stored line, in line order: quantity, unit price, line discount and tax
    // rate.
    for (const Row& l : lines)
        figures.append({JobRecord::number(l, "PRO_QTY"), JobRecord::number(l, "UNIT_PRICE"),
                        JobRecord::number(l, "DISCOUNT"), JobRecord::number(l, "TAX_RATE")});
    return figures;
}

QList<Row> rows(const db::Connection& c, const QString& sql, const QVariantMap& params = {})
{
    // Runs the query with its named parameters and copies every result row into memory.
    QSqlQuery q = db::Run(c, sql, params);
    return RowsFromQuery(q);
}
} // namespace

QString NoSuchPurchase(const QString& invNo)
{
    return QStringLiteral("ไม่พบใบสำคัญเลขที่ %1 จึงไม่มีเอกสารให้พิมพ์").arg(invNo);
}

std::optional<PurchaseRecord> LoadPurchase(const db::Connection& connection, const QString& invNo, QString& problem)
{
    // A database error on any of the reads is caught below and logged, and nothing is returned,
    // with the message in `problem`.
    try {
        const QVariantMap key{{QStringLiteral(":no"), invNo}};
        const QList<Row> header = rows(connection, QStringLiteral("select * from order0 where INV_NO = :no"), key);
        // Without a header there is no document, and the lines, supplier and shop are not read.
        if (header.isEmpty()) {
            problem = NoSuchPurchase(invNo);
            return std::nullopt;
        }
        PurchaseRecord r;
        r.header = header.first();
        // Lines are read in AUTO order, which is the order they print in.
        r.lines = rows(connection, QStringLiteral("select * from order1 where INV_NO = :no order by AUTO"), key);
        const QString supplier = text(r.header, "CUST_NO");
        // A blank CUST_NO leaves the supplier row empty. With no matching supplier, value(0) also
        // gives an empty row, so the supplier lines print empty.
        if (!supplier.trimmed().isEmpty())
            r.supplier = rows(connection, QStringLiteral("select * from supply where CUST_NO = :c"),
                              {{QStringLiteral(":c"), supplier}})
                             .value(0);
        // Only the first shopsys row is used; an empty table gives an empty row.
        r.shop = rows(connection, QStringLiteral("select * from shopsys")).value(0);
        return r;
    } catch (const db::Error& e) {
        problem = failures::Logged(QStringLiteral("ไม่สามารถอ่านใบสำคัญ %1 ได้").arg(invNo), e);
        return std::nullopt;
    }
}

Document GoodsIntake(const PurchaseRecord& p)
{
    const QString no = text(p.header, "INV_NO");
    // The kind comes from INV_TYPE, the number and the shop's TYPE_VAT; it decides whether VAT is
    // shown and how PurchaseTotals figures the totals.
    const purchases::PurchaseKind kind =
        purchases::KindOfDocument(text(p.header, "INV_TYPE"), no, text(p.shop, "TYPE_VAT"));
    const bool vat = kind.vat();
    const double discount = JobRecord::number(p.header, "DISCOUNT");
    // Totals are figured from the lines together with the header's DISCOUNT.
    const JobTotalsResult t = purchases::PurchaseTotals(figuresOf(p.lines), kind, discount);
    // Only a positive DISCOUNT shows the discount and net rows.
    const bool hasDiscount = discount > 0;
    // LINE1 "0" is the pre-printed form; anything else blank paper.
    const bool blank = trimmed(p.shop, "LINE1") != QLatin1String("0");

    TradeFormDeclaration f;
    f.documentTitle = QStringLiteral("ใบนำเข้าสินค้า %1").arg(no);
    f.margins = JobDocumentMargins(p.shop, false);
    f.frames = blank;
    // The logo is asked for unless LINE4 is "0".
    f.logo = LogoPicture(trimmed(p.shop, "LINE4") != QLatin1String("0"));
    // 10 units is about 2.65 mm from the left; 84 units, past the logo, is about 22.23 mm.
    f.nameLeft = (f.logo.isEmpty() ? 10 : 84) * Unit;
    f.title = QStringLiteral("ใบนำเข้าสินค้า");
    f.shopName = trimmed(p.shop, "OF_NAME");
    f.shopAddress = shopAddress(p.shop);
    f.shopContact = ShopContactLine(p.shop);
    // The tax-id line prints only on the pre-printed form (LINE1 "0"), the opposite of the
    // captions and frames.
    f.taxIdLine = when(!blank, TaxIdLine(p.shop));

    f.party = {{QStringLiteral("supplier.no"), when(blank, QStringLiteral("รหัสผู้ขาย")), text(p.header, "CUST_NO")},
               {QStringLiteral("supplier.name"), when(blank, QStringLiteral("ชื่อผู้ขาย")), text(p.header, "CUST_NAME")},
               {QStringLiteral("supplier.line1"), when(blank, QStringLiteral("ที่อยู่")), supplierLine1(p.supplier), 12},
               {QStringLiteral("supplier.line2"), {}, supplierLine2(p.supplier), 12},
               {QStringLiteral("reference"), when(blank, QStringLiteral("อ้างถึง")), text(p.header, "REF_ORDER")}};
    f.terms = {{QStringLiteral("date"), when(blank, QStringLiteral("วันที่")), text(p.header, "INV_DATE")},
               {QStringLiteral("number"), when(blank, QStringLiteral("เลขที่")), FormattedDocumentNo(no)},
               {QStringLiteral("staff"), when(blank, QStringLiteral("พนักงาน")), text(p.header, "SALE_NO")},
               {QStringLiteral("credit"), when(blank, QStringLiteral("กำหนดชำระเงิน")), text(p.header, "CUST_CRE")},
               {QStringLiteral("due"), when(blank, QStringLiteral("วันครบกำหนด")), text(p.header, "DUE_DATE")}};

    if (blank)
        f.columnCaptions = TradeColumnCaptions();
    f.columns = {Field(QStringLiteral("PRO_NO")),
                 Field(QStringLiteral("PRO_NAME")),
                 Number(QStringLiteral("PRO_QTY"), QuantityMask),
                 Field(QStringLiteral("PRO_UNIT")),
                 Number(QStringLiteral("UNIT_PRICE"), LineAmountMask),
                 Number(QStringLiteral("DISCOUNT"), DiscountMask),
                 Number(QStringLiteral("PRICE"), LineAmountMask)};
    // ATTRIB and ATTRIB2 are passed to the form as its extra line fields.
    f.extraLineFields = {QStringLiteral("ATTRIB"), QStringLiteral("ATTRIB2")};
    f.rows = p.lines;

    // The net row is the sum less the header discount: a sum of 1,000.00 with DISCOUNT 50 prints
    // 950.00. CUST_DISC fills the discount row's rate slot as an amount, and the grand total is
    // t.total.
    const double grand = t.total;
    // The supplier's discount is an amount in baht: printed without "%".
    f.totals = {{QStringLiteral("total"), when(blank, QStringLiteral("รวมเงิน ")), {}, {}, Amount(t.sum)},
                {QStringLiteral("discount"), when(blank && hasDiscount, QStringLiteral("ส่วนลด")),
                 Amount(JobRecord::number(p.header, "CUST_DISC")), {}, when(hasDiscount, Amount(discount))},
                {QStringLiteral("net"), when(blank && hasDiscount, QStringLiteral("ราคาหลังหักส่วนลด")), {}, {},
                 when(hasDiscount, Amount(t.sum - discount))},
                {QStringLiteral("vat"), when(blank && vat, QStringLiteral("ภาษี [VAT]")),
                 when(vat, RateText(JobRecord::number(p.header, "TAX_RATE"))), when(blank && vat, QStringLiteral("%")),
                 when(vat, Amount(t.vat))},
                {QStringLiteral("grand.total"), when(blank, QStringLiteral("รวมเงินทั้งสิ้น")), {}, {}, Amount(grand)}};
    f.words = AmountInWords(grand);
    f.remark = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
    // The fourth signature has no caption and a false flag.
    f.signatures = {TradeSignature{QStringLiteral("ผู้รับของ"), blank},
                    TradeSignature{QStringLiteral("ผู้ส่งของ"), blank},
                    TradeSignature{QStringLiteral("ผู้จัดการ"), blank}, TradeSignature{{}, false}};
    return TradeForm(f);
}

Definition GoodsIntakeDefinition()
{
    Definition d;
    d.name = QStringLiteral("goods-intake");
    d.caption = QStringLiteral("ใบนำเข้าสินค้า");
    d.key = {QStringLiteral("--number"), QStringLiteral("NUMBER"), true,
             QStringLiteral("ระบุเลขที่ใบสำคัญด้วย --number")};
    // A missing purchase or a read error returns no document with LoadPurchase's message;
    // otherwise the document is built with an empty problem.
    d.build = [](const db::Connection& connection, const Request& request) -> Built {
        QString problem;
        const std::optional<PurchaseRecord> purchase = LoadPurchase(connection, request.key, problem);
        if (!purchase)
            return {std::nullopt, problem};
        return {GoodsIntake(*purchase), {}};
    };
    return d;
}

} // namespace documents
