/*
 * Builds the printed job list most job reports share. JobListReport turns a JobList into a
 * print::Report by laying its columns left to right, so each column's heading, detail item and any
 * footer sum share one horizontal place. The small helpers make the printed columns most lists use
 * and the grid columns of the on-screen reports. DeclareJobList stores a list-making function in a
 * ReportSpec, and the layout is only built at print time from the PrintContext's category and
 * sums.
 */
#include "reports/JobListLayout.h"
#include "common/Money.h"

using namespace print;

namespace reports {

namespace {
// The printable width in millimetres: the 215.9 mm Letter width less the two 10 mm margins that
// JobListReport sets, so 195.9.
constexpr double PageWidth = 215.9 - 20;
// Vertical measures in millimetres. The heading frame starts 13 down and is 8 tall, so the page
// header is 13 + 8 + 1 = 22; each job line is 6.5.
constexpr double HeadingTop = 13, HeadingHeight = 8, LineHeight = 6.5;
} // namespace

TextStyle ListStyle(Align align, double size, bool bold)
{
    TextStyle s;
    s.pointSize = size;
    s.align = align;
    s.bold = bold;
    s.shrinkToFit = true;
    return s;
}

ReportColumn GridColumn(const char* caption, const char* field, int width, const QString& mask)
{
    // A column with a mask holds a number and stands right; one with no mask stands left. The
    // caption is read as UTF-8 and the field name as Latin-1.
    return {QString::fromUtf8(caption), QString::fromLatin1(field), width, mask,
            mask.isEmpty() ? Qt::AlignLeft : Qt::AlignRight};
}

ListColumn Printed(const char* role, const QString& heading, double width, Value value, Align align)
{
    return {QString::fromLatin1(role), heading, width, std::move(value), align};
}

ReportColumn StateGridColumn()
{
    ReportColumn c = GridColumn("สถานะ", "PROCESS", 60);
    c.align = Qt::AlignCenter;
    return c;
}

ListColumn JobNoColumn(double width)
{
    return Printed("job.no", QStringLiteral("เลขที่"), width, Field(QStringLiteral("SERV_NO")));
}

ListColumn DateColumn(const char* role, const char* field, const QString& heading, double width)
{
    return Printed(role, heading, width, Field(QString::fromLatin1(field)), Align::Center);
}

ListColumn ItemColumn(const QString& category, double width)
{
    return Printed("item", ItemHeading(category), width, Field(QStringLiteral("ITEM_PRINTED")));
}

ListColumn AmountColumn(double width)
{
    return Printed("amount", QStringLiteral("จำนวนเงิน"), width, Number(QStringLiteral("TOTAL"), MoneyMask), Align::Right);
}

ListColumn StateColumn(double width)
{
    return Printed("state", QStringLiteral("สถานะ"), width, Field(QStringLiteral("PROCESS")), Align::Center);
}

void DeclareJobList(ReportSpec& spec, const QString& documentName, const QString& documentCaption,
                    std::function<JobList(const PrintContext&)> list)
{
    spec.documentName = documentName;
    spec.documentCaption = documentCaption;
    // The list function is moved into the layout and only called when printing, so it sees the
    // context's category at that time.
    spec.layout = [list = std::move(list)](const PrintContext& p) { return JobListReport(list(p), p); };
}

QString ItemHeading(const QString& category)
{
    if (category == QLatin1String("0"))
        return QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / เลขทะเบียน");
    if (category == QLatin1String("1"))
        return QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / สถานที่");
    return QStringLiteral("ประเภท /  ยี่ห้อ / รุ่น / หมายเลข");
}

Report JobListReport(const JobList& list, const PrintContext& context)
{
    Report r;
    r.documentTitle = list.title.trimmed();
    r.paper = LetterPaper;
    r.margins = {10, 10, 10, 10};

    r.pageHeader.height = HeadingTop + HeadingHeight + 1;
    r.pageHeader.text("title", {40, 1, PageWidth - 80, 9}, Fixed(list.title), ListStyle(Align::Center, 18, true))
        .text("page.caption", {PageWidth - 30, 3, 10, 6}, Fixed(QStringLiteral("หน้า")), ListStyle(Align::Right))
        .text("page.no", {PageWidth - 19, 3, 19, 6}, PageNumber(), ListStyle())
        .rect("heading.frame", {0, HeadingTop, PageWidth, HeadingHeight});

    QHash<QString, QRectF> place; // each column's place across the line
    double x = 0;
    for (const ListColumn& c : list.columns) {
        // Each column's box is inset 1 mm on either side. With widths 29 and 24, the first box
        // spans 1 to 29 mm and the second 30 to 53 mm.
        place.insert(c.role, {x + 1, 0, c.width - 2, LineHeight});
        r.pageHeader.text(c.role + QStringLiteral(".heading"), {x + 1, HeadingTop + 1, c.width - 2, 6}, Fixed(c.heading),
                          ListStyle(Align::Center, 13, true));
        // The detail item and the heading use the same x and width, so a column's text always sits
        // under its own heading.
        r.detail.text(c.role, {x + 1, 0.3, c.width - 2, 6}, c.value, ListStyle(c.align));
        x += c.width;
    }
    r.detail.height = LineHeight;

    // The footer is 10 mm with only the frame, and 17 mm when the legend's 6 mm line sits below it
    // at 10 mm.
    r.pageFooter.height = list.legend ? 17 : 10;
    r.pageFooter.rect("footer.frame", {0, 1, PageWidth, 8})
        .text("total.caption", {2, 2, 30, 6}, Fixed(QStringLiteral("รวมเงิน")), ListStyle(Align::Left, 13, true));
    for (const ListFooterSum& s : list.footer) {
        // The sum reuses its column's detail box, raised to the frame's row at 2 mm, so the figure
        // lines up under that column.
        QRectF box = place.value(s.underRole);
        box.moveTop(2);
        r.pageFooter.text(QStringLiteral("total.") + s.field.toLower(), box,
                          Fixed(money::FormatUnits(context.sums.value(s.field), s.mask)), ListStyle(Align::Right, 13, true));
    }
    if (list.legend)
        r.pageFooter.text("legend", {0, 10, PageWidth, 6}, Fixed(StateLegend), ListStyle());
    return r;
}

} // namespace reports
