/*
 * Builds the intake receipt for one job in one of five layouts and registers it as a printable
 * document. IntakeReceipt fills a Report with the paper, the margins and the band heights. It then
 * places every field at fixed millimetre positions through a ReceiptSheet that wraps the detail
 * band and carries the job, the logo and the category captions. The small helpers below each draw
 * one block, so each layout is one list of calls with its own coordinates. On the full-page
 * layouts, stub borrows the same sheet to write into the page footer. The definition's build step
 * loads the job, picks the layout from the request or from PAPER, and returns either the document
 * or a message.
 */
#include "documents/IntakeReceipt.h"
#include "documents/DocumentPictures.h"
#include "documents/HeadingLines.h"
#include "documents/ReceiptCaptions.h"
#include "documents/Sheet.h"

#include "print/Report.h"

using namespace print;

namespace documents {

// Values outside 1 to 5 give nothing, including 0 and negatives, so the caller can report the
// value back. For example, PAPER 3 selects TrIn4, the half-page layout with the place memo.
std::optional<IntakeLayout> IntakeLayoutOfPaper(int paper)
{
    switch (paper) {
    case 1: return IntakeLayout::TrIn1;
    case 2: return IntakeLayout::TrIn2;
    case 3: return IntakeLayout::TrIn4;
    case 4: return IntakeLayout::TrIn3;
    case 5: return IntakeLayout::TrIn5;
    default: return std::nullopt;
    }
}

QString IntakeLayoutName(IntakeLayout layout)
{
    // The array is indexed by the enumerator's underlying value, so its order must follow the enum
    // declaration. For example, TrIn4 is 3 and gives "TrIn4". A new enumerator needs its name
    // added here.
    static const char* names[] = {"TrIn1", "TrIn2", "TrIn3", "TrIn4", "TrIn5"};
    return QLatin1String(names[int(layout)]);
}

QString NoIntakeLayout(int paper)
{
    // The rejected PAPER value is inserted at %1, so the user sees exactly what the settings hold.
    return QStringLiteral("รูปแบบใบรับซ่อมในระบบการทำงาน (%1) ไม่ใช่แบบที่ 1 ถึง 5 จึงไม่มีใบรับซ่อมให้พิมพ์").arg(paper);
}

namespace {

// Local shorthand for Font with defaults, so most calls pass only the point size.
TextStyle font(double pointSize, bool bold = false, Align align = Align::Left, bool underline = false)
{
    return Font(pointSize, bold, align, underline);
}

// One receipt being laid out on one band (Sheet.h), with the job, its logo
// and the captions of the shop's category.
struct ReceiptSheet : Sheet {
    // This is held by reference: a ReceiptSheet lives only inside IntakeReceipt, while the
    // JobRecord it was built from is still alive.
    const JobRecord& job;
    QString logo;         // the logo picture, empty for none
    ReceiptCaptions captions;

