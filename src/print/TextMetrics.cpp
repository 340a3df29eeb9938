#include "print/TextMetrics.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <optional>

namespace print {

namespace {

// A style's font, resolved once: its metrics, the span Thai can ink down
// the line, and the advances of texts already measured. Reports print the
// same few styles many thousand times, and a page's texts are measured as
// it is laid out and again as it is painted.
struct FontKey {
    QString family;
    int pixels;
    bool bold, underline;
    bool operator==(const FontKey& o) const
    {
        return pixels == o.pixels && bold == o.bold && underline == o.underline && family == o.family;
    }
};
size_t qHash(const FontKey& k, size_t seed = 0) { return qHashMulti(seed, k.family, k.pixels, k.bold, k.underline); }

struct ResolvedStyle {
    explicit ResolvedStyle(const QFont& f) : font(f), metrics(f) {}
    QFont font;
    QFontMetricsF metrics;
    std::optional<QRectF> span;
    QHash<QString, ShapedText> shaped;
};

// Texts kept shaped per font; beyond this the keep starts again (a long
// report's texts are mostly its own).
constexpr qsizetype ShapedKept = 20000;

using ResolvedStyles = QHash<FontKey, std::shared_ptr<ResolvedStyle>>;
ResolvedStyles*& styles()
{
    static ResolvedStyles* kept = nullptr;
    return kept;
}

// Fonts are let go with the application (the font database goes with it).
void forgetStyles()
{
    delete styles();
    styles() = nullptr;
}

ResolvedStyle& resolved(const TextStyle& style)
{
    if (!styles()) {
        styles() = new ResolvedStyles;
        qAddPostRoutine(forgetStyles);
    }
    const FontKey key{style.family,
                      qMax(1, int(std::lround(style.pointSize * style.shrink * DocumentSizeFactor * 25.4 / 72.0 * UnitsPerMm))),
                      style.bold, style.underline};
    auto found = styles()->constFind(key);
    if (found != styles()->constEnd())
        return **found;
    QFont font(key.family);
    font.setPixelSize(key.pixels);
    font.setBold(key.bold);
    font.setUnderline(key.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return **styles()->insert(key, std::make_shared<ResolvedStyle>(font));
}

// A text is shaped once per font: the glyphs measured for the layout are
// the glyphs painted, and a report's repeated texts (dates, states, names)
// are not shaped again for every row.
const ShapedText& shape(ResolvedStyle& r, const QString& text)
{
    auto found = r.shaped.constFind(text);
    if (found != r.shaped.constEnd())
        return *found;
    if (r.shaped.size() >= ShapedKept)
        r.shaped.clear();
    // A one-line text stays one line: the separators a layout would break
    // at are laid out as blanks (every other character is kept as it is).
    QString oneLine = text;
    oneLine.replace(QChar::LineSeparator, QLatin1Char(' ')).replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    QTextLayout layout(oneLine, r.font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true); // else the glyphs are shaped again for glyphRuns()
    layout.beginLayout();
    QTextLine line = layout.createLine();
    ShapedText shaped;
    if (line.isValid()) {
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        shaped.advance = line.horizontalAdvance();
        shaped.ascent = line.ascent();
        shaped.runs = line.glyphRuns();
    } else {
        layout.endLayout();
    }
    return *r.shaped.insert(text, std::move(shaped));
}

double advance(ResolvedStyle& r, const QString& text) { return shape(r, text).advance; }

} // namespace

QFont ResolvedFont(const TextStyle& style) { return resolved(style).font; }

const ShapedText& Shaped(const QString& text, const TextStyle& style) { return shape(resolved(style), text); }

double TextWidthMm(const QString& text, const TextStyle& style) { return advance(resolved(style), text) / UnitsPerMm; }

double LineHeightMm(const TextStyle& style)
{
    const QFontMetricsF& m = resolved(style).metrics;
    return (m.ascent() + m.descent()) / UnitsPerMm;
}

QStringList WrapLines(const QString& text, double widthMm, const TextStyle& style)
{
    QStringList lines;
    const QFont font = ResolvedFont(style);
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& paragraph : normalised.split(QLatin1Char('\n'))) {
        if (paragraph.trimmed().isEmpty()) {
            lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthMm * UnitsPerMm);
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

double MemoHeightMm(const QString& text, double widthMm, const TextStyle& style)
{
    return qMax<qsizetype>(1, WrapLines(text, widthMm, style).size()) * LineHeightMm(style);
}

QPointF TextBaseline(const Item& item, double* widthMm)
{
    ResolvedStyle& r = resolved(item.style);
    const double width = advance(r, item.text) / UnitsPerMm;
    if (widthMm)
        *widthMm = width;
    double x = item.box.left();
    if (item.style.align == Align::Center)
        x = item.box.center().x() - width / 2;
    else if (item.style.align == Align::Right)
        x = item.box.right() - width;
    // Down, the span any text of the font can ink (the tallest Thai stack of
    // consonant, upper vowel and tone mark, the deepest descender and lower
    // vowel) is centred in the box: the font's ascent leaves far more room
    // above than Thai needs, and boxes are laid out one text line tall.
    // The span is measured once per font.
    if (!r.span)
        r.span = r.metrics.tightBoundingRect(QStringLiteral("\u0E1B\u0E35\u0E48\u0E0E\u0E39\u0E10\u0E0D\u0E24gjÅ|"));
    const double y = item.box.center().y() - (r.span->top() + r.span->bottom()) / 2 / UnitsPerMm;
    return {x, y};
}

QRectF TextInkRect(const Item& item)
{
    const QFontMetricsF m(ResolvedFont(item.style));
    const QRectF ink = m.tightBoundingRect(item.text);
    const QPointF base = TextBaseline(item);
    // Across, the advance counts (side bearings of the last glyph included).
    const double width = m.horizontalAdvance(item.text) / UnitsPerMm;
    return QRectF(base.x(), base.y() + ink.top() / UnitsPerMm, width, ink.height() / UnitsPerMm);
}

bool FitsBox(const Item& item)
{
    if (item.text.isEmpty())
        return true;
    const QRectF ink = TextInkRect(item);
    const double tolerance = 0.05; // mm
    return ink.left() >= item.box.left() - tolerance && ink.right() <= item.box.right() + tolerance
        && ink.top() >= item.box.top() - tolerance && ink.bottom() <= item.box.bottom() + tolerance;
}

QStringList OverflowingTexts(const Document& document)
{
    QStringList found;
    for (int p = 0; p < document.pages.size(); ++p)
        for (const Item& item : document.pages.at(p).items)
            if (item.kind == Item::Kind::Text && !FitsBox(item))
                found.append(QStringLiteral("page %1 %2 \"%3\"").arg(p + 1).arg(item.role, item.text));
    return found;
}

} // namespace print
