/*
 * Builds the three billing printouts (billing note, receipt, billing report) as print::Report
 * layouts whose detail rows come from collection::Job lists. Each Definition's build lambda calls
 * buildBilling with a fixed Kind. buildBilling takes the BillingLists either from the screen
 * (Request::shown) or by checking the command-line options into Criteria and querying the jobs. It
 * then reads the shopsys row, and for a receipt the customer row, and passes them to the layout
 * function. Each layout fills its bands and hands jobRows of its list to Build: the group's jobs
 * for the note and receipt, the listed groups for the report.
 */
#include "documents/BillingDocuments.h"
#include "common/Money.h"
#include "common/NumberText.h"
#include "common/ThaiDate.h"
#include "documents/HeadingLines.h"
#include "documents/JobRecord.h"
#include "documents/PaymentQr.h"
#include "documents/Sheet.h"
#include "print/Report.h"
#include "ui/Failures.h"

using namespace print;

namespace documents {

namespace {

// Mask for the job amounts and the footer totals; the report's detail column uses its own mask.
const QString MoneyMask = QStringLiteral("##,###,##0.00");

// One Row per job, in list order, keyed by the column names that the Field and Number items of the
// detail bands read; an empty list gives no rows.
QList<Row> jobRows(const QList<collection::Job>& jobs)
{
    QList<Row> rows;
    for (const collection::Job& j : jobs)
        rows.append(Row{{QStringLiteral("SERV_NO"), j.servNo},
                        {QStringLiteral("SERV_DATE"), j.servDate},
                        {QStringLiteral("DUE_DATE"), j.dueDate},
                        {QStringLiteral("PBILL"), j.billingKey},
                        {QStringLiteral("CUST_NAME"), j.custName},
                        {QStringLiteral("TOTAL"), j.total}});
    return rows;
}

// Trimming makes a column holding only blanks test empty, which ReceiptAddress relies on.
QString trimmedText(const Row& row, const char* column) { return JobRecord::text(row, column).trimmed(); }

// The amount the payment QR asks for a group: each job's total in satang.
qint64 groupSatang(const QList<collection::Job>& jobs)
{
    // Each job is rounded to two decimals on its own before adding, e.g. 100.50 and 20.25 give
    // 10050 + 2025 = 12075 satang; this is separate from collection::TotalUnits, which the printed
    // total uses.
    qint64 satang = 0;
    for (const collection::Job& j : jobs)
        satang += money::Rounded(j.total, 2);
    return satang;
}

// The group of the lists: its key and customer name from the current group
// row, or from its first job when the lists came from the command line.
const collection::Job& groupRow(const BillingLists& lists)
{
    // currentRow is null when current is -1 or out of range, and then group.first() is used, so
    // the group must not be empty; buildBilling checks this before calling a layout.
    return lists.currentRow() ? *lists.currentRow() : lists.group.first();
}

// The shop heading of the billing note and the receipt, from `top`:
// name, address and contact lines, then a rule.
double shopHeading(Band& band, const Row& shop, double top, double width)
{
    // The heading is 23 units tall: name at top, address at top + 8, contact at top + 14, rule at
    // top + 21. With top 12 it returns 35, the y at which callers place the customer lines.
    band.text(QStringLiteral("shop.name"), {0, top, 130, LineHeight(16)},
              Fixed(trimmedText(shop, "OF_NAME") + QLatin1Char(' ')), Font(16, true));
    band.text(QStringLiteral("shop.address.caption"), {0, top + 8, 14, LineHeight(13)}, Fixed(QStringLiteral("ที่อยู่")),
              Font(13));
    Sheet{true, &band}.data(QStringLiteral("shop.address"), 14, top + 8, width - 14,
                            Fixed(ShopAddressLine(shop, true).mid(1)), Font(13));
    band.text(QStringLiteral("shop.contact.caption"), {0, top + 14, 14, LineHeight(13)}, Fixed(QStringLiteral("โทร.")),
              Font(13));
    Sheet{true, &band}.data(QStringLiteral("shop.contact"), 14, top + 14, width - 14, Fixed(ShopContactLine(shop)),
                            Font(13));
    band.line(QStringLiteral("rule.shop"), 0, top + 21, width, top + 21, 0.4);
    return top + 23;
}

// Number and date at the right of the title.
void numberAndDate(Band& band, const QString& key, double width, const QString& blankLine)
{
    // The captions sit at width - 70 and the values at width - 55 with width 55, so each value
    // ends exactly at the right edge; the caller's blank line is what the date shows.
    band.text(QStringLiteral("number.caption"), {width - 70, 0, 15, LineHeight(14)}, Fixed(QStringLiteral("เลขที่")),
              Font(14, true));
    band.text(QStringLiteral("number"), {width - 55, 0, 55, LineHeight(14)},
              Fixed(collection::BillingNoteNumber(key)), Font(14, true));
    band.text(QStringLiteral("date.caption"), {width - 70, 7, 15, LineHeight(14)}, Fixed(QStringLiteral("วันที่   ")),
              Font(14));
    band.text(QStringLiteral("date.blank"), {width - 55, 7, 55, LineHeight(14)}, Fixed(blankLine), Font(14));
}

// Columns of the job rows: no., job number, date, due date, amount.
struct Columns {
    // Six edges bound five columns: column i runs from x[i] to x[i + 1].
    double x[6];
};

// For a width of 200 the columns are 0–15, 15–70, 70–115, 115–160 and 160–200; only the last edge
// follows the page width.
Columns jobColumns(double width) { return {{0, 15, 70, 115, 160, width}}; }

void columnCaptions(Band& band, const Columns& c, const QString& numberCaption)
{
    // Each caption frame is 8 high in a 9-high band, which leaves a one-unit gap above the first
    // detail line.
    band.height = 9;
    const QStringList captions = {QStringLiteral("ที่"), numberCaption, QStringLiteral("วันที่สั่งซื้อ"),
                                  QStringLiteral("กำหนดชำระ"), QStringLiteral("เป็นเงิน")};
    // The loop reads x[i + 1], so it needs all six edges and exactly five captions.
    for (int i = 0; i < 5; ++i) {
        band.rect(QStringLiteral("heading.frame.%1").arg(i), {c.x[i], 0, c.x[i + 1] - c.x[i], 8});
        band.text(QStringLiteral("heading.%1").arg(i), {c.x[i], 0.5, c.x[i + 1] - c.x[i], 7}, Fixed(captions.at(i)),
                  Font(14, true, Align::Center));
    }
}

void jobDetail(Band& band, const Columns& c)
{
    band.height = 7;
    // The job number is indented 3 from its column edge and the amount box stops 3 short of its
    // right edge, so that text does not touch the edge.
    band.text(QStringLiteral("line.no"), {c.x[0], 0, c.x[1] - c.x[0], 7}, RowNumber(), Font(14, false, Align::Center))
        .text(QStringLiteral("line.job"), {c.x[1] + 3, 0, c.x[2] - c.x[1] - 3, 7}, Field(QStringLiteral("SERV_NO")),
              Font(14))
        .text(QStringLiteral("line.date"), {c.x[2], 0, c.x[3] - c.x[2], 7}, Field(QStringLiteral("SERV_DATE")),
              Font(14, false, Align::Center))
        .text(QStringLiteral("line.due"), {c.x[3], 0, c.x[4] - c.x[3], 7}, Field(QStringLiteral("DUE_DATE")),
              Font(14, false, Align::Center))
        .text(QStringLiteral("line.amount"), {c.x[4], 0, c.x[5] - c.x[4] - 3, 7},
              Number(QStringLiteral("TOTAL"), MoneyMask), Font(14, false, Align::Right));
}

// Words, "รวมเงิน", the total and "บาท" on one line at `top`.
void totalLine(Band& band, qint64 units, double top, double width)
{
    // The words fill width - 80 from the left. The caption (width - 78), the right-aligned total
    // (width - 58 to width - 15) and the currency word (width - 12) share the remaining right
    // part.
    Sheet{true, &band}.data(QStringLiteral("total.words"), 0, top, width - 80, Fixed(AmountInWords(units)), Font(14));
    band.text(QStringLiteral("total.caption"), {width - 78, top, 20, LineHeight(14)}, Fixed(QStringLiteral("รวมเงิน")),
              Font(14, true));
    band.text(QStringLiteral("total"), {width - 58, top, 43, LineHeight(14)}, Fixed(money::FormatUnits(units, MoneyMask)),
              Font(14, true, Align::Right));
    band.text(QStringLiteral("total.baht"), {width - 12, top, 12, LineHeight(14)}, Fixed(QStringLiteral("บาท")),
              Font(14, true));
}

// The job lines of the billing note and the receipt: their captions, in
// `captions`, name the documents the jobs were delivered on.
void jobLines(Band& captions, Band& detail, double width, const QString& numberCaption)
{
    // Both documents build their captions and detail from the same edges, so the caption cells and
    // the row values line up.
    const Columns c = jobColumns(width);
    columnCaptions(captions, c, numberCaption);
    jobDetail(detail, c);
}

// The page footer of the billing note and the receipt: a rule and the total
// line at its top; the caller adds what stands below.
Band& totalFooter(Report& r, double height, qint64 units, double width)
{
    // The caller gives the height (62 for the note, 88 for the receipt). The rule and the total
    // line take the first 11 or so units, and the caller's items start below them.
    Band& f = r.pageFooter;
    f.height = height;
    f.line(QStringLiteral("rule.total"), 0, 0.5, width, 0.5, 0.4);
    totalLine(f, units, 2, width);
    return f;
}

// A caption and its data beside it, in a heading.
void captioned(Band& band, const QString& captionRole, const QString& caption, const QString& role, double captionWidth,
               double y, double width, const QString& value, const TextStyle& font)
{
    // The caption is bold and captionWidth wide at the left; the value starts at captionWidth and
    // fills the rest of the width.
    band.text(captionRole, {0, y, captionWidth, LineHeight(14)}, Fixed(caption), Font(14, true));
    Sheet{true, &band}.data(role, captionWidth, y, width - captionWidth, Fixed(value), font);
}

// A signature box with its caption at the bottom.
void signatureBox(Band& band, const QString& role, const QRectF& box, const QString& caption)
{
    // The signature line is 10 in from each side and 10 up from the bottom, with the caption under
    // it. E.g. box {10, 26, 80, 34}: bottom 60, line at y 50 from x 20 to 80, caption from y 52.
    band.rect(role + QStringLiteral(".frame"), box);
    band.line(role + QStringLiteral(".line"), box.left() + 10, box.bottom() - 10, box.right() - 10, box.bottom() - 10);
    band.text(role, {box.left(), box.bottom() - 8, box.width(), LineHeight(14)}, Fixed(caption),
              Font(14, false, Align::Center));
}

// --- the command line's lists ----------------------------------------------

// Dates and numbers are read trimmed (the command line keeps every value
// as given).
bool readDate(const Request& r, const QString& flag, QString& date, QString& problem)
{
    // On failure `date` keeps the trimmed text, and `problem` names the flag and that text.
    date = r.option(flag).trimmed();
    if (IsThaiDate(date))
        return true;
    problem = QStringLiteral("%1 ต้องเป็นวันที่ วว/ดด/ปปปป (ได้ \"%2\")").arg(flag, date);
    return false;
}

// Checks run in order: --from, --to, --state, then --type (only when withType). The first failure
// stops, so `problem` names one option. " 1 " passes after trimming; "01" and "3" fail.
std::optional<collection::Criteria> criteriaOf(const Request& r, bool withType, QString& problem)
{
    collection::Criteria c;
    if (!readDate(r, QStringLiteral("--from"), c.from, problem) || !readDate(r, QStringLiteral("--to"), c.to, problem))
        return std::nullopt;
    const QString state = r.option(QStringLiteral("--state")).trimmed();
    if (state != QLatin1String("0") && state != QLatin1String("1") && state != QLatin1String("2")) {
        problem = QStringLiteral("--state ต้องเป็นเลข 0 ถึง 2 (ได้ \"%1\")").arg(state);
        return std::nullopt;
    }
    c.state = state.toInt();
    if (withType) {
        c.type = r.option(QStringLiteral("--type")).trimmed();
        if (c.type != QLatin1String("1") && c.type != QLatin1String("2")) {
            problem = QStringLiteral("--type ต้องเป็นเลข 1 หรือ 2 (ได้ \"%1\")").arg(c.type);
            return std::nullopt;
        }
    }
    return c;
}

// The lists a billing document prints: the screen's, or read by the options.
std::optional<BillingLists> listsOf(const db::Connection& connection, const Request& r, bool report, QString& problem)
{
    // Lists handed over by the screen win, and then no option is read or checked. any_cast on a
    // pointer gives null when shown holds another type or nothing.
    if (const BillingLists* shown = std::any_cast<BillingLists>(&r.shown))
        return *shown;
    const std::optional<collection::Criteria> criteria = criteriaOf(r, report, problem);
    if (!criteria)
        return std::nullopt;
    const QString key = r.option(QStringLiteral("--group"));
    BillingLists lists;
    // The report marks as current the first row whose key equals --group, or row 0 when --group is
    // empty. E.g. keys A, B with --group C: the loop leaves current at 0 and the check below
    // resets it to -1, so buildBilling reports NoBillingData.
    if (report) {
        lists.listed = collection::ListJobs(connection, *criteria);
        lists.current = lists.listed.isEmpty() ? -1 : 0;
        for (int i = 0; !key.isEmpty() && i < lists.listed.size(); ++i)
            if (lists.listed.at(i).billingKey == key) {
                lists.current = i;
                break;
            }
        if (!key.isEmpty() && lists.currentRow() && lists.currentRow()->billingKey != key)
            lists.current = -1;
    } else {
        // Note and receipt fill only `group`. `listed` stays empty and current stays -1, so
        // groupRow falls back to the group's first job.
        lists.group = collection::GroupJobs(connection, *criteria, key);
    }
    return lists;
}

Row firstRow(const db::Connection& connection, const QString& sql, const QVariantMap& params = {})
{
    // Only the first row is used; an empty result gives an empty Row.
    QSqlQuery q = db::Run(connection, sql, params);
    const QList<Row> rows = RowsFromQuery(q);
    return rows.isEmpty() ? Row() : rows.first();
}

enum class Kind { Note, Receipt, Report };

// Only the report passes withType, so only it requires --type. A report needs a current row, and
// the note and receipt need a non-empty group, or NoBillingData is returned.
Built buildBilling(const db::Connection& connection, const Request& request, Kind kind)
{
    try {
        QString problem;
        const std::optional<BillingLists> lists = listsOf(connection, request, kind == Kind::Report, problem);
        if (!lists)
            return {std::nullopt, problem};
        // The report's month caption comes from the current row's billing key, so it is refused
        // without a current row.
        if (kind == Kind::Report) {
            if (!lists->currentRow())
                return {std::nullopt, NoBillingData};
            return {BillingReport(*lists), {}};
        }
        // A note or receipt needs the group's jobs: its customer is theirs.
        if (lists->group.isEmpty())
            return {std::nullopt, NoBillingData};
        // The first shopsys row gives the shop heading, name and QR payload; with no row, an empty
        // Row is laid out.
        const Row shop = firstRow(connection, QStringLiteral("select * from shopsys"));
        if (kind == Kind::Note)
            return {BillingNote(*lists, shop), {}};
        // The customer is looked up from the group's first job; with no match, ReceiptAddress gets
        // an empty Row.
        const Row customer = firstRow(connection, QStringLiteral("select * from customer where CUST_NO = :c"),
                                      {{QStringLiteral(":c"), lists->group.first().custNo}});
        return {Receipt(*lists, shop, ReceiptAddress(customer)), {}};
    } catch (const db::Error& e) {
        return {std::nullopt, failures::Logged(QStringLiteral("ไม่สามารถอ่านข้อมูลการวางบิลได้"), e)};
    }
}

QList<Option> groupOptions()
{
    // Shared by the note and the receipt; the receipt gets these through BillingNoteDefinition.
    return {{QStringLiteral("--group"), QStringLiteral("G"), true, QStringLiteral("ระบุเลขใบวางบิลด้วย --group")},
            {QStringLiteral("--from"), QStringLiteral("DATE"), true, QStringLiteral("ระบุวันครบชำระเริ่มด้วย --from")},
            {QStringLiteral("--to"), QStringLiteral("DATE"), true, QStringLiteral("ระบุวันครบชำระถึงด้วย --to")},
            {QStringLiteral("--state"), QStringLiteral("0|1|2"), true, QStringLiteral("ระบุสถานะเงินด้วย --state")}};
}

} // namespace

QString AmountInWords(qint64 units)
{
    // The plain mask leaves out thousands separators, so BahtText gets digits with two decimals:
    // 12075 units becomes "120.75".
    return QLatin1Char('<') + BahtText(money::FormatUnits(units, QStringLiteral("#######0.00"))) + QLatin1Char('>');
}

QString ReceiptAddress(const Row& customer)
{
    // CUST_ADD1 always starts the line, even when empty. The other three columns follow, each
    // after one blank, only when not empty, and CUST_ADD3 is not used. E.g. "12/3", "", "Bangkok",
    // "10200" gives "12/3 Bangkok 10200".
    QString line = trimmedText(customer, "CUST_ADD1");
    for (const char* column : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"}) {
        const QString value = trimmedText(customer, column);
        if (!value.isEmpty())
            line += QLatin1Char(' ') + value;
    }
    return line;
}

Document BillingNote(const BillingLists& lists, const Row& shop)
{
    const collection::Job& group = groupRow(lists);
    // TotalUnits of the group feeds both the total in words and the figure in the footer.
    const qint64 units = collection::TotalUnits(lists.group);
    Report r;
    r.documentTitle = QStringLiteral("ใบวางบิล ") + collection::BillingNoteNumber(group.billingKey);
    r.margins = {10, 5, 10, 5};
    const double width = LetterPaper.width() - 10;

    Band& h = r.pageHeader;
    // The 56-unit header holds the title (0–9), number and date (0 and 7), the shop heading
    // (12–35) and the customer, issuer and intro lines at 35, 42 and 49.
    h.height = 56;
    h.text(QStringLiteral("title"), {0, 0, width, 9}, Fixed(QStringLiteral("ใบวางบิล")), Font(22, true, Align::Center));
    numberAndDate(h, group.billingKey, width, QStringLiteral("______________________"));
    double y = shopHeading(h, shop, 12, width);
    captioned(h, QStringLiteral("customer.caption"), QStringLiteral("บริษัท/ห้าง/ร้าน"), QStringLiteral("customer.name"), 35,
              y, width, group.custName, Font(14, true));
    captioned(h, QStringLiteral("from.caption"), QStringLiteral("ได้รับบิลจาก"), QStringLiteral("from.shop"), 35, y + 7,
              width, trimmedText(shop, "OF_NAME") + QLatin1Char(' '), Font(14));
    h.text(QStringLiteral("intro"), {0, y + 14, 100, LineHeight(14)},
           Fixed(QStringLiteral("เพื่อเตรียมเบิกจ่าย  ดังนี้")), Font(14));

    // The note puts its job captions in the title band, while the receipt puts them in the column
    // header.
    jobLines(r.title, r.detail, width, QStringLiteral("เลขที่ใบส่งของ"));

    Band& f = totalFooter(r, 62, units, width);
    f.text(QStringLiteral("appointment.caption"), {0, 13, 30, LineHeight(14)}, Fixed(QStringLiteral("นัดชำระวันที่")),
           Font(14));
    f.rect(QStringLiteral("appointment.box"), {30, 11, 55, 9});
    signatureBox(f, QStringLiteral("signature.receiver"), {10, 26, 80, 34}, QStringLiteral("ผู้รับบิล"));
    signatureBox(f, QStringLiteral("signature.presenter"), {width - 90, 26, 80, 34}, QStringLiteral("ผู้วางบิล"));
    // Right of the appointment box, running down between the signature
    // boxes; its lines beside it, above the presenter's box.
    const qint64 due = groupSatang(lists.group);
    // A 24-unit square QR at x 91, below the appointment line, with its text from x 116 to the
    // right edge.
    PaymentQr(f, PaymentQrPayload(shop, QrDocument::BillingNote, due), due, {{91, 9.5, 24, 24}, {116, 10.5}, width - 116});
    return Build(r, jobRows(lists.group));
}

Document Receipt(const BillingLists& lists, const Row& shop, const QString& receiptAddress)
{
    const collection::Job& group = groupRow(lists);
    const qint64 units = collection::TotalUnits(lists.group);
    Report r;
    r.documentTitle = QStringLiteral("ใบเสร็จรับเงิน ") + collection::BillingNoteNumber(group.billingKey);
    // The receipt's margins come from the shop row's PRN_TOP and PRN_LEFT. The width subtracts the
    // left margin only when it is positive, so a negative one does not widen the content.
    const double left = JobRecord::number(shop, "PRN_LEFT");
    r.margins = {JobRecord::number(shop, "PRN_TOP"), left, 10, DocumentRightMargin};
    const double width = LetterPaper.width() - qMax(0.0, left) - DocumentRightMargin;

    Band& h = r.pageHeader;
    h.height = 56;
    h.text(QStringLiteral("title"), {0, 0, width, 9}, Fixed(QStringLiteral("ใบเสร็จรับเงิน")),
           Font(22, true, Align::Center));
    numberAndDate(h, group.billingKey, width, QStringLiteral("________________________"));
    double y = shopHeading(h, shop, 12, width);
    captioned(h, QStringLiteral("customer.caption"), QStringLiteral("ได้รับเงินจาก"), QStringLiteral("customer.name"), 30, y,
              width, group.custName, Font(14, true));
    captioned(h, QStringLiteral("customer.address.caption"), QStringLiteral("ที่อยู่"), QStringLiteral("customer.address"), 30,
              y + 7, width, receiptAddress, Font(14));
    h.text(QStringLiteral("intro"), {0, y + 14, 120, LineHeight(14)},
           Fixed(QStringLiteral("ตามใบส่งของ / ใบกำกับภาษี  ดังนี้")), Font(14));

    jobLines(r.columnHeader, r.detail, width, QStringLiteral("เลขที่ใบส่งของ/ใบกำกับภาษี"));

    // The 88-unit footer holds the total line, payment ticks at 11 and 19, the branch, date and
    // amount lines at 33, signature boxes from 37 to 71 and the remark from 74 to 86.
    Band& f = totalFooter(r, 88, units, width);
    // Payment boxes ticked or filled in by hand.
    const double py = 11;
    // Each tick box is 4 square, 1 unit below its caption's top, with the caption 6 units to its
    // right.
    const auto tick = [&f](const QString& role, double x, double top, const QString& caption, double w) {
        f.rect(role + QStringLiteral(".box"), {x, top + 1, 4, 4});
        f.text(role, {x + 6, top, w, LineHeight(14)}, Fixed(caption), Font(14));
    };
    tick(QStringLiteral("pay.cash"), 0, py, QStringLiteral("เงินสด"), 25);
    tick(QStringLiteral("pay.card"), 35, py, QStringLiteral("บัตรเครดิต"), 30);
    tick(QStringLiteral("pay.cheque"), 0, py + 8, QStringLiteral("เช็ค / ดราฟท์     เลขที่"), 45);
    f.line(QStringLiteral("pay.cheque.line"), 52, py + 14, 100, py + 14);
    f.text(QStringLiteral("pay.bank"), {102, py + 8, 15, LineHeight(14)}, Fixed(QStringLiteral("ธนาคาร")), Font(14));
    f.line(QStringLiteral("pay.bank.line"), 118, py + 14, width, py + 14);
    f.text(QStringLiteral("pay.branch"), {0, py + 16, 12, LineHeight(14)}, Fixed(QStringLiteral("สาขา")), Font(14));
    f.line(QStringLiteral("pay.branch.line"), 12, py + 22, 70, py + 22);
    f.text(QStringLiteral("pay.date"), {72, py + 16, 16, LineHeight(14)}, Fixed(QStringLiteral("ลงวันที่")), Font(14));
    f.line(QStringLiteral("pay.date.line"), 88, py + 22, 128, py + 22);
    f.text(QStringLiteral("pay.amount"), {130, py + 16, 20, LineHeight(14)}, Fixed(QStringLiteral("จำนวนเงิน")),
           Font(14));
    f.line(QStringLiteral("pay.amount.line"), 150, py + 22, width - 12, py + 22);
    f.text(QStringLiteral("pay.amount.baht"), {width - 10, py + 16, 10, LineHeight(14)}, Fixed(QStringLiteral("บาท")),
           Font(14));
    signatureBox(f, QStringLiteral("signature.cashier"), {10, 37, 80, 34}, QStringLiteral("ผู้รับเงิน"));
    signatureBox(f, QStringLiteral("signature.manager"), {width - 90, 37, 80, 34}, QStringLiteral("ผู้จัดการ"));
    // Between the signature boxes, from under the payment lines, its lines
    // under it, above the remark.
    const qint64 due = groupSatang(lists.group);
    // The signature boxes end at x 90 and start at width - 90, so the gap between them is width -
    // 180. The 20-unit QR is centred in it: for a width of 220, the gap is 40 and the QR sits at x
    // 100.
    const double gap = width - 180;
    PaymentQr(f, PaymentQrPayload(shop, QrDocument::Receipt, due), due,
              {{90 + (gap - 20) / 2, py + 23, 20, 20}, {90, py + 43.3}, gap, Align::Center});
    f.memo(QStringLiteral("remark"), {0, 74, width, 12},
           Fixed(QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ "
                                "ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว")),
           Font(12));
    return Build(r, jobRows(lists.group));
}

