/*
 * Builds the printed layout of a parts period report for one source and form. columnsOf picks the
 * columns and their widths, and PartsFormLayout lays them across the page header, column header,
 * detail band, per-document group footer, totals band and page footer. Rows are grouped by DOC_NO,
 * and each numeric column becomes a summed field whose per-document total sits in the group
 * footer. The totals band does not sum rows itself: it prints the figures already held in the
 * context's sums, so those must be complete before layout.
 */
#include "reports/PartsPeriodLayout.h"
#include "common/Clock.h"
#include "common/Money.h"
#include "common/ThaiDate.h"
#include "reports/JobListLayout.h"

using namespace print;

namespace reports {

namespace {

// Format used for every printed figure, both per-line numbers and the group and totals figures.
const QString Mask = QStringLiteral("##,###,##0.00");
// Height of one detail line; the group footer adds 1 to it, and the totals band stacks one per
// figure.
constexpr double LineHeight = 6.5;

struct FormColumn {
    QString role;
    QString heading;
    QString field;
    bool number;     // right-aligned, masked, summed per document
    // Width in millimetres. Columns sit edge to edge in list order, so each left edge is the sum
    // of the widths before it.
    double width;
};

// Widths sum to 195.9 in portrait and 259.4 in landscape, which is the US Letter width and height
// less the two 10 mm margins, so the columns fill the printable width exactly. Landscape widens
// the columns and inserts the party column at index 2, after the date.
QList<FormColumn> columnsOf(PartsSource source, bool landscape)
{
    const bool intake = source == PartsSource::Intake;
    QList<FormColumn> c = {
        {QStringLiteral("doc.no"), QStringLiteral("เลขใบสำคัญ"), QStringLiteral("DOC_NO"), false, landscape ? 26.0 : 25.0},
        {QStringLiteral("doc.date"), QStringLiteral("วันที่"), QStringLiteral("DOC_DATE"), false, landscape ? 20.0 : 19.0},
        {QStringLiteral("item"), QStringLiteral("รายการ"), QStringLiteral("ITEM_NAME"), false, landscape ? 76.4 : 44.9},
        {QStringLiteral("qty"), QStringLiteral("จำนวน"), QStringLiteral("QTY"), true, landscape ? 16.0 : 14.0},
        {QStringLiteral("amount"), QStringLiteral("เป็นเงิน"), QStringLiteral("AMOUNT"), true, landscape ? 24.0 : 21.0},
        {QStringLiteral("disc"), QStringLiteral("ลด %"), QStringLiteral("DISC"), true, landscape ? 13.0 : 12.0},
        {QStringLiteral("line.total"), QStringLiteral("รวม"), QStringLiteral("LINE_TOTAL"), true, landscape ? 23.0 : 21.0},
        {QStringLiteral("tax"), QStringLiteral("ภาษี"), QStringLiteral("TAX"), true, landscape ? 20.0 : 19.0},
        {QStringLiteral("net"), QStringLiteral("รวมสุทธิ"), QStringLiteral("NET"), true, landscape ? 23.0 : 20.0},
    };
    if (landscape)
        c.insert(2, {QStringLiteral("party"), intake ? QStringLiteral("ผู้ขาย") : QStringLiteral("ลูกค้า"),
                     QStringLiteral("PARTY"), false, 18.0});
    return c;
}

} // namespace

Report PartsFormLayout(PartsSource source, PartsForm form, const PrintContext& p)
{
    const bool landscape = form == PartsForm::Detail2 || form == PartsForm::Summary2;
    const bool summary = form == PartsForm::Summary1 || form == PartsForm::Summary2;
    const QString title = source == PartsSource::Intake ? QStringLiteral("รายการซื้อ-นำเข้า")
                                                        : QStringLiteral("รายการใช้งานอะไหล่");
    Report r;
    r.documentTitle = title;
    // Landscape swaps the Letter sides; width is then the printable width between the margins.
    r.paper = landscape ? QSizeF(LetterPaper.height(), LetterPaper.width()) : LetterPaper;
    r.margins = {10, 10, 10, 10};
    const double width = r.paper.width() - 20;

    TextStyle heading = ListStyle(Align::Center, 18, true);
    heading.underline = true;
    const QDateTime now = Now();
    r.pageHeader.height = 10;
    r.pageHeader.text("title", {50, 0, width - 100, 9}, Fixed(title), heading)
        .text("print.date", {width - 50, 1, 50, 6},
              Fixed(ThaiDateText(now.date()) + QStringLiteral(" ") + now.time().toString(QStringLiteral("HH:mm"))),
              ListStyle(Align::Right));

    const QList<FormColumn> columns = columnsOf(source, landscape);
    r.columnHeader.height = 8;
    r.columnHeader.line("heading.top", 0, 0.5, width, 0.5).line("heading.bottom", 0, 7.5, width, 7.5);
    // The summary form keeps the detail band but gives it zero height and no items, so only the
    // per-document footers print.
    r.detail.height = summary ? 0 : LineHeight;
    r.groupFooter.height = LineHeight + 1;
    // Grouping by document number relies on the statement ordering rows by document, so that each
    // document's lines arrive together.
    r.groupKey = [](const Row& row) { return row.value(QStringLiteral("DOC_NO")).toString(); };
    double x = 0;
    double numbersStart = 0;
    QHash<QString, double> left; // each column's left edge by field
    for (const FormColumn& c : columns) {
        left.insert(c.field, x);
        const QRectF box{x + 1, 0.3, c.width - 2, 6};
        // In the summary form these three headings are left out because the footer prints its own
        // number and date captions over those columns.
        const bool leftOut = summary && (c.field == QLatin1String("DOC_NO") || c.field == QLatin1String("DOC_DATE")
                                         || c.field == QLatin1String("ITEM_NAME"));
        if (!leftOut)
            r.columnHeader.text(c.role + QStringLiteral(".heading"), {x + 1, 1, c.width - 2, 6}, Fixed(c.heading),
                                ListStyle(Align::Center, 13, true));
        if (!summary)
            r.detail.text(c.role, box, c.number ? Number(c.field, Mask) : Field(c.field),
                          ListStyle(c.number ? Align::Right : Align::Left));
        else if (c.field == QLatin1String("PARTY"))
            r.groupFooter.text(QStringLiteral("doc.party"), box, Field(c.field), ListStyle());
        if (c.number) {
            // Records the left edge of the first numeric column (QTY); x is never 0 there because
            // text columns come first.
            if (numbersStart == 0)
                numbersStart = x;
            // Every numeric column is summed per document, DISC included, even where its footer
            // figure is left blank.
            r.sumFields << c.field;
            // The summary's per-document line leaves the amount and the discount blank.
            const bool blank = c.field == QLatin1String("DISC")
                || (summary && c.field == QLatin1String("AMOUNT"));
            if (!blank)
                r.groupFooter.text(QStringLiteral("doc.") + c.role, box, GroupSum(c.field, Mask),
                                   ListStyle(Align::Right, 13, !summary));
        }
        x += c.width;
    }
    if (summary) {
        // The number across the number and date columns, the date where the
        // item stands in the detail form.
        const double itemX = left.value(QStringLiteral("ITEM_NAME"));
        const double partyWidth = landscape ? itemX - left.value(QStringLiteral("PARTY")) : 0;
        r.groupFooter.text("doc.no.caption", {1, 0.3, 21, 6}, Fixed(QStringLiteral("เลขใบสำคัญ")), ListStyle())
            .text("doc.no", {22, 0.3, itemX - partyWidth - 23, 6}, Field(QStringLiteral("DOC_NO")), ListStyle())
            .text("doc.date.caption", {itemX + 1, 0.3, 11, 6}, Fixed(QStringLiteral("วันที่")), ListStyle())
            .text("doc.date", {itemX + 12, 0.3, 24, 6}, Field(QStringLiteral("DOC_DATE")), ListStyle());
    } else {
        // The detail form's total line rules across the numeric columns only, and its caption is
        // right-aligned to end 1 before them.
        r.groupFooter.line("doc.line", numbersStart, 0.1, width, 0.1)
            .text("doc.caption", {numbersStart - 21, 0.3, 20, 6}, Fixed(QStringLiteral("รวม ")),
                  ListStyle(Align::Right, 13, true));
    }

    // The totals bar's figures: the discount pair or the tax pair.
    const bool vat = VatChosen(p.criteria);
    const QList<std::pair<QString, QString>> figures = {
        {QStringLiteral("BEFORE_TAX"), QStringLiteral("รวม")},
        vat ? std::pair{QStringLiteral("TAX"), QStringLiteral("ภาษี")}
            : std::pair{QStringLiteral("DOC_DISCOUNT"), QStringLiteral("ส่วนลดรวม")},
        vat ? std::pair{QStringLiteral("NET_AFTER_DISCOUNT"), QStringLiteral("รวมสุทธิ")}
            : std::pair{QStringLiteral("AFTER_DISCOUNT"), QStringLiteral("หลังหักส่วนลดรวม")}};
    // Three figures give 3 + 6.5 × 3 = 22.5. Rows start at y 2, just under the rule at 1, and step
    // by LineHeight to 8.5 and 15.
    r.summary.height = 3 + LineHeight * figures.size();
    r.summary.line("summary.line", 0, 1, width, 1);
    double y = 2;
    for (const auto& [field, caption] : figures) {
        const QString role = QStringLiteral("summary.") + field.toLower();
        // Each figure is formatted from p.sums by money::FormatUnits, so it shows whatever
        // completed total the report passed in, not a sum of the printed rows.
        r.summary.text(role + QStringLiteral(".caption"), {width - 90, y, 45, 6}, Fixed(caption),
                       ListStyle(Align::Right, 13, true))
            .text(role, {width - 44, y, 43, 6}, Fixed(money::FormatUnits(p.sums.value(field), Mask)),
                  ListStyle(Align::Right, 13, true));
        y += LineHeight;
    }

    r.pageFooter.height = 8;
    r.pageFooter.text("page.caption", {width - 30, 1, 10, 6}, Fixed(QStringLiteral("หน้า")), ListStyle(Align::Right))
        .text("page.no", {width - 19, 1, 19, 6}, PageNumber(), ListStyle());
    return r;
}

} // namespace reports
