#pragma once
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

namespace print {

// ---------------------------------------------------------------------------
// The page model: what a finished document is. Every position and size is in
// millimetres from the top-left corner of the paper. Layouts never paint;
// they produce this model (usually through the banded layer in Report.h),
// and one renderer (Renderer.h) paints it on the preview, a printer, a PDF
// or an image. Tests read it directly.
// ---------------------------------------------------------------------------

// The one Thai face of every printed document (fonts-thai-tlwg). Set
// explicitly: fallback changes with the fonts a machine has, and Tlwg Mono
// draws Thai marks badly.
inline const QString DocumentFontFamily = QStringLiteral("Laksaman");
// One size factor for the whole layer: layouts give their sizes as designed
// for a narrow UPC face (EucrosiaUPC); Laksaman's glyphs are as tall but
// wider, so every design size is printed at 0.9 of itself. At this factor
// the fixed captions fit their boxes ("หน้า" at 14 pt in the 8.4 mm the
// label sheet leaves before the page number is the tightest).
inline constexpr double DocumentSizeFactor = 0.9;

enum class Align { Left, Center, Right };

struct TextStyle {
    double pointSize = 14; // design size; the renderer applies DocumentSizeFactor
    bool bold = false;
    bool underline = false;
    Align align = Align::Left;
    QString family = DocumentFontFamily;
    // A text wider than its box is printed smaller, down to half of its size,
    // and clipped beyond that (names and addresses of any length).
    bool shrinkToFit = false;
    // Set by the layout: the share of pointSize a shrinkToFit text is
    // printed at (1 when it fits).
    double shrink = 1.0;
};

struct Item {
    enum class Kind {
        Text,    // one line, clipped to its box, vertically centred
        Memo,    // word-wrapped text; `lines` holds the broken lines
        Line,    // from box.topLeft() to box.bottomRight() (a zero width or height draws straight)
        Rect,    // the outline of box
        Picture, // the file `text` stretched to box; a missing file draws nothing
        Barcode  // `text` in the item's symbology, stretched to box
    };
    // What a barcode item draws: the job number's Code 39 bars (upper case,
    // valid characters only), or a QR code of any text, error correction
    // level M, with its quiet zone of four modules inside the box.
    enum class Symbology { Code39, QrCode };
    Kind kind = Kind::Text;
    QString role;     // a stable name for what the item means ("customer.name")
    QRectF box;       // millimetres, page coordinates
    QString text;     // text, memo text, picture path or barcode data
    Symbology symbology = Symbology::Code39; // barcodes only
    QStringList lines; // memo lines as broken by the layout engine
    TextStyle style;
    double penWidth = 0.2; // millimetres, for lines and rectangles
};

struct Page {
    QList<Item> items;
};

// Paper sizes in millimetres.
inline constexpr QSizeF LetterPaper{215.9, 279.4};
inline constexpr QSizeF A4Paper{210.0, 297.0};

class Document {
public:
    QString title;               // shown in the preview's window caption and PDF metadata
    QSizeF paper = LetterPaper;  // millimetres, portrait
    QList<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // Every item with `role` on page `page` (0-based), in drawing order.
    QList<Item> items(int page, const QString& role) const;
    // Every item with `role` on any page.
    QList<Item> items(const QString& role) const;
    // The texts (text and memo items) with `role` on page `page`.
    QStringList texts(int page, const QString& role) const;
    QStringList texts(const QString& role) const;
    // The page model as plain text (PageDump.h).
    QString dump() const;
};

// A document handed over a page at a time, so that no more than the page
// being written need be held whatever the document's length. `restart`
// goes back to the first page (a preview pages back by building again).
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual QString title() const = 0;
    virtual QSizeF paper() const = 0;
    virtual void restart() = 0;
    // The next page into `page`; false after the last.
    virtual bool next(Page& page) = 0;
};

// The pages of a finished document.
class DocumentPages : public PageSource {
public:
    explicit DocumentPages(const Document& document)
        : m_document(document)
    {
    }
    QString title() const override { return m_document.title; }
    QSizeF paper() const override { return m_document.paper; }
    void restart() override { m_next = 0; }
    bool next(Page& page) override
    {
        if (m_next >= m_document.pageCount())
            return false;
        page = m_document.pages.at(m_next++);
        return true;
    }

private:
    const Document& m_document;
    int m_next = 0;
};

// The pages of a document it keeps.
class KeptDocumentPages : public PageSource {
public:
    explicit KeptDocumentPages(Document document)
        : m_document(std::move(document))
        , m_pages(m_document)
    {
    }
    QString title() const override { return m_pages.title(); }
    QSizeF paper() const override { return m_pages.paper(); }
    void restart() override { m_pages.restart(); }
    bool next(Page& page) override { return m_pages.next(page); }

private:
    Document m_document;
    DocumentPages m_pages;
};

// Every page of `source` from its first, gathered into one document (small
// documents and tests).
Document Collect(PageSource& source);

// True when `text` (after upper-casing) holds only Code 39 characters:
// 0-9, A-Z, blank and - . $ / + %.
bool IsCode39Text(const QString& text);

} // namespace print
