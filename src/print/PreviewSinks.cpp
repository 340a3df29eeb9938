#include "print/PreviewSinks.h"
#include "print/Renderer.h"

#include "common/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace print {

void PrintPreviewSink::present(const Document& document)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, document);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(document.title.isEmpty() ? QStringLiteral("ตัวอย่างก่อนพิมพ์") : document.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { PaintDocument(document, *target); });
    if (QToolBar* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* save = bar->addAction(QStringLiteral("บันทึก PDF"));
        save->setObjectName(QStringLiteral("actSavePdf"));
        QObject::connect(save, &QAction::triggered, &dialog, [&dialog, &document] {
            QString path = QFileDialog::getSaveFileName(&dialog, QStringLiteral("บันทึกเป็น PDF"),
                                                        QDir::home().filePath(QStringLiteral("document.pdf")),
                                                        QStringLiteral("PDF (*.pdf)"));
            if (path.isEmpty())
                return;
            if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                path += QLatin1String(".pdf");
            QString error;
            if (!WritePdf(document, path, &error))
                Dialogs().info(error);
        });
    }
    dialog.resize(900, 1000);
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
