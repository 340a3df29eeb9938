#pragma once
#include <QGlyphRun>
#include <QList>
#include <QPointF>

class QPainter;

namespace print {

// The texts of a page gathered per font into one glyph run each. A PDF page
// then carries one text object per font instead of one per text, with its
// font, colour and transform written once for the page.
// Runs are gathered without decorations: the caller paints underlined text
// itself.
class GlyphBatch {
public:
    void add(const QGlyphRun& run, const QPointF& offset);
    // Paints what was gathered with the painter's pen, and starts again.
    void paint(QPainter& painter);
    bool isEmpty() const { return m_pending.isEmpty(); }

private:
    struct Pending {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    QList<Pending> m_pending; // a page has few fonts: found by a walk
};

} // namespace print