Document BillingReport(const BillingLists& lists)
{
    // With no current row the key is empty; buildBilling never builds a report without one.
    const QString key = lists.currentRow() ? lists.currentRow()->billingKey : QString();
    Report r;
    r.documentTitle = QStringLiteral("รายงานการ วางบิล");
    r.margins = {10, 10, 10, 10};
    const double width = LetterPaper.width() - 20;

    r.pageHeader.height = 20;
    r.pageHeader
        .text(QStringLiteral("title"), {0, 0, width, 9}, Fixed(QStringLiteral("รายงานการ วางบิล")),
              Font(20, true, Align::Center))
        .text(QStringLiteral("month"), {0, 10, width, LineHeight(14)}, Fixed(collection::BillingMonthCaption(key)),
              Font(14, false, Align::Center))
        .line(QStringLiteral("rule.head"), 0, 18, width, 18, 0.4);

    // Four columns: number, billing key, customer and amount, with the amount right-aligned to the
    // page width.
    const double x[] = {0, 15, 55, 160, width};
    const QStringList captions = {QStringLiteral("ที่"), QStringLiteral("เลขใบวางบิล"), QStringLiteral("ชื่อลูกค้า"),
                                  QStringLiteral("จำนวนเงิน")};
    r.columnHeader.height = 9;
    for (int i = 0; i < 4; ++i)
        r.columnHeader.text(QStringLiteral("heading.%1").arg(i), {x[i], 1, x[i + 1] - x[i], 7}, Fixed(captions.at(i)),
                            Font(14, true, i == 3 ? Align::Right : Align::Left));
    r.columnHeader.line(QStringLiteral("rule.heading"), 0, 8.5, width, 8.5);

    r.detail.height = 7;
    r.detail.text(QStringLiteral("line.no"), {x[0], 0, x[1] - x[0], 7}, RowNumber(), Font(14))
        .text(QStringLiteral("line.key"), {x[1], 0, x[2] - x[1], 7}, Field(QStringLiteral("PBILL")), Font(14))
        .text(QStringLiteral("line.customer"), {x[2], 0, x[3] - x[2] - 2, 7}, Field(QStringLiteral("CUST_NAME")),
              [] {
                  // Long customer names shrink to fit their column instead of overflowing into the
                  // amount.
                  TextStyle s = Font(14);
                  s.shrinkToFit = true;
                  return s;
              }())
        .text(QStringLiteral("line.amount"), {x[3], 0, x[4] - x[3], 7},
              Number(QStringLiteral("TOTAL"), QStringLiteral("###,###,###.00")), Font(14, false, Align::Right));

    r.summary.height = 10;
    // The summary totals every listed group, not only the current one.
    r.summary.line(QStringLiteral("rule.total"), 0, 0.5, width, 0.5)
        .text(QStringLiteral("total.caption"), {x[2], 2, x[3] - x[2] - 2, 7}, Fixed(QStringLiteral("รวมเป็นเงิน")),
              Font(14, true, Align::Right))
        .text(QStringLiteral("total"), {x[3], 2, x[4] - x[3], 7},
              Fixed(money::FormatUnits(collection::TotalUnits(lists.listed), MoneyMask)), Font(14, true, Align::Right));

    r.pageFooter.height = 8;
    // The page number is right-aligned in the last 15 units of the footer.
    r.pageFooter.text(QStringLiteral("page.caption"), {width - 25, 1, 10, 6}, Fixed(QStringLiteral("หน้า")), Font(12))
        .text(QStringLiteral("page.no"), {width - 15, 1, 15, 6}, PageNumber(), Font(12));
    return Build(r, jobRows(lists.listed));
}

