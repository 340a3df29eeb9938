/*
 * Builds the full-page return slip for layouts 2 and 5 on Letter paper. A page header repeats the
 * title, barcode, shop, customer and item details above the line table. A detail band prints each
 * job line through SlipLineBand. The page footer carries the totals, the amount in words, three
 * signature lines and the note. The header and footer both receive the same SlipFigures, and a
 * Sheet whose frames flag comes from OnBlankPaper. The footer also receives the payment QR, added
 * after it is laid out. Layout 5 drops the credit, due date, work-done box and appointment line,
 * and changes some captions and signers.
 */
#include "documents/DocumentPictures.h"
#include "common/Money.h"
#include "documents/HeadingLines.h"
#include "documents/PaymentQr.h"
#include "documents/ReturnSlip.h"
#include "documents/Sheet.h"
#include "documents/SlipFigures.h"

using namespace print;

namespace documents {

namespace {

// The return-date and item-number captions of the repair category.
std::pair<QString, QString> categoryCaptions(const JobRecord& job)
{
    // Category "0" and "2" share the same return-date caption. Any other value gets the generic
    // pair.
    const QString category = JobRecord::text(job.settings, "CATAGORY").trimmed();
    if (category == QLatin1String("0"))
        return {QStringLiteral("วันที่ส่งคืน"), QStringLiteral("เลขทะเบียน")};
    if (category == QLatin1String("1"))
        return {QStringLiteral("วันที่ส่งมอบ"), QStringLiteral("หมายเลข")};
    if (category == QLatin1String("2"))
        return {QStringLiteral("วันที่ส่งคืน"), QStringLiteral("เลขเครื่อง/SN:")};
    return {QStringLiteral("วันที่คืน"), QStringLiteral("หมายเลข")};
}

// Amounts print smaller than the captions beside them.
TextStyle amount(bool bold = false) { return Font(13, bold, Align::Right); }

// headingX is where the heading starts; x and w are the value's box.
struct Column {
    const char* role;
    const char* heading;
    double headingX, x, w;
    Align align;
};
// The running number, price and amount headings start at a different x from their values. Each
// heading box ends at the value's right edge: for the amount, it runs from 182 to 194 mm, 12 mm
// wide.
const Column Columns[] = {{"no", "ที่", 17, 15, 9, Align::Center},
                          {"name", "รายการ", 26, 26, 79, Align::Left},
                          {"qty", "จำนวน", 106, 106, 14, Align::Center},
                          {"unit", "หน่วย", 121, 121, 12, Align::Center},
                          {"price", "ราคา/หน่วย", 134, 133, 23, Align::Right},
                          {"discount", "ลด %", 157, 157, 12, Align::Center},
                          {"amount", "รวม", 182, 170, 24, Align::Right}};

void header(const JobRecord& job, const SlipFigures& figures, const Sheet& s, bool layout5)
{
    // The bands repeat on every page over the lines: the job's values are fixed.
    const auto field = [&job](const char* column) { return Fixed(JobRecord::text(job.header, column)); };
    const auto [returnDate, itemNumber] = categoryCaptions(job);
    s.data(QStringLiteral("title"), 9, 2, 189, Fixed(SlipTitle(job, figures)), Font(20, true, Align::Center));
    s.caption(QStringLiteral("number.caption"), 114, 10, 48, QStringLiteral("เลขที่"), Font(14, true, Align::Right));
    s.data(QStringLiteral("job.no"), 163, 10, 32, field("SERV_NO"), Font(14, false, Align::Right));
    // Without the credit and due rows of layout 5, the barcode moves up from 17 to 10 mm.
    if (BarcodeWanted(job))
        s.band->barcode(QStringLiteral("barcode"), {16, layout5 ? 10.0 : 17.0, 54, 9}, Fixed(job.jobNo()));
    s.caption(QStringLiteral("return.date.caption"), 140, 17, 25, returnDate, Font(14, true, Align::Right));
    s.data(QStringLiteral("return.date"), 166, 17, 29, field("RECV_DATE"));
    // Only layouts other than 5 print the credit and payment-due rows.
    if (!layout5) {
        s.caption(QStringLiteral("credit.caption"), 150, 24, 16, QStringLiteral("เครดิต"));
        s.data(QStringLiteral("credit"), 167, 24, 28, field("CUST_CRE"));
        s.caption(QStringLiteral("due.caption"), 143, 31, 22, QStringLiteral("กำหนดชำระ"));
        s.data(QStringLiteral("due"), 166, 31, 29, field("DUE_DATE"));
    }
    const QString logo = LogoPicture(JobRecord::number(job.settings, "LOGO") != 0);
    if (!logo.isEmpty())
        s.band->picture(QStringLiteral("logo"), {15, 31, 16, 16}, Fixed(logo));
    // The logo pushes only the shop name right, from 15 to 35 mm. The address, contact and tax
    // lines stay at 15 mm.
    const double nameLeft = logo.isEmpty() ? 15 : 35;
    s.data(QStringLiteral("shop.name"), nameLeft, 39, 195 - nameLeft, Fixed(JobRecord::text(job.shop, "OF_NAME").trimmed()),
           Font(20, true));
    s.data(QStringLiteral("shop.address"), 15, 50, 180, Fixed(ShopAddressLine(job.shop, true)), Font(12));
    s.data(QStringLiteral("shop.contact"), 15, 57, 180, Fixed(ShopContactLine(job.shop)), Font(12));
    s.caption(QStringLiteral("technician.caption"), 145, 62, 15, QStringLiteral("รหัสช่าง"));
    s.data(QStringLiteral("technician"), 161, 62, 34, field("MAKER_NO"));
    s.data(QStringLiteral("shop.taxid"), 15, 63, 128, Fixed(TaxIdLine(job.shop)), Font(12));
    s.rule(QStringLiteral("head.rule"), 14, 70, 195);

    s.caption(QStringLiteral("customer.caption"), 15, 74, 22, layout5 ? QStringLiteral("ชื่อลูกค้า") : QStringLiteral("ได้รับเงินจาก"));
    s.data(QStringLiteral("customer.name"), 38, 74, 157, field("CUST_NAME"));
    s.caption(QStringLiteral("address.caption"), 15, 81, 9, QStringLiteral("ที่อยู่"));
    s.data(QStringLiteral("customer.line1"), 25, 81, 170, Fixed(CustomerAddressJoined(job.customer)));
    s.data(QStringLiteral("customer.line2"), 25, 88, 170, Fixed(CustomerTel(job.customer) + CustomerMobile(job.customer)));
    s.caption(QStringLiteral("type.caption"), 15, 95, 28, layout5 ? QStringLiteral("ประเภท") : QStringLiteral("เพื่อชำระค่าซ่อม"));
    s.data(QStringLiteral("item.type"), 44, 95, 64, field("TYPE"));
    s.caption(QStringLiteral("brand.caption"), 109, 95, 11, QStringLiteral("ยี่ห้อ"));
    s.data(QStringLiteral("item.brand"), 121, 95, 74, field("BRAND"));
    s.caption(QStringLiteral("model.caption"), 15, 102, 5.5, QStringLiteral("รุ่น"));
    s.data(QStringLiteral("item.model"), 21, 102, 87, field("MODEL"));
    s.caption(QStringLiteral("number.item.caption"), 109, 102, 24, itemNumber);
    s.data(QStringLiteral("item.number"), 134, 102, 61, field("SER_NO1"));
    if (layout5) {
        s.caption(QStringLiteral("work.caption"), 16, 109, 60, QStringLiteral("ดังรายการต่อไปนี้"));
    } else {
        s.caption(QStringLiteral("work.caption"), 16, 109, 21, QStringLiteral("อาการที่ซ่อม"));
        // 12 pt keeps the longest work done (150 characters) within the box.
        s.band->memo(QStringLiteral("work"), {38, 109, 152, 12.8}, field("REM2"), Font(12));
    }
    // The headings sit at 123 mm inside the 10 mm frame that starts at 122 mm. This keeps them
    // within the 132 mm header height.
    s.frame(QStringLiteral("headings.frame"), {13, 122, 182, 10});
    for (const Column& c : Columns)
        s.caption(QStringLiteral("heading.") + QLatin1String(c.role), c.headingX, 123, c.x + c.w - c.headingX,
                  QString::fromUtf8(c.heading));
}

// Only the value boxes (x, w) go to the line band; the heading positions are not used here.
void lines(Band& detail)
{
    QList<SlipColumn> columns;
    for (const Column& c : Columns)
        columns.append({QLatin1String(c.role), c.x, c.w, c.align});
    SlipLineBand(detail, 7, 0.5, columns);
}

// The sheet's frames flag stands for blank paper here. It decides, together with the tax system,
// which discount and VAT rows print.
void footer(const JobRecord& job, const SlipFigures& figures, const Sheet& s, bool layout5)
{
    const bool blank = s.frames;
    const bool vat = figures.vatSystem;
    s.rule(QStringLiteral("foot.rule"), 13, 1, 195);
    s.caption(QStringLiteral("total.caption"), 150, 1.5, 14, QStringLiteral("รวม"), Font(14, true, Align::Right));
    s.data(QStringLiteral("total"), 163, 2, 29, Fixed(Amount(figures.sum)), amount());
    // Flat-rate prints the discount line; VAT the VAT line, and on a form
    // also the discount amount.
    if (!vat || !blank) {
        s.caption(QStringLiteral("discount.caption"), 146, 7.5, 18, QStringLiteral("ส่วนลด"), Font(14, true, Align::Right));
        s.data(QStringLiteral("discount"), 172, 8, 20, Fixed(Amount(figures.discount)), amount());
    }
    if (vat) {
        s.caption(QStringLiteral("vat.caption"), 134, 13.5, 10, QStringLiteral("ภาษี"), Font(14, true, Align::Right));
        s.data(QStringLiteral("vat.rate"), 144, 14, 10, Fixed(RateText(figures.vatRate)), amount());
        s.caption(QStringLiteral("vat.percent"), 155, 13.5, 4, QStringLiteral("%"));
        s.data(QStringLiteral("vat"), 172, 14, 20, Fixed(Amount(figures.vat)), amount());
    }
    s.frame(QStringLiteral("words.frame"), {13, 21, 181, 10});
    s.data(QStringLiteral("words"), 17, 23, 128, Fixed(AmountInWords(figures.total)), Font(14, true));
    s.caption(QStringLiteral("grand.total.caption"), 146, 23, 18, QStringLiteral("ยอดรวม"), Font(14, true, Align::Right));
    s.data(QStringLiteral("grand.total"), 163, 23.5, 29, Fixed(Amount(figures.total)), amount(true));
    // The appointment line prints only outside layout 5.
    if (!layout5)
        s.data(QStringLiteral("appointment"), 13, 32, 181, Fixed(AppointmentLine(job.header)));

    // The bool layout5 picks the row: 0 for layout 2 and 1 for layout 5.
    const QString signers[2][3] = {{QStringLiteral("ผู้ตรวจซ่อม"), QStringLiteral("ผู้รับเงิน"), QStringLiteral("ลายเซ็นลูกค้า")},
                                   {QStringLiteral("ผู้ลงรายการ"), QStringLiteral("ผู้ตรวจสอบ"), QStringLiteral("ลายเซ็นลูกค้า")}};
    const double lineX[] = {26, 85, 146};
    for (int i = 0; i < 3; ++i) {
        // Each rule is 40 mm long. Its caption box starts 4 mm to the left and is 48 mm wide, so
        // the centred caption sits under the middle of the rule.
        s.rule(QStringLiteral("signature.line"), lineX[i], 49.5, lineX[i] + 40);
        s.caption(QStringLiteral("signature.caption"), lineX[i] - 4, 52, 48, signers[layout5][i], Font(14, true, Align::Center));
    }
    s.caption(QStringLiteral("note.caption"), 14, 65, 15, QStringLiteral("หมายเหตุ"), Font(14, true, Align::Left, true));
    s.data(QStringLiteral("note"), 30, 65, 165, Fixed(JobRecord::text(job.settings, "REMARK2")));
}

} // namespace

// The figures are computed once and passed to both the header and the footer, so the title and the
// totals use the same values.
Document FullPageReturnSlip(const JobRecord& job, bool layout5)
{
    const SlipFigures figures = FiguresOf(job);
    Report r;
    r.documentTitle = QStringLiteral("ใบคืน %1").arg(job.jobNo());
    r.paper = LetterPaper;
    r.margins = JobDocumentMargins(job.settings, false);
    const bool blank = OnBlankPaper(job);
    r.pageHeader.height = 132;
    header(job, figures, Sheet{blank, &r.pageHeader}, layout5);
    lines(r.detail);
    r.pageFooter.height = 73;
    footer(job, figures, Sheet{blank, &r.pageFooter}, layout5);
    // The payment QR stands left of the totals, above the amount in words.
    const qint64 due = money::Rounded(figures.total, 2);
    // The QR is a 19 mm square at (14, 1.5), and its text starts at (34, 5.3), 98 mm wide and
    // left-aligned. This keeps it clear of the totals, which start at 134 mm, and above the words
    // frame at 21 mm.
    PaymentQr(r.pageFooter, PaymentQrPayload(job.shop, QrDocument::ReturnSlip, due), due,
              {{14, 1.5, 19, 19}, {34, 5.3}, 98});
    return Build(r, job.lines);
}

} // namespace documents
