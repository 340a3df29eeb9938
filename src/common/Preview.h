#pragma once

namespace print {
class Document;
class PageSource;
}

// Every printed document is handed over here when it is finished. The
// program's sink shows a modal print preview; tests keep the document.
class PreviewSink {
public:
    virtual ~PreviewSink() = default;
    virtual void present(const print::Document& document) = 0;
    // A long document handed over a page at a time (print::ReportPages):
    // the sink pages through it as it needs, never holding it whole.
    virtual void presentPages(print::PageSource& pages) = 0;
};

// The sink in force (never null once the program or a test installed one;
// null before).
PreviewSink* Preview();
// Installs `sink` (not owned) and returns the previous one.
PreviewSink* SetPreview(PreviewSink* sink);