Definition BillingNoteDefinition()
{
    Definition d;
    d.name = QStringLiteral("billing-note");
    d.caption = QStringLiteral("ใบวางบิล");
    d.key = {};
    d.options = groupOptions();
    // The lambda captures nothing; the Kind is fixed per definition.
    d.build = [](const db::Connection& c, const Request& r) { return buildBilling(c, r, Kind::Note); };
    return d;
}

Definition ReceiptDefinition()
{
    // Copying the note's definition gives the receipt the same options; only its name, caption and
    // build change.
    Definition d = BillingNoteDefinition();
    d.name = QStringLiteral("receipt");
    d.caption = QStringLiteral("ใบเสร็จรับเงิน");
    d.build = [](const db::Connection& c, const Request& r) { return buildBilling(c, r, Kind::Receipt); };
    return d;
}

Definition BillingReportDefinition()
{
    Definition d;
    d.name = QStringLiteral("billing-report");
    d.caption = QStringLiteral("รายงานการ วางบิล");
    d.key = {};
    // Unlike the note's, --group is optional here, and --type is added.
    d.options = {{QStringLiteral("--from"), QStringLiteral("DATE"), true, QStringLiteral("ระบุวันครบชำระเริ่มด้วย --from")},
                 {QStringLiteral("--to"), QStringLiteral("DATE"), true, QStringLiteral("ระบุวันครบชำระถึงด้วย --to")},
                 {QStringLiteral("--type"), QStringLiteral("1|2"), true, QStringLiteral("ระบุประเภทด้วย --type")},
                 {QStringLiteral("--state"), QStringLiteral("0|1|2"), true, QStringLiteral("ระบุสถานะเงินด้วย --state")},
                 {QStringLiteral("--group"), QStringLiteral("G"), false, {}}};
    d.build = [](const db::Connection& c, const Request& r) { return buildBilling(c, r, Kind::Report); };
    return d;
}

} // namespace documents
