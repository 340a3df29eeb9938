/*
 * Shows documents in a preview dialog sized to the program's working area. A finished document
 * goes to Qt's print preview, which repaints the whole document on each request and gains a
 * save-as-PDF action; a page source goes to PagePreview, which reads it a page at a time.
 * KeepingPreviewSink installs itself with SetPreview when built and hands the preview it replaced
 * back when destroyed, so nested instances restore one another in reverse order.
 */
#include "print/PreviewSinks.h"
#include "print/PagePreview.h"
#include "print/Renderer.h"

#include "common/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace print {
namespace {
// Where the preview may stand: the main window's working area (below its
// menu, above its status bar), else the screen's free area. A counter's
// 1366×768 or 1024×768 screen shows the whole preview, tool bar included.
QRect workingArea()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(w);
        // The first visible main window with a central widget wins; its central widget's global
        // rectangle leaves out the menu and status bars.
        if (main && main->isVisible() && main->centralWidget())
            return QRect(main->centralWidget()->mapToGlobal(QPoint(0, 0)), main->centralWidget()->size());
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    // With no screen the rectangle is empty and fitInto leaves the dialog's size alone.
    return {};
}

void fitInto(QWidget& dialog, const QRect& area)
{
    if (area.isEmpty())
        return;
    // The title bar the window manager adds stays inside the area too.
    const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    const int border = 4;
    dialog.setGeometry(area.adjusted(border, title, -border, -border));
}
} // namespace

void PrintPreviewSink::present(const Document& document)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, document);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(document.title.isEmpty() ? QStringLiteral("ตัวอย่างก่อนพิมพ์") : document.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { PaintDocument(document, *target); });
    // The save action is added only when the preview's tool bar is found; otherwise the dialog
    // shows without it.
    if (QToolBar* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* save = bar->addAction(QStringLiteral("บันทึก PDF"));
        save->setObjectName(QStringLiteral("actSavePdf"));
        QObject::connect(save, &QAction::triggered, &dialog, [&dialog, &document] {
            // Qt's own chooser, whose texts the program carries in Thai.
            QString path = QFileDialog::getSaveFileName(&dialog, QStringLiteral("บันทึกเป็น PDF"),
                                                        QDir::home().filePath(QStringLiteral("document.pdf")),
                                                        QStringLiteral("PDF (*.pdf)"), nullptr,
                                                        QFileDialog::DontUseNativeDialog);
            if (path.isEmpty())
                return;
            if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                path += QLatin1String(".pdf");
            QString error;
            if (!WritePdf(document, path, &error))
                Dialogs().info(error);
        });
    }
    fitInto(dialog, workingArea());
    dialog.exec();
}

void PrintPreviewSink::presentPages(PageSource& pages)
{
    PagePreview dialog(pages, QApplication::activeWindow());
    fitInto(dialog, workingArea());
    dialog.exec();
}

KeepingPreviewSink::KeepingPreviewSink()
    : m_previous(SetPreview(this))
{
}

KeepingPreviewSink::~KeepingPreviewSink()
{
    SetPreview(m_previous);
}

} // namespace print
