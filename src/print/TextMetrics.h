#pragma once
#include "print/Document.h"

#include <QFont>
#include <QGlyphRun>
#include <QPointF>

namespace print {

// Text is measured and painted in units of 1/100 mm with pixel-sized fonts:
// a point size would be converted at the device's resolution before the
// millimetre transform applies (wrong by the scale), and a font of a few
// pixels has rounded metrics.
inline constexpr double UnitsPerMm = 100.0;

// The font of a style in 1/100 mm units (design size times its shrink and
// DocumentSizeFactor).
QFont ResolvedFont(const TextStyle& style);
// A one-line text shaped in a style's font (1/100 mm): its advance, and the
// glyph runs to paint with the line's top at the origin (the baseline at
// `ascent`).
struct ShapedText {
    double advance = 0;
    double ascent = 0;
    QList<QGlyphRun> runs;
};
const ShapedText& Shaped(const QString& text, const TextStyle& style);

double TextWidthMm(const QString& text, const TextStyle& style);
// The height of one line of the style (ascent + descent).
double LineHeightMm(const TextStyle& style);

// Breaks `text` into lines no wider than `widthMm`, at word boundaries (Thai
// words included) and at line breaks in the text. A word wider than the line
// is broken where it must.
QStringList WrapLines(const QString& text, double widthMm, const TextStyle& style);
// The height a memo of `text` needs in a box `widthMm` wide.
double MemoHeightMm(const QString& text, double widthMm, const TextStyle& style);

// Where the renderer puts the baseline of a one-line text item (page mm):
// aligned in its box across, the line centred in it down.
QPointF TextBaseline(const Item& item, double* widthMm = nullptr);
// The inked area of a one-line text item as painted (page mm).
QRectF TextInkRect(const Item& item);
// True when a one-line text item is painted wholly inside its box.
bool FitsBox(const Item& item);
// Every one-line text of a document that does not fit its box, as
// "page N role "text"" (empty when all fit). Layout tests check this.
QStringList OverflowingTexts(const Document& document);

} // namespace print
