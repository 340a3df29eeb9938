#pragma once
#include "print/Document.h"

#include <QImage>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace print {

// The one renderer: every output (preview, printer, PDF, image) paints the
// page model through PaintPage.

// Paints `page` with `painter`, whose origin is the paper's top-left corner
// and whose device has `devicePixelsPerMm` pixels per millimetre.
void PaintPage(QPainter& painter, const Page& page, double devicePixelsPerMm);

// Paints every page on a printer or PDF writer set up for the document's
// paper (full page, no margins).
void PaintDocument(const Document& document, QPagedPaintDevice& device);

// The same for pages handed over one at a time: each page is painted and
// let go before the next is asked for. Returns the number of pages.
int PaintPages(PageSource& pages, QPagedPaintDevice& device);

// Sets a printer to the document's paper, portrait, full page.
void SetUpPrinter(QPrinter& printer, const Document& document);

// Writes the document as a PDF file. False, with the reason, when the file
// cannot be written.
bool WritePdf(const Document& document, const QString& path, QString* error = nullptr);

// The same for pages handed over one at a time; `pageCount` gets the number
// of pages written.
bool WritePdf(PageSource& pages, const QString& path, QString* error = nullptr, int* pageCount = nullptr);

// Sets a printer to a paper, portrait, full page.
void SetUpPrinter(QPrinter& printer, const QSizeF& paper, const QString& title);

// One page as a picture at `dpi` dots per inch, on white, on paper of `paper` millimetres.
QImage RenderPageImage(const Page& page, const QSizeF& paper, int dpi = 150);

// One page as a picture at `dpi` dots per inch, on white.
QImage RenderPageImage(const Document& document, int page, int dpi = 150);

// The bars of a Code 39 barcode of `data` as rectangles in a unit box
// (0..1 across and down); empty when zint refuses the data.
QList<QRectF> Code39Bars(const QString& data);
// The dark modules of a QR code of `data` (error correction M, with its
// quiet zone) in the same unit box; empty when zint refuses the data.
QList<QRectF> QrModules(const QString& data);

} // namespace print
