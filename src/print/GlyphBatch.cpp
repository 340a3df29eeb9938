#include "print/GlyphBatch.h"

#include <QPainter>

namespace print {

bool GlyphBatch::add(const QGlyphRun& run, const QPointF& offset)
{
    if (run.underline() || run.overline() || run.strikeOut() || run.isRightToLeft())
        return false;
    const QRawFont font = run.rawFont();
    Pending* target = nullptr;
    for (Pending& p : pending)
        if (p.font == font) {
            target = &p;
            break;
        }
    if (!target) {
        pending.append(Pending{font, {}, {}});
        target = &pending.last();
    }
    target->glyphs.append(run.glyphIndexes());
    for (const QPointF& position : run.positions())
        target->positions.append(position + offset);
    return true;
}

void GlyphBatch::paint(QPainter& painter)
{
    for (const Pending& p : pending) {
        QGlyphRun run;
        run.setRawFont(p.font);
        run.setGlyphIndexes(p.glyphs);
        run.setPositions(p.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    pending.clear();
}

} // namespace print
