#include "print/GlyphBatch.h"

#include <QPainter>
#include <cmath>

namespace print {

void GlyphBatch::add(const QGlyphRun& run, const QPointF& offset)
{
    const QRawFont font = run.rawFont();
    Pending* target = nullptr;
    for (Pending& p : m_pending)
        if (p.font == font) {
            target = &p;
            break;
        }
    if (!target) {
        m_pending.append(Pending{font, {}, {}});
        target = &m_pending.last();
    }
    target->glyphs.append(run.glyphIndexes());
    // Glyphs are placed to the hundredth of a millimetre (the painter's
    // unit), far below what paper or screen shows: a PDF then writes each
    // glyph's step as a short whole number.
    for (const QPointF& position : run.positions()) {
        const QPointF placed = position + offset;
        target->positions.append(QPointF(std::round(placed.x()), std::round(placed.y())));
    }
}

void GlyphBatch::paint(QPainter& painter)
{
    for (const Pending& p : m_pending) {
        QGlyphRun run;
        run.setRawFont(p.font);
        run.setGlyphIndexes(p.glyphs);
        run.setPositions(p.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    m_pending.clear();
}

} // namespace print
