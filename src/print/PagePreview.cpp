/*
 * A page-at-a-time preview over a PageSource that can only read forward and restart. pageAt serves
 * pages from a small window kept in m_kept around the page asked for, reading forward to reach
 * later pages and restarting the source to reach earlier ones, with m_next tracking the source's
 * position. showPage clamps the request, renders the page at 96 dpi and updates the caption.
 * Printing and saving reread the source, so each ends with rewind.
 */
#include "print/PagePreview.h"
#include "print/Renderer.h"

#include "common/Dialogs.h"
#include "common/Log.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace print {
namespace {
constexpr int KeptAround = 2;   // pages kept on each side of the one shown
} // namespace

PagePreview::PagePreview(PageSource& pages, QWidget* parent)
    : QDialog(parent)
    , m_source(pages)
{
    setWindowTitle(pages.title().isEmpty() ? QStringLiteral("ตัวอย่างก่อนพิมพ์") : pages.title());
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& objectName, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(objectName);
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    QPushButton* first = button(QStringLiteral("btnFirstPage"), QStringLiteral("หน้าแรก"));
    QPushButton* back = button(QStringLiteral("btnPreviousPage"), QStringLiteral("ก่อนหน้า"));
    m_caption = new QLabel(this);
    bar->addWidget(m_caption);
    QPushButton* forward = button(QStringLiteral("btnNextPage"), QStringLiteral("ถัดไป"));
    QPushButton* last = button(QStringLiteral("btnLastPage"), QStringLiteral("หน้าสุดท้าย"));
    bar->addStretch();
    QPushButton* print = button(QStringLiteral("btnPrint"), QStringLiteral("พิมพ์"));
    QPushButton* save = button(QStringLiteral("actSavePdf"), QStringLiteral("บันทึก PDF"));
    layout->addLayout(bar);
    m_scroll = new QScrollArea(this);
    m_image = new QLabel;
    m_image->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_image);
    m_scroll->setWidgetResizable(true);
    layout->addWidget(m_scroll);

    connect(first, &QPushButton::clicked, this, [this] { showPage(0); });
    // Going back from the first page asks for -1, which showPage ignores; going past the last is
    // clamped.
    connect(back, &QPushButton::clicked, this, [this] { showPage(m_current - 1); });
    connect(forward, &QPushButton::clicked, this, [this] { showPage(m_current + 1); });
    connect(last, &QPushButton::clicked, this, [this] {
        // Asking for the largest int reads to the source's end; pageAt then clamps to the last
        // page, which also makes the count known.
        showPage(std::numeric_limits<int>::max());
    });
    connect(print, &QPushButton::clicked, this, &PagePreview::printAll);
    connect(save, &QPushButton::clicked, this, &PagePreview::saveAll);

    rewind();
    showPage(0);
}

void PagePreview::told(const std::exception& e)
{
    // The pages are read from the database as they are shown.
    qCWarning(lcBenchkeep) << "reading the document's pages failed:" << e.what();
    Dialogs().info(QStringLiteral("อ่านข้อมูลของเอกสารไม่ได้: %1").arg(QString::fromUtf8(e.what())));
    // A failed read leaves the source's position uncertain, so it is restarted; pages already kept
    // still show.
    rewind();
}

void PagePreview::rewind()
{
    m_source.restart();
    m_next = 0;
    m_sourceEnded = false;
}

const Page* PagePreview::pageAt(int page)
{
    if (auto found = m_kept.find(page); found != m_kept.end())
        return &found->second;
    // Example: with pages 3 to 7 kept and page 1 asked, page 1 lies behind m_next 8, so the source
    // restarts, pages 0 and 1 are read and kept, and the trim below leaves 0, 1 and 3.
    if (page < m_next) // behind the reading: start it again
        rewind();
    Page p;
    while (!m_sourceEnded && m_next <= page) {
        if (!m_source.next(p)) {
            m_sourceEnded = true;
            m_count = m_next;
            m_countKnown = true;
            // Asking beyond the end turns into the last page; with an empty source m_count is 0
            // and page becomes -1, so nothing is found.
            page = qMin(page, m_count - 1); // past the end: the last page
            break;
        }
        // Pages more than KeptAround before the target are read only to step past them.
        if (m_next >= page - KeptAround)
            m_kept[m_next] = std::move(p);
        ++m_next;
    }
    // Only the pages near the one asked for stay.
    for (auto it = m_kept.begin(); it != m_kept.end();)
        it = qAbs(it->first - page) > KeptAround ? m_kept.erase(it) : std::next(it);
    auto found = m_kept.find(page);
    return found == m_kept.end() ? nullptr : &found->second;
}

void PagePreview::showPage(int page)
{
    if (page < 0)
        return;
    if (m_countKnown)
        page = qMin(page, m_count - 1);
    const Page* shown = nullptr;
    try {
        shown = pageAt(page);
    } catch (const std::exception& e) {
        told(e);
        return;
    }
    // Example: the last-page button asks for the largest int, so no page read came within
    // KeptAround of it and none was kept; now that the count is known, the last page is read again
    // from the first.
    if (!shown && m_countKnown && m_count > 0) { // the reading met the end first
        page = m_count - 1;
        try {
            shown = pageAt(page);
        } catch (const std::exception& e) {
            told(e);
            return;
        }
    }
    if (!shown)
        return;
    // m_current changes only when a page was found, so a failed or empty read leaves the previous
    // page shown.
    m_current = page;
    m_image->setPixmap(QPixmap::fromImage(RenderPageImage(*shown, m_source.paper(), 96)));
    updateCaption();
}

void PagePreview::updateCaption()
{
    m_caption->setText(QStringLiteral("หน้า %1 / %2")
                           .arg(m_current + 1)
                           .arg(m_countKnown ? QString::number(m_count) : QStringLiteral("?")));
}

void PagePreview::printAll()
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, m_source.paper(), m_source.title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printing reads the whole document once more, a page at a time.
    try {
        PaintPages(m_source, printer);
    } catch (const std::exception& e) {
        told(e);
    }
    // PaintPages read the source to its end, so it is restarted for the preview's own reading.
    rewind();
}

void PagePreview::saveAll()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("บันทึกเป็น PDF"),
                                                QDir::home().filePath(QStringLiteral("document.pdf")),
                                                QStringLiteral("PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    QString error;
    bool written = false;
    try {
        written = WritePdf(m_source, path, &error);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    rewind();
    if (!written) {
        qCWarning(lcBenchkeep) << "saving the preview as PDF failed:" << error;
        Dialogs().info(error);
    }
}

} // namespace print