    // Reads a column of the settings row as text, which is empty when absent or null.
    QString setting(const char* column) const { return JobRecord::text(job.settings, column); }
};

// Title, number, date, logo and the shop's three lines of the full-page
// layouts (1, 2 and 5).
void fullHeader(ReceiptSheet& s, double nameTop, double addressTop, double contactTop, bool addressJoined)
{
    // The title, from the settings' LINE1, is centred across 190 mm starting at 8 mm.
    s.data(QStringLiteral("title"), 8, 2, 190, Fixed(s.setting("LINE1")), font(20, true, Align::Center));
    s.caption(QStringLiteral("number.caption"), 119, 15, 37, QStringLiteral("เลขที่"), font(14, true, Align::Right));
    s.data(QStringLiteral("job.no"), 158, 15, 31, Field(QStringLiteral("SERV_NO")), font(14, false, Align::Right));
    if (!s.logo.isEmpty())
        s.band->picture(QStringLiteral("logo"), {18, 19, 20, 20}, Fixed(s.logo));
    s.caption(QStringLiteral("date.caption"), 152, 23, 9, QStringLiteral("วันที่"));
    s.data(QStringLiteral("job.date"), 166, 23, 23, Field(QStringLiteral("SERV_DATE")), font(14, false, Align::Right));
    // With a logo (20 mm wide at 18 mm) the shop name starts at 43, so 5 mm of gap follows the
    // picture. The width 196 − left keeps its right end fixed: 178 mm without a logo, 153 mm with
    // one.
    const double nameLeft = s.logo.isEmpty() ? 18 : 43;
    s.data(QStringLiteral("shop.name"), nameLeft, nameTop, 196 - nameLeft,
           Fixed(JobRecord::text(s.job.shop, "OF_NAME").trimmed()), font(20, true));
    // ShopAddressLine receives the negation of addressJoined. TrIn1 passes true, which sends false
    // here.
    s.data(QStringLiteral("shop.address"), 18, addressTop, 171, Fixed(ShopAddressLine(s.job.shop, !addressJoined)));
    s.data(QStringLiteral("shop.contact"), 18, contactTop, 171, Fixed(ShopContactLine(s.job.shop)));
}

// The same for the half-page layouts (3 and 4): everything from `edge`
// millimetres, the title at `titleTop`, the number and date on the right.
void halfHeader(ReceiptSheet& s, double edge, double titleTop)
{
    // Everything hangs off the two parameters. The title and the number share titleTop, the date
    // sits 7 mm lower, and `edge` serves both as the left margin and as the shop name's top.
    s.data(QStringLiteral("title"), edge, titleTop, 110, Fixed(s.setting("LINE1")), font(18, true));
    s.caption(QStringLiteral("number.caption"), 138, titleTop, 18, QStringLiteral("เลขที่"), font(14, true, Align::Right));
    s.data(QStringLiteral("job.no"), 158, titleTop, 31, Field(QStringLiteral("SERV_NO")), font(14, false, Align::Right));
    s.caption(QStringLiteral("date.caption"), 152, titleTop + 7, 9, QStringLiteral("วันที่"));
    s.data(QStringLiteral("job.date"), 166, titleTop + 7, 23, Field(QStringLiteral("SERV_DATE")),
           font(14, false, Align::Right));
    if (!s.logo.isEmpty())
        s.band->picture(QStringLiteral("logo"), {edge, 10, 20, 20}, Fixed(s.logo));
    // With the logo at `edge`, the shop lines start 24 mm further right. For edge 13 that is 37,
    // giving a 101 mm name and a 152 mm address.
    const double left = s.logo.isEmpty() ? edge : edge + 24;
    // The name stands beside the date; the lines below it run to the right edge.
    s.data(QStringLiteral("shop.name"), left, edge, 138 - left, Fixed(JobRecord::text(s.job.shop, "OF_NAME").trimmed()),
           font(16));
    s.data(QStringLiteral("shop.address"), left, edge + 7.2, 189 - left, Fixed(ShopAddressLine(s.job.shop, true)),
           font(12));
    s.data(QStringLiteral("shop.contact"), left, edge + 12.8, 189 - left, Fixed(ShopContactLine(s.job.shop)), font(12));
}

// `top` holds the name and customer-number row; line1 and line2 are the two address lines from the
// customer row. The half-page layouts pass point size 12 to fit their tighter spacing, and only
// TrIn2 underlines the captions.
void customerBlock(ReceiptSheet& s, double top, double line1, double line2, double linePointSize, bool underlined)
{
    const TextStyle c = font(14, true, Align::Left, underlined);
    s.caption(QStringLiteral("customer.caption"), 18, top, 10, QStringLiteral("ลูกค้า"), c);
    s.data(QStringLiteral("customer.name"), 29, top, 115, Field(QStringLiteral("CUST_NAME")));
    s.caption(QStringLiteral("customer.no.caption"), 145, top, 21, QStringLiteral("รหัสลูกค้า"), c);
    s.data(QStringLiteral("customer.no"), 167, top, 22, Field(QStringLiteral("CUST_NO")), font(14, false, Align::Right));
    s.data(QStringLiteral("customer.line1"), 18, line1, 172, Fixed(CustomerLine1(s.job.customer)), font(linePointSize));
    s.data(QStringLiteral("customer.line2"), 18, line2, 172, Fixed(CustomerLine2(s.job.customer)), font(linePointSize));
}

// The item block, line by line, in the same order on every layout.
void itemHeading(ReceiptSheet& s, double y)
{
    // The 52 mm caption ends at 70, so the rule starts just after it and runs to the right margin
    // at 189, 3 mm down to sit near the text's baseline.
    s.caption(QStringLiteral("item.heading"), 18, y, 52, s.captions.heading, font(16, true));
    s.rule(QStringLiteral("item.rule"), 71, y + 3, 189);
}

void typeAndBrand(ReceiptSheet& s, double y)
{
    s.caption(QStringLiteral("type.caption"), 18, y, 15, QStringLiteral("ประเภท"));
    s.data(QStringLiteral("item.type"), 34, y, 53, Field(QStringLiteral("TYPE")));
    s.caption(QStringLiteral("brand.caption"), 91, y, 9, QStringLiteral("ยี่ห้อ"));
    s.data(QStringLiteral("item.brand"), 101, y, 88, Field(QStringLiteral("BRAND")));
}

// Layout 1 keeps the design's boxes and the size field; the others, which
// carry no size field, give the model and the number room for the longest
// values their columns hold.
void modelAndNumber(ReceiptSheet& s, double y, bool withSize)
{
    // With the size field, the number caption sits at 69 and its value spans 92 to 140, leaving
    // 141 onward for the size. Without it, the caption moves to 91 and the value fills 114 to 189,
    // 75 mm wide.
    const double modelWidth = withSize ? 44 : 66;
    const double captionLeft = withSize ? 69 : 91;
    s.caption(QStringLiteral("model.caption"), 17, y, 6, QStringLiteral("รุ่น"));
    s.data(QStringLiteral("item.model"), 24, y, modelWidth, Field(QStringLiteral("MODEL")));
    s.caption(QStringLiteral("number.item.caption"), captionLeft, y, 21, s.captions.itemNumber,
              font(14, true, Align::Right));
    s.data(QStringLiteral("item.number"), captionLeft + 23, y, withSize ? 48 : 189 - captionLeft - 23,
           Field(QStringLiteral("SER_NO1")));
    if (withSize) {
        s.caption(QStringLiteral("size.caption"), 141, y, 19, s.captions.extraDetail, font(14, true, Align::Right));
        s.data(QStringLiteral("item.size"), 162, y, 28, Field(QStringLiteral("SER_NO2")));
    }
}

void fault(ReceiptSheet& s, double y, const QString& caption)
{
    // The caption box widens to 26 mm for captions longer than six UTF-16 units (Thai vowel and
    // tone marks count too), otherwise it stays 11 mm. The value starts 2 mm after the box and
    // always ends at 197; for 11 that is 30 to 197.
    const double width = caption.size() > 6 ? 26 : 11;
    s.caption(QStringLiteral("fault.caption"), 17, y, width, caption);
    s.data(QStringLiteral("item.fault"), 19 + width, y, 178 - width, Field(QStringLiteral("DAMAGE")));
}

void condition(ReceiptSheet& s, double y)
{
    // The condition caption comes from the category captions; the STATUS value starts at 66, right
    // after its 47 mm box.
    s.caption(QStringLiteral("condition.caption"), 17, y, 47, s.captions.condition);
    s.data(QStringLiteral("item.condition"), 66, y, 132, Field(QStringLiteral("STATUS")));
}

// The appointment box beside the two signature lines; captions under the lines.
void signatures(ReceiptSheet& s, double boxTop, double boxHeight, double captionsBelow)
{
    // The box is drawn only when frames is set; the appointment caption and date are placed 3 mm
    // inside its top in every case.
    if (s.frames)
        s.band->rect(QStringLiteral("appointment.box"), {17, boxTop, 49, boxHeight});
    s.caption(QStringLiteral("appointment.caption"), 19, boxTop + 3, 18, s.captions.appointment);
    s.data(QStringLiteral("appointment"), 38, boxTop + 3, 27, Field(QStringLiteral("EVAL_DATE")),
           font(14, false, Align::Center));
    // Both signature lines sit 4 mm below the box top. Their captions fall captionsBelow further
    // down, which is 5 on full pages and 3.8 or 4 on half pages.
    s.rule(QStringLiteral("signature.customer"), 84, boxTop + 4, 122);
    s.rule(QStringLiteral("signature.staff"), 145, boxTop + 4, 183);
    s.caption(QStringLiteral("signer.caption"), 79, boxTop + 4 + captionsBelow, 47, s.captions.signer,
              font(14, true, Align::Center));
    s.caption(QStringLiteral("staff.caption"), 143, boxTop + 4 + captionsBelow, 42, s.captions.staff,
              font(14, true, Align::Center));
}

void note(ReceiptSheet& s, double ruleY, double y)
{
    // A thin 0.1 rule at ruleY; the caption and the settings' REMARK1 text follow at y, which each
    // layout sets a few millimetres lower, or almost level on TrIn4.
    s.rule(QStringLiteral("note.rule"), 18, ruleY, 188, 0.1);
    s.caption(QStringLiteral("note.caption"), 17, y, 15, QStringLiteral("หมายเหตุ"), font(14, false, Align::Left, true));
    s.data(QStringLiteral("note"), 33, y, 161, Fixed(s.setting("REMARK1")));
}

void placeMemo(ReceiptSheet& s, double captionTop, const QRectF& memo, double captionWidth)
{
    s.caption(QStringLiteral("place.caption"), 17, captionTop, captionWidth, QStringLiteral("สถานที่"));
    // Unlike the other blocks, the REM field goes into a memo rectangle chosen by the caller, not
    // one line. TrIn1 gives it 22 mm of height, TrIn4 12 mm.
    s.band->memo(QStringLiteral("place"), memo, Field(QStringLiteral("REM")), font(14));
}

// The tear-off stub: its note, the cutting line, the job's heading and, on
// layout 1, the fault.
void stub(ReceiptSheet& s, Band& footer, const QString& headingWord, bool withFault)
{
    // Each Sheet helper draws into s.band, so the band is swapped to the footer here. Coordinates
    // below are relative to the footer band.
    Band* body = s.band;
    s.band = &footer;
    s.caption(QStringLiteral("stub.note"), 161, 1, 28, s.captions.stubNote, font(11));
    s.rule(QStringLiteral("stub.cut"), 18, 3, 159, 0.1);
    // The heading joins the caller's word, the trimmed LINE1, a space and the header's SERV_NO.
    // TrIn1 passes its word with a trailing space; the others pass it without one.
    s.caption(QStringLiteral("stub.heading"), 17, 7, 169,
              headingWord + s.setting("LINE1").trimmed() + QLatin1Char(' ') + JobRecord::text(s.job.header, "SERV_NO"),
              font(20, true));
    if (withFault) {
        s.caption(QStringLiteral("stub.fault.caption"), 17, 16, 11, QStringLiteral("อาการ"), font(14));
        s.data(QStringLiteral("stub.fault"), 29, 16, 163, Field(QStringLiteral("DAMAGE")));
    }
    // The detail band is put back so that later calls on the sheet do not land in the footer.
    s.band = body;
}

// These are the defaults for every layout, set by position, so they depend on the field order of
// ReceiptCaptions. TrIn1 replaces the condition caption, and TrIn3 and TrIn4 replace the staff
// caption.
ReceiptCaptions designCaptions(IntakeLayout layout)
{
    ReceiptCaptions c{QStringLiteral("หมายเลข"), QStringLiteral("ขนาด/CC"), QStringLiteral("พนักงานรับเครื่อง"),
                      QStringLiteral("สภาพ/อุปกรณ์อื่น ๆ"), QStringLiteral("ชื่อผู้ส่งซ่อม"),
                      QStringLiteral("รายละเอียดสินค้าที่นำมาซ่อม"), QStringLiteral("วันนัดรับ"),
                      QStringLiteral("ตัดส่วนนี้ติดไว้กับเครื่อง")};
    if (layout == IntakeLayout::TrIn1)
        c.condition = QStringLiteral("เงื่อนไขในการเข้าซ่อม-บริการ");
    if (layout == IntakeLayout::TrIn3 || layout == IntakeLayout::TrIn4)
        c.staff = QStringLiteral("พนักงานรับสินค้า");
    return c;
}

// TrIn3 and TrIn4 are the half-page layouts; this decides the margins and which rule reads BLANK.
bool halfPage(IntakeLayout layout) { return layout == IntakeLayout::TrIn3 || layout == IntakeLayout::TrIn4; }

} // namespace

Margins IntakeMargins(const Row& settings, IntakeLayout layout)
{
    // halfPage picks the base that JobDocumentMargins starts from.
    return JobDocumentMargins(settings, halfPage(layout));
}

Document IntakeReceipt(const JobRecord& job, IntakeLayout layout)
{
    const bool half = halfPage(layout);
    const QString blank = JobRecord::text(job.settings, "BLANK").trimmed();
    // The full-page layouts print on a form only for "1"; the half-page ones
    // for anything but "0".
    const bool frames = half ? blank == QLatin1String("0") : blank != QLatin1String("1");
    // A missing or non-numeric LOGO falls back to 0, so no logo.
    const bool logoOn = JobRecord::number(job.settings, "LOGO") != 0;

    Report r;
    r.documentTitle = QStringLiteral("ใบรับซ่อม %1").arg(job.jobNo());
    // Layout 3 is half a page of whatever the printer holds; layout 4 has a
    // half-Letter page of its own.
    r.paper = layout == IntakeLayout::TrIn3 ? HalfLetterPaper : LetterPaper;
    r.margins = IntakeMargins(job.settings, layout);

    // The base Sheet points at r.detail, so every helper call below fills the detail band.
    // ReceiptCaptionsFor gets the trimmed CATAGORY setting together with this layout's defaults.
    ReceiptSheet s{{frames, &r.detail}, job, LogoPicture(logoOn),
                   ReceiptCaptionsFor(JobRecord::text(job.settings, "CATAGORY").trimmed(), designCaptions(layout))};

    // Each case first sets the detail height in millimetres and then places its blocks top to
    // bottom. Only the full-page layouts give the page footer a height and a tear-off stub.
    switch (layout) {
    case IntakeLayout::TrIn1:
        r.detail.height = 213;
        fullHeader(s, 33, 44, 54, true);
        s.rule(QStringLiteral("head.rule"), 18, 61, 189);
        customerBlock(s, 69, 78, 86, 14, false);
        placeMemo(s, 94, {44, 95, 143, 22}, 22);
        itemHeading(s, 120);
        typeAndBrand(s, 130);
        modelAndNumber(s, 140, true);
        // This caption is longer than six units, so fault() gives it the 26 mm box.
        fault(s, 151, QStringLiteral("อาการที่รับแจ้ง"));
        condition(s, 161);
        signatures(s, 176, 13, 5);
        note(s, 196, 200);
        r.pageFooter.height = 36;
        stub(s, r.pageFooter, QStringLiteral("เลขที่ "), true);
        break;
    case IntakeLayout::TrIn2:
        r.detail.height = 237;
        fullHeader(s, 29, 38, 45, false);
        s.rule(QStringLiteral("head.rule"), 18, 54.5, 189);
        customerBlock(s, 58, 64, 71, 14, true);
        itemHeading(s, 79);
        typeAndBrand(s, 87);
        modelAndNumber(s, 94, false);
        fault(s, 101, QStringLiteral("อาการที่รับแจ้ง"));
        // This caption goes through data() with fixed text, not through caption(). The REM2 memo
        // below spans 115 to 193, just above the condition line at 195.
        s.data(QStringLiteral("inspection.caption"), 17, 108, 40, Fixed(QStringLiteral("การตรวจให้บริการ")),
               font(14, true, Align::Left, true));
        r.detail.memo(QStringLiteral("inspection"), {17, 115, 180, 78}, Field(QStringLiteral("REM2")), font(14));
        condition(s, 195);
        signatures(s, 203, 13, 5);
        note(s, 221, 224);
        r.pageFooter.height = 18;
        stub(s, r.pageFooter, QStringLiteral("เลขที่"), false);
        break;
    // The case labels follow the crossed PAPER mapping: PAPER 3 arrives here as TrIn4.
    case IntakeLayout::TrIn4: // PAPER 3: half a page on the printer's paper, with the place
        r.detail.height = 121;
        halfHeader(s, 13, 4);
        s.rule(QStringLiteral("head.rule"), 13, 33, 189);
        customerBlock(s, 35, 42, 48, 12, false);
        itemHeading(s, 54);
        typeAndBrand(s, 61);
        modelAndNumber(s, 67.3, false);
        fault(s, 73.6, QStringLiteral("อาการ"));
        condition(s, 79.9);
        placeMemo(s, 86.2, {32.5, 86.2, 159, 12}, 14);
        signatures(s, 99.5, 12, 3.8);
        note(s, 114.2, 114.5);
        break;
    case IntakeLayout::TrIn3: // PAPER 4: half Letter, no memo
        r.detail.height = 120;
        halfHeader(s, 12, 2);
        s.rule(QStringLiteral("head.rule"), 12, 34.5, 189);
        customerBlock(s, 37, 43, 49, 12, false);
        itemHeading(s, 56);
        typeAndBrand(s, 63.5);
        modelAndNumber(s, 70, false);
        fault(s, 76.5, QStringLiteral("อาการ"));
        condition(s, 83);
        signatures(s, 91, 12, 4);
        note(s, 106.5, 108);
        break;
    case IntakeLayout::TrIn5:
        r.detail.height = 237;
        fullHeader(s, 33, 42, 49, false);
        s.rule(QStringLiteral("head.rule"), 18, 57.5, 189);
        customerBlock(s, 61, 69, 77, 14, false);
        {
            // The map takes the block from 84 to 159 only when MapPicture returns one. The item
            // heading stays at 162 either way, so the space is left empty without a map.
            const QString map = MapPicture(job.customer);
            if (!map.isEmpty())
                r.detail.picture(QStringLiteral("map"), {53, 84, 102, 75}, Fixed(map));
        }
        itemHeading(s, 162);
        typeAndBrand(s, 170);
        modelAndNumber(s, 177, false);
        fault(s, 184, QStringLiteral("อาการ"));
        condition(s, 191);
        signatures(s, 199, 13, 5);
        note(s, 218, 221);
        r.pageFooter.height = 18;
        stub(s, r.pageFooter, QStringLiteral("เลขที่"), false);
        break;
    }
    // The header row is the only data row, so the detail band is printed exactly once.
    return Build(r, {job.header});
}

Definition IntakeReceiptDefinition()
{
    Definition d;
    d.name = QStringLiteral("intake-receipt");
    d.caption = QStringLiteral("ใบรับซ่อม");
    d.firstLayout = 1;
    d.lastLayout = 5;
    d.layoutUsage = QStringLiteral("PAPER, 3 TrIn4, 4 TrIn3");
    d.build = [](const db::Connection& connection, const Request& request) -> Built {
        QString problem;
        const std::optional<JobRecord> job = LoadJob(connection, request.tables, request.key, problem);
        if (!job)
            return {std::nullopt, problem};
        // A --layout value overrides PAPER. PAPER is read as a number and truncated to int, and a
        // missing value becomes 0, which has no layout and yields NoIntakeLayout's message.
        const int paper = request.layout ? *request.layout : int(JobRecord::number(job->settings, "PAPER"));
        const std::optional<IntakeLayout> layout = IntakeLayoutOfPaper(paper);
        if (!layout)
            return {std::nullopt, NoIntakeLayout(paper)};
        return {IntakeReceipt(*job, *layout), {}};
    };
    return d;
}

} // namespace documents
