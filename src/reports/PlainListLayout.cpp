/*
 * Builds a print::Report for a PlainList on a Letter page with the same margin on every side. The
 * columns are laid left to right by their widths, and the same horizontal places serve the
 * headings, the detail texts and the optional sum. The sum is taken from context.sums by its field
 * and placed under the column named by underRole. A footer closes each page with the page number
 * and the print date.
 */
#include "reports/PlainListLayout.h"
#include "common/Money.h"

using namespace print;

namespace reports {

namespace {
constexpr double TitleHeight = 9, HeadingTop = 11, HeadingHeight = 7, LineHeight = 6.5;
} // namespace

Report PlainListReport(const PlainList& list, const PrintContext& context)
{
    // The usable width between the margins; for example, the default margin of 10 leaves the
    // Letter width less 20.
    const double width = LetterPaper.width() - 2 * list.margin;
    Report r;
    r.documentTitle = list.title.trimmed();
    r.paper = LetterPaper;
    r.margins = {list.margin, list.margin, list.margin, list.margin};

    TextStyle title = ListStyle(Align::Center, 18, true);
    title.underline = list.underlinedTitle;
    // The header is 19 high: the headings run from 11 to 17, the rule sits at 18, and 1 is spare.
    r.pageHeader.height = HeadingTop + HeadingHeight + 1;
    // The title box is inset 30 on each side, which leaves room for the print date at the right.
    r.pageHeader.text("title", {30, 0, width - 60, TitleHeight}, Fixed(list.title), title);
    if (list.printDateInHeader)
        r.pageHeader.text("print.date", {width - 30, 2, 30, 6}, PrintDate(), ListStyle(Align::Right));
    r.pageHeader.line("heading.line", 0, HeadingTop + HeadingHeight, width, HeadingTop + HeadingHeight);

    QHash<QString, QRectF> place; // each column's place across the line
    double x = 0;
    for (const ListColumn& c : list.columns) {
        // Each column's text is inset 1 on each side. For example, widths 40 and 95.9 give text at
        // x 1 width 38, then at x 41 width 93.9.
        place.insert(c.role, {x + 1, 0, c.width - 2, 6});
        r.pageHeader.text(c.role + QStringLiteral(".heading"), {x + 1, HeadingTop, c.width - 2, 6}, Fixed(c.heading),
                          ListStyle(c.align, 13, true));
        r.detail.text(c.role, {x + 1, 0.3, c.width - 2, 6}, c.value, ListStyle(c.align));
        x += c.width;
    }
    r.detail.height = LineHeight;

    if (list.sum) {
        const PlainListSum& s = *list.sum;
        // An underRole that names no column yields an empty rectangle at the left edge.
        QRectF box = place.value(s.underRole);
        box.moveTop(1.5);
        r.summary.height = 9;
        // The caption is right-aligned in a box ending 2 before the sum's box. For a sum box
        // starting at 136.9, the caption spans 104.9 to 134.9. A field missing from context.sums
        // prints as zero.
        r.summary.line("total.line", 0, 0.5, width, 0.5)
            .text("total.caption", {box.left() - 32, 1.5, 30, 6}, Fixed(s.caption), ListStyle(Align::Right, 13, true))
            .text(QStringLiteral("total.") + s.field.toLower(), box,
                  Fixed(money::FormatUnits(context.sums.value(s.field), s.mask)), ListStyle(Align::Right, 13, true));
    }

    r.pageFooter.height = 8;
    r.pageFooter.text("page.caption", {0, 1.5, 10, 6}, Fixed(QStringLiteral("หน้า")), ListStyle())
        .text("page.no", {11, 1.5, 19, 6}, PageNumber(), ListStyle())
        .text("footer.date", {width - 30, 1.5, 30, 6}, PrintDate(), ListStyle(Align::Right));
    return r;
}

} // namespace reports
