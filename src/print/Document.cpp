#include "print/Document.h"

#include <QTextStream>

namespace print {

QList<Item> Document::items(int page, const QString& role) const
{
    QList<Item> found;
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

QString Document::dump() const
{
    static const char* kinds[] = {"text", "memo", "line", "rect", "picture", "barcode"};
    QString out;
    QTextStream s(&out);
    s.setRealNumberPrecision(2);
    s.setRealNumberNotation(QTextStream::FixedNotation);
    for (int p = 0; p < pages.size(); ++p) {
        s << "page " << p + 1 << "\n";
        for (const Item& i : pages.at(p).items) {
            s << "  " << kinds[int(i.kind)] << " " << i.role << " @" << i.box.x() << "," << i.box.y()
              << " " << i.box.width() << "x" << i.box.height();
            if (!i.text.isEmpty())
                s << " \"" << i.text << "\"";
            s << "\n";
        }
    }
    return out;
}

bool IsCode39Text(const QString& text)
{
    static const QString allowed = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%");
    if (text.isEmpty())
        return false;
    for (QChar c : text.toUpper())
        if (!allowed.contains(c))
            return false;
    return true;
}

} // namespace print
