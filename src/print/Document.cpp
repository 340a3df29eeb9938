/*
 * Reads the finished page model back by role and gathers a page source into one document. The
 * per-page role queries keep drawing order; the all-pages forms call them page by page, so their
 * results run in page order, then drawing order. Collect restarts the source first, so it gathers
 * from the first page whatever was read before.
 */
#include "print/Document.h"
#include "print/PageDump.h"

namespace print {

QList<Item> Document::items(int page, const QString& role) const
{
    QList<Item> found;
    // A page index outside 0..pageCount()-1 gives an empty list, not an error.
    if (page < 0 || page >= pages.size())
        return found;
    for (const Item& item : pages.at(page).items)
        if (item.role == role)
            found.append(item);
    return found;
}

QList<Item> Document::items(const QString& role) const
{
    QList<Item> found;
    for (int p = 0; p < pages.size(); ++p)
        found += items(p, role);
    return found;
}

QStringList Document::texts(int page, const QString& role) const
{
    QStringList found;
    for (const Item& item : items(page, role))
        if (item.kind == Item::Kind::Text || item.kind == Item::Kind::Memo)
            found.append(item.text);
    return found;
}

QStringList Document::texts(const QString& role) const
{
    QStringList found;
    for (int p = 0; p < pages.size(); ++p)
        found += texts(p, role);
    return found;
}

Document Collect(PageSource& source)
{
    Document document;
    document.title = source.title();
    document.paper = source.paper();
    source.restart();
    Page page;
    while (source.next(page))
        document.pages.append(std::move(page));
    return document;
}

QString Document::dump() const { return PageDump(*this); }

bool IsCode39Text(const QString& text)
{
    static const QString allowed = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%");
    // An empty text is refused; otherwise upper-casing first lets lower-case letters pass.
    if (text.isEmpty())
        return false;
    for (QChar c : text.toUpper())
        if (!allowed.contains(c))
            return false;
    return true;
}

} // namespace print
