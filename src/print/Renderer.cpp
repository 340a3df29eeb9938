#include "print/Renderer.h"
#include "print/GlyphBatch.h"
#include "print/TextMetrics.h"
#include "common/ProgramIdentity.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QPrinter>
#include <zint.h>

namespace print {

namespace {
// The dark parts of a symbol zint encodes, as rectangles in a unit box;
// empty when zint refuses the data.
QList<QRectF> symbolRectangles(int symbology, const QByteArray& bytes, int option1, int outputOptions)
{
    QList<QRectF> rectangles;
    zint_symbol* symbol = ZBarcode_Create();
    if (!symbol)
        return rectangles;
    symbol->symbology = symbology;
    symbol->option_1 = option1;
    symbol->output_options |= outputOptions;
    symbol->show_hrt = 0;
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size())) < ZINT_ERROR
        && ZBarcode_Buffer_Vector(symbol, 0) < ZINT_ERROR && symbol->vector && symbol->vector->width > 0
        && symbol->vector->height > 0) {
        const double w = symbol->vector->width;
        const double h = symbol->vector->height;
        for (zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
            rectangles.append(QRectF(r->x / w, r->y / h, r->width / w, r->height / h));
    }
    ZBarcode_Delete(symbol);
    return rectangles;
}
} // namespace

QList<QRectF> Code39Bars(const QString& data)
{
    if (!IsCode39Text(data))
        return {};
    return symbolRectangles(BARCODE_CODE39, data.toUpper().toLatin1(), -1, 0);
}

QList<QRectF> QrModules(const QString& data)
{
    if (data.isEmpty())
        return {};
    // Error correction level M (option 2); the quiet zone inside the box,
    // so that nothing printed beside the box can touch the symbol.
    return symbolRectangles(BARCODE_QRCODE, data.toUtf8(), 2, BARCODE_QUIET_ZONES);
}

