/*
 * Writes the page model as text, one line per page and per item, with numbers fixed to two
 * decimals. The document form wraps the document in DocumentPages and uses the source form, which
 * reads the source twice: a first pass only counts pages for the header, then a restart and a
 * second pass write them. Item lines share a kind, role, position and size prefix; the rest
 * depends on the kind.
 */
#include "print/PageDump.h"

#include <QFileInfo>

namespace print {

namespace {
QString mm(double value)
{
    // Never "-0.00": a coordinate that rounds to zero is zero.
    return QString::number(qAbs(value) < 0.005 ? 0.0 : value, 'f', 2);
}

QString quoted(const QString& text)
{
    QString out = text;
    // Backslash is escaped first so the backslashes added by the later replacements are not
    // doubled.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString font(const TextStyle& s)
{
    static const char* aligns[] = {"left", "center", "right"};
    // 'g' with four significant digits prints 14 as "14" and 10.5 as "10.5".
    QString out = QStringLiteral("%1 %2pt %3").arg(s.family, QString::number(s.pointSize, 'g', 4),
                                                   s.bold ? QStringLiteral("bold") : QStringLiteral("regular"));
    if (s.underline)
        out += QStringLiteral(" underline");
    out += QLatin1Char(' ') + QLatin1String(aligns[int(s.align)]);
    if (s.shrinkToFit)
        out += s.shrink < 1.0 ? QStringLiteral(" shrunk") : QStringLiteral(" fit");
    return out;
}

QString itemLine(const Item& i)
{
    static const char* kinds[] = {"text", "memo", "line", "rect", "picture", "barcode"};
    // An empty role is written as '-' so every line keeps the same number of fields.
    QString out = QStringLiteral("  %1 %2 @%3,%4 %5x%6")
                      .arg(QLatin1String(kinds[int(i.kind)]), i.role.isEmpty() ? QStringLiteral("-") : i.role,
                           mm(i.box.x()), mm(i.box.y()), mm(i.box.width()), mm(i.box.height()));
    switch (i.kind) {
    case Item::Kind::Text:
    case Item::Kind::Memo:
        return out + QLatin1Char(' ') + font(i.style) + QLatin1Char(' ') + quoted(i.text);
    case Item::Kind::Line:
    case Item::Kind::Rect:
        return out + QStringLiteral(" pen ") + mm(i.penWidth);
    case Item::Kind::Picture:
        return out + QStringLiteral(" file ") + quoted(QFileInfo(i.text).fileName());
    case Item::Kind::Barcode:
        return out + (i.symbology == Item::Symbology::QrCode ? QStringLiteral(" qr ") : QStringLiteral(" code39 "))
            + quoted(i.text);
    }
    return out;
}
} // namespace

QString PageDump(const Document& document)
{
    DocumentPages pages(document);
    return PageDump(pages);
}

QString PageDump(PageSource& pages)
{
    Page page;
    int count = 0;
    pages.restart();
    // The counting pass still builds each page; the count is known only by reading to the end.
    while (pages.next(page))
        ++count;
    QString out = QStringLiteral("document %1 %2 page%3\n")
                      .arg(quoted(pages.title()))
                      .arg(count)
                      .arg(count == 1 ? QString() : QStringLiteral("s"));
    const QSizeF size = pages.paper();
    const QString paper = mm(size.width()) + QStringLiteral(" x ") + mm(size.height());
    pages.restart();
    // Stops at count pages, or earlier if the second reading gives fewer.
    for (int p = 0; p < count && pages.next(page); ++p) {
        out += QStringLiteral("page %1 of %2 %3 mm\n").arg(p + 1).arg(count).arg(paper);
        for (const Item& item : page.items)
            out += itemLine(item) + QLatin1Char('\n');
    }
    return out;
}

} // namespace print
