/*
 * Draws the trade-document form from a TradeFormDeclaration. The heading function builds the page
 * header, the lines function builds the detail band and the footer function builds the page
 * footer. TradeForm then puts them on Letter paper with the declared margins and builds the
 * document with the declared rows. Every text goes through one helper that skips empty strings, so
 * a declaration leaves out a caption simply by giving it empty. Frames, rules and boxes are drawn
 * only when the declaration's frames flag is set.
 */
#include "documents/TradeForm.h"
#include "documents/PaymentQr.h"
#include "documents/Sheet.h"

using namespace print;

namespace documents {

namespace {

// The form stands 10 mm in from the left margin and is 195 mm wide.
constexpr double Left = 10;
constexpr double Width = 195;

// Columns: left edge and width, and how each is aligned.
constexpr double ColumnX[] = {0.5, 25.5, 96, 111.5, 127, 152.5, 165};
// Each column ends just before the next starts. The amount column runs to 165 + 29 = 194, a
// millimetre inside the 195 mm frame.
constexpr double ColumnW[] = {24, 70, 15, 15, 25, 12, 29};
constexpr Align ColumnAlign[] = {Align::Center, Align::Left, Align::Center, Align::Center,
                                 Align::Right,  Align::Center, Align::Right};
// The four column arrays are indexed together, 0 to 6, by every loop over the columns.
constexpr const char* ColumnRole[] = {"code", "name", "qty", "unit", "price", "discount", "amount"};

// A line's height by the extra lines it carries under the description.
constexpr double LineHeights[] = {6.6, 13.5, 18.3};

QString role(const char* prefix, const char* name) { return QLatin1String(prefix) + QLatin1String(name); }

// Fixed texts: printed when given, captions and data alike (the declaration
// leaves out what a mode does not print).
void text(Band& band, const QString& role, double x, double y, double w, const QString& value, const TextStyle& style)
{
    if (value.isEmpty())
        return;
    TextStyle s = style;
    s.shrinkToFit = true;
    // The x position is measured from the form's left edge, and the box height follows the font
    // size through LineHeight.
    band.text(role, {Left + x, y, w, LineHeight(s.pointSize)}, Fixed(value), s);
}

void heading(const TradeFormDeclaration& f, Band& h)
{
    h.height = 91;
    if (!f.logo.isEmpty())
        h.picture(QStringLiteral("logo"), {Left, 2, 20, 20}, Fixed(f.logo));
    // Beside a barcode the title keeps to the middle of the page.
    const bool barcode = !f.barcode.isEmpty();
    // With a barcode, the title box is 87 mm wide from x 54 and ends at 141, where the 54 mm
    // barcode starts. The barcode therefore reaches the 195 mm right edge.
    text(h, QStringLiteral("title"), barcode ? 54 : 0, 2, barcode ? 87 : Width, f.title, Font(20, true, Align::Center));
    text(h, QStringLiteral("subtitle"), 0, 11, Width, f.subtitle, Font(14, false, Align::Center));
    if (barcode)
        h.barcode(QStringLiteral("barcode"), {Left + 141, 2, 54, 9}, Fixed(f.barcode));
    // nameLeft moves the whole shop block right of a logo. Its width shrinks by the same amount,
    // so the block still ends at the form's right edge.
    const double w = Width - f.nameLeft;
    text(h, QStringLiteral("shop.name"), f.nameLeft, 14, w, f.shopName, Font(18, true));
    text(h, QStringLiteral("shop.address"), f.nameLeft, 22.5, w, f.shopAddress, Font(12));
    text(h, QStringLiteral("shop.contact"), f.nameLeft, 28, w, f.shopContact, Font(12));
    text(h, QStringLiteral("shop.taxid"), f.nameLeft, 33.5, w, f.taxIdLine, Font(12));

    if (f.frames) {
        h.rect(QStringLiteral("party.frame"), {Left, 40, Width, 38});
        h.line(QStringLiteral("party.divider"), Left + 128, 40, Left + 128, 78);
    }
    // Party and term rows are 7 mm apart from y 41.5. The fifth row is at 69.5, inside the 38 mm
    // frame that ends at 78. Each list draws only as many rows as it holds.
    for (int i = 0; i < f.party.size(); ++i) {
        const TradeField& p = f.party[i];
        const double y = 41.5 + 7 * i;
        text(h, p.role + QStringLiteral(".caption"), 2, y, 24, p.caption, Font(14, true));
        text(h, p.role, 27, y, 100, p.value, Font(p.pointSize));
    }
    for (int i = 0; i < f.terms.size(); ++i) {
        const TradeField& t = f.terms[i];
        const double y = 41.5 + 7 * i;
        text(h, t.role + QStringLiteral(".caption"), 130, y, 30, t.caption, Font(14, true));
        text(h, t.role, 161, y, 33, t.value, Font(t.pointSize));
    }

    if (f.frames)
        h.rect(QStringLiteral("columns.frame"), {Left, 81, Width, 9});
    for (int i = 0; i < 7; ++i)
        text(h, role("heading.", ColumnRole[i]), ColumnX[i], 82.5, ColumnW[i], f.columnCaptions[i],
             Font(14, true, ColumnAlign[i]));
}

void lines(const TradeFormDeclaration& f, Band& d)
{
    // The list is copied into the height callback, which runs for each row after this function has
    // returned.
    const QStringList extras = f.extraLineFields;
    if (extras.isEmpty())
        d.height = LineHeights[0];
    else
        d.heightFor = [extras](const Context& ctx) {
            // A row's height follows the last of the first two extra fields that holds non-blank
            // text, not how many are filled. With the first blank and the second filled, shown is
            // 2 and the row takes 18.3 mm.
            int shown = 0;
            for (int i = 0; i < extras.size() && i < 2; ++i)
                if (!ctx.field(extras[i]).trimmed().isEmpty())
                    shown = i + 1;
            return LineHeights[shown];
        };
    for (int i = 0; i < 7; ++i) {
        TextStyle s = Font(14, false, ColumnAlign[i]);
        s.shrinkToFit = true;
        // Each of the seven cells takes its declared value, evaluated per row, and sits 0.3 mm
        // into the band.
        d.text(role("line.", ColumnRole[i]), {Left + ColumnX[i], 0.3, ColumnW[i], LineHeight(14)}, f.columns[i], s);
    }
    // At most two extra lines are printed under the description column, at y 6.2 and 12.0. A third
    // field is neither printed nor counted in the height.
    for (int i = 0; i < extras.size() && i < 2; ++i) {
        TextStyle s = Font(12);
        s.shrinkToFit = true;
        d.text(QStringLiteral("line.extra%1").arg(i + 1), {Left + ColumnX[1], 6.2 + 5.8 * i, ColumnW[1], LineHeight(12)},
               Field(extras[i]), s);
    }
}

void footer(const TradeFormDeclaration& f, Band& b)
{
    b.height = 82;
    text(b, QStringLiteral("appointment"), 0, 0.5, Width, f.appointment, Font(14));
    if (f.frames) {
        b.rect(QStringLiteral("totals.frame"), {Left, 7, Width, 42});
        b.line(QStringLiteral("totals.divider"), Left + 110, 7, Left + 110, 49);
    }
    text(b, QStringLiteral("words"), 2, 8.5, 107, f.words, Font(14, true));
    text(b, QStringLiteral("remark"), 2, 15, 107, f.remark, Font(14));
    for (int i = 0; i < f.paymentLines.size(); ++i)
        text(b, QStringLiteral("payment.line"), 2, 15 + 6 * i, 107, f.paymentLines[i], Font(12));
    // Right of the short payment lines, above the long last one.
    PaymentQr(b, f.paymentQr, f.paymentSatang, {{Left + 33, 15.5, 22, 22}, {Left + 55, 20.8}, 53});

    for (int i = 0; i < f.totals.size(); ++i) {
        const TradeTotal& t = f.totals[i];
        // The last total is the grand total. It is set lower, at y 41.5, under a rule at 40, and
        // printed in bold. The others stack from 8.5 in 7 mm steps. A single total is therefore
        // treated as the grand total.
        const bool grand = i == f.totals.size() - 1;
        const double y = grand ? 41.5 : 8.5 + 7 * i;
        if (grand && f.frames)
            b.line(QStringLiteral("total.rule"), Left + 110, 40, Left + Width, 40);
        text(b, t.role + QStringLiteral(".caption"), 111, y, 39, t.caption, Font(14, true, Align::Right));
        text(b, t.role + QStringLiteral(".aside"), 151, y, 11, t.aside, Font(14, false, Align::Right));
        text(b, t.role + QStringLiteral(".percent"), 162, y, 4, t.percent, Font(14));
        text(b, t.role, 166, y, 28, t.amount, Font(14, grand, Align::Right));
    }

    for (int i = 0; i < 4; ++i) {
        const TradeSignature& s = f.signatures[i];
        if (s.caption.isEmpty())
            continue;
        // Signature slots are 49.5 mm apart and 46.5 mm wide, so the fourth ends at 148.5 + 46.5 =
        // 195. A slot with an empty caption leaves a gap rather than moving the others.
        const double x = 49.5 * i;
        if (s.box)
            b.rect(QStringLiteral("signature.box"), {Left + x, 52, 46.5, 20});
        text(b, QStringLiteral("signature.caption"), x, 73, 46.5, s.caption, Font(14, true, Align::Center));
    }
}

} // namespace

std::array<QString, 7> TradeColumnCaptions()
{
    return {QStringLiteral("รหัสสินค้า"), QStringLiteral("รายการ"),     QStringLiteral("จำนวน"),     QStringLiteral("หน่วย"),
            QStringLiteral("ราคา/หน่วย"), QStringLiteral("ลด%"), QStringLiteral("จำนวนเงิน")};
}

Document TradeForm(const TradeFormDeclaration& f)
{
    Report r;
    r.documentTitle = f.documentTitle;
    r.paper = LetterPaper;
    r.margins = f.margins;
    heading(f, r.pageHeader);
    lines(f, r.detail);
    footer(f, r.pageFooter);
    return Build(r, f.rows);
}

} // namespace documents
