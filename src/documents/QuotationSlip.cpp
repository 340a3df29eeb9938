/*
 * Lays out the quotation slip on Letter paper as a print::Report. The page header holds the title,
 * number, date, shop, customer and item, with captions that depend on the shop's CATAGORY. One
 * detail band prints per quotation line. The page footer holds the totals, either the flat-rate
 * discount or VAT, the amount in words, a signature line and the note. The header and footer are
 * sheets with the frames flag set to true. QuotationSlipDefinition loads the quotation from the
 * quotation tables and turns the generic not-found message into the quotation one.
 */
#include "documents/QuotationSlip.h"
#include "documents/DocumentPictures.h"
#include "documents/ReturnSlip.h"
#include "documents/Sheet.h"
#include "documents/SlipFigures.h"

using namespace print;

namespace documents {

namespace {

// Settings and address columns are compared and printed without surrounding blanks.
QString trimmed(const Row& row, const char* column) { return JobRecord::text(row, column).trimmed(); }

// The item captions of the kind of goods the shop serves: the item number,
// the size, and whether the brand caption and the fault line print.
struct Captions {
    QString number;
    QString size;
    bool brandCaption = true;
    bool fault = true;
};

// Category "1" keeps the brand value but hides its caption, and category "2" drops the fault row.
// Any value other than "0" to "2", including an empty one, takes the last, generic set.
Captions captionsOf(const JobRecord& q)
{
    const QString category = trimmed(q.settings, "CATAGORY");
    if (category == QLatin1String("0"))
        return {QStringLiteral("เลขทะเบียน"), QStringLiteral("เลขไมล์"), true, true};
    if (category == QLatin1String("1"))
        return {QStringLiteral("หมายเลข"), QStringLiteral("ขนาด/BTU"), false, true};
    if (category == QLatin1String("2"))
        return {QStringLiteral("เลขเครื่อง/SN:"), QStringLiteral("ขนาด"), true, false};
    return {QStringLiteral("หมายเลข"), QStringLiteral("ขนาด"), true, true};
}

// Right-aligned 14 pt, used for every amount in the footer; the grand total passes bold.
TextStyle amount(bool bold = false) { return Font(14, bold, Align::Right); }

// A column of the line table: x and w in millimetres. The heading and the line values share the
// same box.
struct Column {
    const char* role;
    const char* heading;
    double x, w;
    Align align;
};
// lines() pairs these entries with JobLineValues by index, so there must be seven of them, in its
// order: running number, name, quantity, unit, price, discount, amount.
const Column Columns[] = {{"no", "ที่", 13, 9, Align::Center},
                          {"name", "รายการ", 23, 80, Align::Left},
                          {"qty", "จำนวน", 104, 14, Align::Center},
                          {"unit", "หน่วย", 119, 14, Align::Center},
                          {"price", "ราคา/หน่วย", 134, 24, Align::Right},
                          {"discount", "ส่วนลด %", 159, 16, Align::Center},
                          {"amount", "รวม", 176, 20, Align::Right}};

// All values are Fixed from the loaded record, because the page header repeats on every page above
// the lines. Its last rule at 126 mm fits within the 127 mm band height set in QuotationSlip.
void header(const JobRecord& q, const Sheet& s)
{
    // Header columns are printed as stored, untrimmed, unlike the shop and settings columns.
    const auto field = [&q](const char* column) { return Fixed(JobRecord::text(q.header, column)); };
    const Captions captions = captionsOf(q);
    s.data(QStringLiteral("title"), 9, 2, 189, Fixed(QStringLiteral("ใบเสนอราคา")), Font(20, true, Align::Center));
    s.caption(QStringLiteral("number.caption"), 140, 11, 20, QStringLiteral("เลขที่"), Font(14, true, Align::Right));
    s.data(QStringLiteral("quotation.no"), 162, 11, 34, field("SERV_NO"), Font(14, false, Align::Right));
    s.caption(QStringLiteral("date.caption"), 140, 20, 20, QStringLiteral("วันที่"), Font(14, true, Align::Right));
    s.data(QStringLiteral("quotation.date"), 162, 20, 34, field("SERV_DATE"), Font(14, false, Align::Right));

    // With a logo, the shop block moves from 13 to 38 mm. Its width of 196 - left keeps the right
    // edge at 196 mm either way.
    const QString logo = LogoPicture(JobRecord::number(q.settings, "LOGO") != 0);
    if (!logo.isEmpty())
        s.band->picture(QStringLiteral("logo"), {13, 29, 21, 21}, Fixed(logo));
    const double left = logo.isEmpty() ? 13 : 38;
    s.data(QStringLiteral("shop.name"), left, 28, 196 - left, Fixed(trimmed(q.shop, "OF_NAME")), Font(20, true));
    s.data(QStringLiteral("shop.line1"), left, 38, 196 - left,
           Fixed(QuotationAddressLine1(q.shop, "OF_ADD1", "OF_ADD2")), Font(12));
    s.data(QStringLiteral("shop.line2"), left, 46, 196 - left,
           Fixed(QuotationAddressLine2(q.shop, "OF_ADD4", "OF_ZIP", "OF_TEL")), Font(12));
    s.data(QStringLiteral("shop.taxid"), left, 53, 196 - left, Fixed(TaxIdLine(q.shop)), Font(12));
    s.rule(QStringLiteral("head.rule"), 13, 59, 196);

    s.caption(QStringLiteral("customer.caption"), 13, 63, 19, QStringLiteral("เสนอราคา"));
    s.data(QStringLiteral("customer.name"), 33, 63, 108, field("CUST_NAME"));
    s.caption(QStringLiteral("customer.no.caption"), 143, 63, 20, QStringLiteral("รหัสลูกค้า"));
    s.data(QStringLiteral("customer.no"), 164, 63, 32, field("CUST_NO"));
    s.data(QStringLiteral("customer.line1"), 33, 71, 163,
           Fixed(QuotationAddressLine1(q.customer, "CUST_ADD1", "CUST_ADD2")));
    s.data(QStringLiteral("customer.line2"), 33, 78, 163,
           Fixed(QuotationAddressLine2(q.customer, "CUST_ADD4", "CUST_ZIP", "CUST_TEL")));

    s.caption(QStringLiteral("type.caption"), 13, 88, 27, QStringLiteral("ซ่อม / บริการ"));
    s.data(QStringLiteral("item.type"), 41, 88, 77, field("TYPE"));
    // Only the caption is conditional; the brand value at 132 mm prints for every category.
    if (captions.brandCaption)
        s.caption(QStringLiteral("brand.caption"), 120, 88, 11, QStringLiteral("ยี่ห้อ"));
    s.data(QStringLiteral("item.brand"), 132, 88, 64, field("BRAND"));
    s.caption(QStringLiteral("model.caption"), 13, 95, 7, QStringLiteral("รุ่น"));
    s.data(QStringLiteral("item.model"), 21, 95, 50, field("MODEL"));
    s.caption(QStringLiteral("size.caption"), 72, 95, 21, captions.size);
    s.data(QStringLiteral("item.size"), 94, 95, 37, field("SER_NO2"));
    s.caption(QStringLiteral("number.item.caption"), 132, 95, 24, captions.number);
    s.data(QStringLiteral("item.number"), 157, 95, 39, field("SER_NO1"));
    // Both the caption and the DAMAGE value are dropped for category "2".
    if (captions.fault) {
        s.caption(QStringLiteral("fault.caption"), 13, 103, 12, QStringLiteral("อาการ"));
        s.data(QStringLiteral("item.fault"), 26, 103, 170, field("DAMAGE"));
    }
    s.caption(QStringLiteral("lines.caption"), 13, 110, 60, QStringLiteral("ดังรายการต่อไปนี้"));
    s.rule(QStringLiteral("headings.rule.above"), 13, 118, 196);
    // The headings sit at 119 mm, between the rules at 118 and 126 mm.
    for (const Column& c : Columns)
        s.caption(QStringLiteral("heading.") + QLatin1String(c.role), c.x, 119, c.w, QString::fromUtf8(c.heading),
                  Font(14, true, c.align));
    s.rule(QStringLiteral("headings.rule.below"), 13, 126, 196);
}

// Each line band is 7 mm tall, with its text 0.5 mm down.
void lines(Band& detail)
{
    detail.height = 7;
    std::array<Value, 7> values = JobLineValues(RowNumber());
    // The discount column uses a one-decimal mask here in place of the slips' DiscountMask.
    values[5] = Number(QStringLiteral("DISC"), QStringLiteral("##.#"));
    // Indexes Columns by the same i, which relies on both having seven entries.
    for (size_t i = 0; i < values.size(); ++i) {
        TextStyle style = Font(14, false, Columns[i].align);
        style.shrinkToFit = true;
        detail.text(QStringLiteral("line.") + QLatin1String(Columns[i].role),
                    {Columns[i].x, 0.5, Columns[i].w, LineHeight(14)}, values[i], style);
    }
}

// Footer positions are in millimetres within the 62 mm page footer. The figures come from
// FiguresOf, so the slip prints the quotation's stored totals.
void footer(const JobRecord& q, const Sheet& s)
{
    const SlipFigures f = FiguresOf(q);
    const bool vat = QuotationShowsVat(q);
    s.rule(QStringLiteral("foot.rule"), 13, 1, 196);
    s.caption(QStringLiteral("total.caption"), 140, 2, 20, QStringLiteral("รวม"), Font(14, true, Align::Right));
    s.data(QStringLiteral("total"), 166, 2, 30, Fixed(Amount(f.sum)), amount());
    // Flat-rate: the discount taken off, when there is one; VAT: the rate
    // and the VAT amount.
    if (!vat && f.discount > 0) {
        s.caption(QStringLiteral("discount.caption"), 140, 9, 20, QStringLiteral("ส่วนลด"), Font(14, true, Align::Right));
        s.data(QStringLiteral("discount"), 166, 9, 30, Fixed(Amount(f.discount)), amount());
    }
    if (vat) {
        s.caption(QStringLiteral("vat.caption"), 130, 9, 12, QStringLiteral("ภาษี"), Font(14, true, Align::Right));
        s.data(QStringLiteral("vat.rate"), 143, 9, 11, Fixed(RateText(f.vatRate)), amount());
        s.caption(QStringLiteral("vat.percent"), 155, 9, 5, QStringLiteral("%"));
        s.data(QStringLiteral("vat"), 166, 9, 30, Fixed(Amount(f.vat)), amount());
    }
    s.rule(QStringLiteral("words.rule.above"), 13, 17, 196);
    // The words and the grand total both use f.total, so they always agree.
    s.data(QStringLiteral("words"), 15, 19, 120, Fixed(AmountInWords(f.total)), Font(14, true));
    s.caption(QStringLiteral("grand.total.caption"), 140, 19, 20, QStringLiteral("ยอดรวม"), Font(14, true, Align::Right));
    s.data(QStringLiteral("grand.total"), 166, 19, 30, Fixed(Amount(f.total)), amount(true));
    s.rule(QStringLiteral("words.rule.below"), 13, 26, 196);
    s.rule(QStringLiteral("signature.line"), 140, 41, 190);
    s.caption(QStringLiteral("signature.caption"), 140, 43, 50, QStringLiteral("ผู้เสนอราคา"), Font(14, true, Align::Center));
    s.rule(QStringLiteral("note.rule"), 13, 51, 196);
    s.caption(QStringLiteral("note.caption"), 13, 53, 18, QStringLiteral("หมายเหตุ"), Font(14, true, Align::Left, true));
    s.data(QStringLiteral("note"), 32, 53, 164, Fixed(JobRecord::text(q.settings, "REMARK3")));
}

} // namespace

// The character at index 4 decides. For a number like "QT662…" that character is '2', which means
// VAT. A number shorter than five characters yields a null QChar and falls through to the
// settings.
bool QuotationShowsVat(const JobRecord& quotation)
{
    const QChar digit = quotation.jobNo().size() >= 5 ? quotation.jobNo().at(4) : QChar();
    if (digit == QLatin1Char('1'))
        return false;
    if (digit == QLatin1Char('2'))
        return true;
    // For example, F_PER1 = 7 selects VAT, while 0 or a missing value selects flat-rate.
    return JobRecord::number(quotation.settings, "F_PER1") > 0;
}

// ADD1 "A" with ADD2 "B" gives "A B". With ADD2 empty, the line is "A" with no trailing space.
QString QuotationAddressLine1(const Row& row, const char* add1, const char* add2)
{
    QString line = trimmed(row, add1);
    const QString second = trimmed(row, add2);
    if (!second.isEmpty())
        line += QLatin1Char(' ') + second;
    return line;
}

// Each part after ADD4 is added only when non-empty after trimming. ADD4 "A", ZIP empty and TEL
// "T" give "A โทร. T".
QString QuotationAddressLine2(const Row& row, const char* add4, const char* zip, const char* tel)
{
    QString line = trimmed(row, add4);
    const QString code = trimmed(row, zip);
    if (!code.isEmpty())
        line += QLatin1Char(' ') + code;
    const QString phone = trimmed(row, tel);
    if (!phone.isEmpty())
        line += QStringLiteral(" โทร. ") + phone;
    return line;
}

// The band heights must cover the furthest element drawn in each band: 126 mm in the header and 53
// mm plus a text line in the footer.
Document QuotationSlip(const JobRecord& quotation)
{
    Report r;
    r.documentTitle = QStringLiteral("ใบเสนอราคา %1").arg(quotation.jobNo());
    r.paper = LetterPaper;
    r.margins = JobDocumentMargins(quotation.settings, false);
    r.pageHeader.height = 127;
    header(quotation, Sheet{true, &r.pageHeader});
    lines(r.detail);
    r.pageFooter.height = 62;
    footer(quotation, Sheet{true, &r.pageFooter});
    // Build repeats the detail band once for each entry in quotation.lines.
    return Build(r, quotation.lines);
}

QString NoSuchQuotation(const QString& number)
{
    return QStringLiteral("ไม่พบใบเสนอราคาเลขที่ %1 จึงไม่มีเอกสารให้พิมพ์").arg(number);
}

Definition QuotationSlipDefinition()
{
    Definition d;
    d.name = QStringLiteral("quotation");
    d.caption = QStringLiteral("ใบเสนอราคา");
    d.key = {QStringLiteral("--number"), QStringLiteral("NUMBER"), true,
             QStringLiteral("ระบุเลขที่ใบเสนอราคาด้วย --number")};
    // Other load problems pass through unchanged. Only the generic not-found text for this key is
    // replaced, so the message names a quotation rather than a job.
    d.build = [](const db::Connection& connection, const Request& request) -> Built {
        QString problem;
        const std::optional<JobRecord> quotation =
            LoadJob(connection, jobs::JobTables::Quotations(), request.key, problem);
        if (!quotation)
            return {std::nullopt, problem == NoSuchJob(request.key) ? NoSuchQuotation(request.key) : problem};
        return {QuotationSlip(*quotation), {}};
    };
    return d;
}

} // namespace documents
