#pragma once
#include "print/Document.h"
#include "common/Preview.h"

#include <QList>

namespace print {

// The program's sink: a modal print preview of the document, from which the
// user prints; its tool bar also saves the document as a PDF file.
class PrintPreviewSink : public PreviewSink {
public:
    void present(const Document& document) override;
    void presentPages(PageSource& pages) override;
};

// The test sink: keeps a copy of every document handed over. Installed for
// its lifetime.
class KeepingPreviewSink : public PreviewSink {
public:
    KeepingPreviewSink();
    ~KeepingPreviewSink() override;
    void present(const Document& document) override { documents.append(document); }
    void presentPages(PageSource& pages) override { documents.append(Collect(pages)); }
    QList<Document> documents;

private:
    PreviewSink* m_previous;
};

} // namespace print
