/*
 * Lays out a return slip on half a Letter page as a report with a page header, one detail band per
 * job line and a page footer, then builds the document from the job's lines. HalfPageReturnSlip
 * reads the figures once and passes them to both the header and the footer. Each is drawn through
 * a Sheet whose frames flag is the blank-paper setting, so on a pre-printed form only the data is
 * printed. The shared Columns table places both the column headings in the header and the cells of
 * each line, which keeps them aligned.
 */
#include "documents/DocumentPictures.h"
#include "documents/HeadingLines.h"
#include "documents/ReturnSlip.h"
#include "documents/Sheet.h"
#include "documents/SlipFigures.h"

using namespace print;

namespace documents {

// Return slips on half a Letter page (PAPER1 3 and 4): the header with the
// shop on the left and the job's terms on the right, one line of totals,
// two signature lines and the remark.

namespace {

// Picks the two captions that depend on the job's CATAGORY setting, compared after trimming. The
// date caption is the first text only for "1", and the number caption is the first text only for
// "0". Any other value, including an empty one, takes the second text of each.
std::pair<QString, QString> categoryCaptions(const JobRecord& job)
{
    const QString category = JobRecord::text(job.settings, "CATAGORY").trimmed();
    return {category == QLatin1String("1") ? QStringLiteral("วันที่") : QStringLiteral("วันที่คืน"),
            category == QLatin1String("0") ? QStringLiteral("เลขทะเบียน") : QStringLiteral("หมายเลข")};
}

// One column of the line table: a role that names both its heading and its cell, the heading text,
// the left edge and width in millimetres, and the alignment that heading and cell share.
struct Column {
    const char* role;
    const char* heading;
    double x, w;
    Align align;
};
// The widths leave about a millimetre between neighbours. The last column ends at 171 + 24 = 195,
// the right end of the header rule.
const Column Columns[] = {{"no", "ที่", 10, 8, Align::Center},         {"name", "รายการ", 19, 78, Align::Left},
                          {"qty", "จำนวน", 98, 14, Align::Center},     {"unit", "หน่วย", 113, 14, Align::Center},
                          {"price", "ราคา/หน่วย", 128, 24, Align::Right}, {"discount", "ส่วนลด%", 153, 17, Align::Center},
                          {"amount", "รวม", 171, 24, Align::Right}};

// `shift`: layout 4 sits a millimetre lower than layout 3.
void header(const JobRecord& job, const SlipFigures& figures, const Sheet& s, double shift)
{
    const auto field = [&job](const char* column) { return Fixed(JobRecord::text(job.header, column)); };
    const auto [returnDate, itemNumber] = categoryCaptions(job);
    const double y0 = shift;
    s.data(QStringLiteral("title"), 11, y0 + 2, 120, Fixed(SlipTitle(job, figures)), Font(18, true));
    // Five term rows on the right, 5.5 mm apart. The first is at y0 + 2 and the fifth at y0 + 24,
    // well above the rule at y0 + 33.6.
    const struct {
        const char* role;
        QString caption;
        const char* column;
    } terms[] = {{"job.no", QStringLiteral("เลขที่"), "SERV_NO"},
                 {"return.date", returnDate, "RECV_DATE"},
                 {"credit", QStringLiteral("เครดิต"), "CUST_CRE"},
                 {"due", QStringLiteral("กำหนดชำระ"), "DUE_DATE"},
                 {"technician", QStringLiteral("รหัสช่าง"), "MAKER_NO"}};
    for (int i = 0; i < 5; ++i) {
        const double y = y0 + 2 + 5.5 * i;
        const QString role = QLatin1String(terms[i].role);
        s.caption(role + QStringLiteral(".caption"), 137, y, 23, terms[i].caption, Font(12, true, Align::Right));
        // Only the job number (the first row) is right-aligned; the other values start at the left
        // edge of their box.
        s.data(role, 161, y, 34, field(terms[i].column), Font(12, false, i == 0 ? Align::Right : Align::Left));
    }
    // LogoPicture may give an empty name. Then no picture is placed and the shop lines start at
    // the margin (x 10) instead of beside the 19 mm logo (x 33).
    const QString logo = LogoPicture(JobRecord::number(job.settings, "LOGO") != 0);
    if (!logo.isEmpty())
        s.band->picture(QStringLiteral("logo"), {10, y0 + 11, 19, 19}, Fixed(logo));
    const double left = logo.isEmpty() ? 10 : 33;
    // The shop block always ends at x 135, two millimetres short of the term captions at 137, so
    // its width shrinks when the logo pushes it right.
    s.data(QStringLiteral("shop.name"), left, y0 + 10, 135 - left, Fixed(JobRecord::text(job.shop, "OF_NAME").trimmed()),
           Font(16, true));
    s.data(QStringLiteral("shop.address"), left, y0 + 17.5, 135 - left, Fixed(ShopAddressLine(job.shop, true)), Font(12));
    s.data(QStringLiteral("shop.contact"), left, y0 + 22.7, 135 - left, Fixed(ShopContactLine(job.shop)), Font(12));
    s.data(QStringLiteral("shop.taxid"), left, y0 + 27.9, 135 - left, Fixed(TaxIdLine(job.shop)), Font(12));
    s.rule(QStringLiteral("head.rule"), 10, y0 + 33.6, 195);

    // These captions vanish on a pre-printed form through Sheet::caption, while the values beside
    // them are printed in the same boxes either way.
    s.caption(QStringLiteral("customer.caption"), 10, y0 + 35, 24, QStringLiteral("ได้รับเงินจาก"));
    s.data(QStringLiteral("customer.name"), 35, y0 + 35, 160, field("CUST_NAME"));
    s.caption(QStringLiteral("address.caption"), 10, y0 + 40.5, 10, QStringLiteral("ที่อยู่"));
    // The customer's address and telephone are joined into one string and fitted into a single 174
    // mm box.
    s.data(QStringLiteral("customer.line1"), 21, y0 + 40.5, 174,
           Fixed(CustomerAddressJoined(job.customer) + CustomerTel(job.customer)));
    s.caption(QStringLiteral("type.caption"), 10, y0 + 46, 28, QStringLiteral("เพื่อชำระค่าซ่อม"));
    // The item's three values share one line: smaller sizes hold the
    // longest of each.
    s.data(QStringLiteral("item.type"), 39, y0 + 46, 40, field("TYPE"), Font(12));
    s.caption(QStringLiteral("brand.caption"), 80, y0 + 46, 9, QStringLiteral("ยี่ห้อ"));
    s.data(QStringLiteral("item.brand"), 90, y0 + 46, 40, field("BRAND"), Font(12));
    // The caption text comes from categoryCaptions and so follows CATAGORY, while its box stays
    // fixed.
    s.caption(QStringLiteral("number.item.caption"), 131, y0 + 46, 18.5, itemNumber, Font(14, true, Align::Right));
    s.data(QStringLiteral("item.number"), 150, y0 + 46, 45, field("SER_NO1"), Font(13));
    s.caption(QStringLiteral("work.caption"), 10, y0 + 51.5, 22, QStringLiteral("อาการที่ซ่อม"));
    s.data(QStringLiteral("work"), 33, y0 + 51.5, 162, field("REM2"));
    // The underlined column headings form the header's last row at y0 + 57. The band height of 63
    // + shift leaves the same room under them in both layouts.
    for (const Column& c : Columns)
        s.caption(QStringLiteral("heading.") + QLatin1String(c.role), c.x, y0 + 57, c.w, QString::fromUtf8(c.heading),
                  Font(14, true, c.align, true));
}

// Builds the detail band from the same Columns table, passing each role, position and alignment,
// so a line's cells sit under their headings.
void lines(Band& detail)
{
    QList<SlipColumn> columns;
    for (const Column& c : Columns)
        columns.append({QLatin1String(c.role), c.x, c.w, c.align});
    SlipLineBand(detail, 6, 0, columns);
}

// Prints the totals on one line at y 0.5, then the signature lines and the remark. Which totals
// appear depends on the figures: with no discount and a VAT rate of 0, only the grand total is
// printed. The VAT group depends on vatSystem alone, not on the rate.
void footer(const JobRecord& job, const SlipFigures& f, const Sheet& s, bool layout4)
{
    const bool discount = f.hasDiscount();
    // The plain sum is shown only when something sets it apart from the grand total: a positive
    // VAT rate or a discount.
    const bool total = f.vatRate > 0 || discount;
    const TextStyle caption = Font(12, true, Align::Right);
    const TextStyle value = Font(12, false, Align::Right);
    const double y = 0.5;
    if (total) {
        s.caption(QStringLiteral("total.caption"), 10, y, 8, QStringLiteral("รวม"), caption);
        s.data(QStringLiteral("total"), 19, y, 24, Fixed(Amount(f.sum)), value);
    }
    if (discount) {
        s.caption(QStringLiteral("discount.caption"), 44, y, 6, QStringLiteral("ลด"), caption);
        s.data(QStringLiteral("discount"), 50, y, 22, Fixed(Amount(f.discount)), value);
        s.caption(QStringLiteral("net.caption"), 73, y, 15, QStringLiteral("ราคาสุทธิ"), caption);
        s.data(QStringLiteral("net"), 89, y, 24, Fixed(Amount(f.net())), value);
    }
    if (f.vatSystem) {
        s.caption(QStringLiteral("vat.caption"), 114, y, 7, QStringLiteral("ภาษี"), caption);
        s.data(QStringLiteral("vat.rate"), 121, y, 7, Fixed(RateText(f.vatRate)), value);
        s.caption(QStringLiteral("vat.percent"), 128.5, y, 3, QStringLiteral("%"), Font(12, true));
        s.data(QStringLiteral("vat"), 132, y, 22, Fixed(Amount(f.vat)), value);
    }
    s.caption(QStringLiteral("grand.total.caption"), 155, y, 17, QStringLiteral("รวมทั้งสิ้น"), caption);
    s.data(QStringLiteral("grand.total"), 172, y, 23, Fixed(Amount(f.total)), Font(12, true, Align::Right));

    // The two lines run from 15 to 65 and from 140 to 190. The captions under them are 50 mm wide
    // from the same left ends, so each is centred under its line.
    s.rule(QStringLiteral("signature.line"), 15, 12, 65);
    s.rule(QStringLiteral("signature.line"), 140, 12, 190);
    s.caption(QStringLiteral("received.back"), 68, 8, 69, QStringLiteral("ได้รับสินค้าคืนโดยถูกต้องแล้ว"),
              Font(12, false, Align::Center));
    s.caption(QStringLiteral("signature.caption"), 15, 13, 50, QStringLiteral("ผู้รับเงิน"), Font(14, true, Align::Center));
    s.caption(QStringLiteral("signature.caption"), 140, 13, 50, QStringLiteral("ผู้รับสินค้า"), Font(14, true, Align::Center));
    // Only layout 4 underlines the remark caption. The remark text comes from REMARK2 in the
    // settings and is printed even on a pre-printed form.
    s.caption(QStringLiteral("note.caption"), 10, 19.5, 14, QStringLiteral("หมายเหตุ"), Font(12, true, Align::Left, layout4));
    s.data(QStringLiteral("note"), 25, 19.5, 170, Fixed(JobRecord::text(job.settings, "REMARK2")), Font(12));
}

} // namespace

// Layout 4 differs from layout 3 only in the 1 mm header shift, the taller header band and the
// underlined remark caption. The margins use the half-page base, so the bottom margin is 22 mm
// less PRN_TOP.
Document HalfPageReturnSlip(const JobRecord& job, bool layout4)
{
    const SlipFigures figures = FiguresOf(job);
    Report r;
    r.documentTitle = QStringLiteral("ใบคืน %1").arg(job.jobNo());
    r.paper = HalfLetterPaper;
    r.margins = JobDocumentMargins(job.settings, true);
    const bool blank = OnBlankPaper(job);
    const double shift = layout4 ? 1 : 0;
    r.pageHeader.height = 63 + shift;
    // The Sheet's frames flag is the blank-paper result, so captions and rules are dropped on a
    // pre-printed form.
    header(job, figures, Sheet{blank, &r.pageHeader}, shift);
    lines(r.detail);
    r.pageFooter.height = 25;
    footer(job, figures, Sheet{blank, &r.pageFooter}, layout4);
    return Build(r, job.lines);
}

} // namespace documents
