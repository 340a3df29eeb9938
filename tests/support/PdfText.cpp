/*
 * Turns pdftotext output into text that tests can compare. PdfPagesText runs the tool on one PDF,
 * splits the output into pages and passes each page through NormalizeThaiPdfText.
 * NormalizeThaiPdfText maps private-use glyph codes back through a table, reorders marks and
 * collapses blanks. WithoutBlanks is the stricter form for callers that ignore spacing.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

QString NormalizeThaiPdfText(const QString& text)
{
    // The private-use glyph variants of the TLWG fonts, from U+F700 on.
    static const char16_t variants[] = {
        0x0E10, 0x0E34, 0x0E35, 0x0E36, 0x0E37, 0x0E48, 0x0E49, 0x0E4A, 0x0E4B, 0x0E4C, 0x0E48,
        0x0E49, 0x0E4A, 0x0E4B, 0x0E4C, 0x0E0D, 0x0E31, 0x0E4D, 0x0E47, 0x0E48, 0x0E49, 0x0E4A,
        0x0E4B, 0x0E4C, 0x0E38, 0x0E39, 0x0E3A};
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Only U+F700 to U+F71A are mapped, which is exactly the 27 entries of the table, so u -
        // 0xF700 stays in 0..26; U+F705, for example, takes entry 5.
        out.append(u >= 0xF700 && u <= 0xF71A ? QChar(variants[u - 0xF700]) : c);
    }
    // A tone mark may come out before the vowel it sits on; put it after.
    static const QRegularExpression toneFirst(QStringLiteral("([\u0E48-\u0E4C])([\u0E31\u0E34-\u0E3A\u0E47])"));
    out.replace(toneFirst, QStringLiteral("\\2\\1"));
    static const QRegularExpression nikhahitAa(QStringLiteral("\u0E4D([\u0E48-\u0E4B]?)\u0E32"));
    out.replace(nikhahitAa, QStringLiteral("\\1\u0E33"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    out.replace(blanks, QStringLiteral(" "));
    return out.trimmed();
}

QString WithoutBlanks(const QString& text)
{
    QString out = text;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return out.remove(blanks);
}

QStringList PdfPagesText(const QString& pdfPath)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    // A tool that fails to start, or runs past 60 seconds, yields an empty list rather than an
    // error.
    if (!pdftotext.waitForFinished(60000))
        return {};
    const QString all = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Each page ends with a form feed, so the split leaves an empty last piece, which is dropped
    // below.
    QStringList pages = all.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = NormalizeThaiPdfText(page);
    return pages;
}