namespace {
QRectF units(const QRectF& mm)
{
    return QRectF(mm.x() * UnitsPerMm, mm.y() * UnitsPerMm, mm.width() * UnitsPerMm, mm.height() * UnitsPerMm);
}

QPen pen(double widthMm)
{
    QPen p(Qt::black, widthMm * UnitsPerMm);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void paintText(QPainter& painter, const Item& item, GlyphBatch& batch)
{
    double width = 0;
    const QPointF base = TextBaseline(item, &width);
    // Clipping costs a graphics state per item in a PDF: only text that
    // runs past its box across is clipped (the layer shrinks long text,
    // and a box is one line tall).
    const bool fits = base.x() >= item.box.left() - 0.05 && base.x() + width <= item.box.right() + 0.05;
    if (fits && !item.style.underline) {
        const ShapedText& shaped = Shaped(item.text, item.style);
        const QPointF top(base.x() * UnitsPerMm, base.y() * UnitsPerMm - shaped.ascent);
        for (const QGlyphRun& run : shaped.runs)
            batch.add(run, top);
        return;
    }
    // Alone: clipped, or underlined (a glyph run's own underline is not
    // placed reliably under a scaled painter; the painter's text is).
    painter.save();
    if (!fits)
        painter.setClipRect(units(item.box));
    painter.setFont(ResolvedFont(item.style));
    painter.setPen(Qt::black);
    painter.drawText(base * UnitsPerMm, item.text);
    painter.restore();
}

// Black ink on white lays over itself in any order, so the page's texts
// are gathered and painted together; only what covers (pictures, filled
// bars) waits for the texts before it.
void paintGathered(QPainter& painter, GlyphBatch& batch)
{
    if (batch.isEmpty())
        return;
    painter.setPen(Qt::black);
    batch.paint(painter);
}

void paintItem(QPainter& painter, const Item& item, GlyphBatch& batch)
{
    switch (item.kind) {
    case Item::Kind::Text:
        if (!item.text.isEmpty())
            paintText(painter, item, batch);
        return;
    case Item::Kind::Memo: {
        painter.save();
        painter.setClipRect(units(item.box));
        painter.setFont(ResolvedFont(item.style));
        painter.setPen(Qt::black);
        const double lineHeight = LineHeightMm(item.style);
        Item line = item;
        for (int i = 0; i < item.lines.size(); ++i) {
            line.text = item.lines.at(i);
            line.box = QRectF(item.box.left(), item.box.top() + i * lineHeight, item.box.width(), lineHeight);
            painter.drawText(TextBaseline(line) * UnitsPerMm, line.text);
        }
        painter.restore();
        return;
    }
    case Item::Kind::Line:
        painter.setPen(pen(item.penWidth));
        painter.drawLine(item.box.topLeft() * UnitsPerMm, item.box.bottomRight() * UnitsPerMm);
        return;
    case Item::Kind::Rect:
        painter.setPen(pen(item.penWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(units(item.box));
        return;
    case Item::Kind::Picture: {
        if (item.text.isEmpty() || !QFile::exists(item.text))
            return;
        const QImage picture(item.text);
        paintGathered(painter, batch);
        if (!picture.isNull())
            painter.drawImage(units(item.box), picture);
        return;
    }
    case Item::Kind::Barcode: {
        paintGathered(painter, batch);
        const QRectF box = units(item.box);
        const QList<QRectF> dark =
            item.symbology == Item::Symbology::QrCode ? QrModules(item.text) : Code39Bars(item.text);
        // One filled shape: neighbouring modules meet without the faint
        // seams that separately smoothed squares leave between them.
        QPainterPath shape;
        shape.setFillRule(Qt::WindingFill);
        for (const QRectF& bar : dark)
            shape.addRect(QRectF(box.x() + bar.x() * box.width(), box.y() + bar.y() * box.height(),
                                 bar.width() * box.width(), bar.height() * box.height()));
        painter.fillPath(shape, Qt::black);
        return;
    }
    }
}
} // namespace

void PaintPage(QPainter& painter, const Page& page, double devicePixelsPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(devicePixelsPerMm / UnitsPerMm, devicePixelsPerMm / UnitsPerMm);
    GlyphBatch batch;
    for (const Item& item : page.items)
        paintItem(painter, item, batch);
    paintGathered(painter, batch);
    painter.restore();
}

void PaintDocument(const Document& document, QPagedPaintDevice& device)
{
    DocumentPages pages(document);
    PaintPages(pages, device);
}

int PaintPages(PageSource& pages, QPagedPaintDevice& device)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    pages.restart();
    Page page;
    int count = 0;
    while (pages.next(page)) {
        if (count > 0)
            device.newPage();
        PaintPage(painter, page, pixelsPerMm);
        ++count;
    }
    painter.end();
    return count;
}

namespace {
QPageLayout layoutFor(const QSizeF& paper)
{
    const QPageSize size(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
} // namespace

void SetUpPrinter(QPrinter& printer, const QSizeF& paper, const QString& title)
{
    printer.setFullPage(true);
    printer.setPageLayout(layoutFor(paper));
    printer.setDocName(title);
}

void SetUpPrinter(QPrinter& printer, const Document& document)
{
    SetUpPrinter(printer, document.paper, document.title);
}

bool WritePdf(const Document& document, const QString& path, QString* error)
{
    DocumentPages pages(document);
    return WritePdf(pages, path, error);
}

bool WritePdf(PageSource& pages, const QString& path, QString* error, int* pageCount)
{
    // Written whole under a name of its own, then put in the file's place:
    // a file of that name is either the old one or the new one, never half.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("เขียนแฟ้ม %1 ไม่ได้: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setPageLayout(layoutFor(pages.paper()));
        writer.setTitle(pages.title());
        writer.setCreator(QStringLiteral("BENCHKEEP ") + ProgramVersion());
        const int count = PaintPages(pages, writer);
        if (pageCount)
            *pageCount = count;
    }
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("เขียนแฟ้ม %1 ไม่ได้: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QImage RenderPageImage(const Page& page, const QSizeF& paper, int dpi)
{
    const double pixelsPerMm = dpi / 25.4;
    QImage image(qRound(paper.width() * pixelsPerMm), qRound(paper.height() * pixelsPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page, pixelsPerMm);
    return image;
}

QImage RenderPageImage(const Document& document, int page, int dpi)
{
    if (page >= 0 && page < document.pages.size())
        return RenderPageImage(document.pages.at(page), document.paper, dpi);
    return RenderPageImage(Page(), document.paper, dpi);
}

} // namespace print
