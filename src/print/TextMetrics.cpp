#include "print/TextMetrics.h"

#include <QHash>

#include <QFontMetricsF>
#include <QTextLayout>
#include <cmath>

namespace print {

QFont ResolvedFont(const TextStyle& style)
{
    QFont font(style.family);
    font.setPixelSize(qMax(1, int(std::lround(style.pointSize * style.shrink * DocumentSizeFactor * 25.4 / 72.0 * UnitsPerMm))));
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

double TextWidthMm(const QString& text, const TextStyle& style)
{
    return QFontMetricsF(ResolvedFont(style)).horizontalAdvance(text) / UnitsPerMm;
}

double LineHeightMm(const TextStyle& style)
{
    const QFontMetricsF m(ResolvedFont(style));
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
    const QFontMetricsF m(ResolvedFont(item.style));
    const double width = m.horizontalAdvance(item.text) / UnitsPerMm;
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
    // The span is measured once per font: shaping the sample for every item
    // made long reports slow.
    static QHash<QString, QRectF> spans;
    const QString key = ResolvedFont(item.style).key();
    auto found = spans.constFind(key);
    if (found == spans.constEnd())
        found = spans.insert(key, m.tightBoundingRect(QStringLiteral("\u0E1B\u0E35\u0E48\u0E0E\u0E39\u0E10\u0E0D\u0E24gjÅ|")));
    const QRectF span = *found;
    const double y = item.box.center().y() - (span.top() + span.bottom()) / 2 / UnitsPerMm;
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
