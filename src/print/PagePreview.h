#pragma once
#include "print/Document.h"

#include <QDialog>
#include <exception>
#include <map>

class QLabel;
class QScrollArea;

namespace print {

// The preview of a long document: shows one page at a time and keeps only
// the pages near the one shown. A page further away is built again from the
// first (the layout is quick; the document is never held whole). The page
// count shows "?" until the reading has met the last page (the last-page
// button reads on to it).
class PagePreview : public QDialog {
    Q_OBJECT
public:
    explicit PagePreview(PageSource& pages, QWidget* parent = nullptr);

    int currentPage() const { return m_current; } // 0-based
    int pageCount() const { return m_countKnown ? m_count : -1; }
    void showPage(int page);
    int keptPages() const { return int(m_kept.size()); }

private:
    const Page* pageAt(int page);
    void rewind();
    void told(const std::exception& e);
    void updateCaption();
    void printAll();
    void saveAll();

    PageSource& m_source;
    int m_next = 0; // the page m_source gives next
    bool m_sourceEnded = false;
    std::map<int, Page> m_kept;
    int m_current = 0;
    int m_count = 0;
    bool m_countKnown = false;
    QLabel* m_image;
    QLabel* m_caption;
    QScrollArea* m_scroll;
};

} // namespace print
