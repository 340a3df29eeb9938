#include "common/CsvWriter.h"

#include <QLocale>

namespace csv {

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Windows-874 above ASCII, besides the Thai block: the euro, the ellipsis,
// curly quotes, bullet and dashes, and the no-break space.
char extraByte(char16_t c)
{
    switch (c) {
    case 0x20AC: return char(0x80);
    case 0x2026: return char(0x85);
    case 0x2018: return char(0x91);
    case 0x2019: return char(0x92);
    case 0x201C: return char(0x93);
    case 0x201D: return char(0x94);
    case 0x2022: return char(0x95);
    case 0x2013: return char(0x96);
    case 0x2014: return char(0x97);
    case 0x00A0: return char(0xA0);
    default: return 0;
    }
}

} // namespace

QString Cell(const QVariant& value)
{
    if (isNumber(value)) {
        // The shortest text that reads back as the same double.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    QString text = value.toString();
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.at(0)))
        text.prepend(QLatin1Char('\''));
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void Writer::line(const QString& text)
{
    m_text += text;
    m_text += QLatin1String("\r\n");
}

void Writer::record(const QVariantList& cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            m_text += QLatin1Char(',');
        m_text += Cell(cells.at(i));
    }
    m_text += QLatin1String("\r\n");
}

Encoded ToCp874(const QString& text)
{
    Encoded e;
    e.bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            e.bytes += char(c);
        } else if ((c >= 0x0E01 && c <= 0x0E3A) || (c >= 0x0E3F && c <= 0x0E5B)) {
            e.bytes += char(c - 0x0E01 + 0xA1);
        } else if (const char b = extraByte(c)) {
            e.bytes += b;
        } else {
            // A pair of surrogates is one character the clerk sees.
            const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const QString ch = text.mid(i, pair ? 2 : 1);
            if (!e.unencodable.contains(ch))
                e.unencodable += ch;
            if (pair)
                ++i;
            e.bytes += '?';
        }
    }
    return e;
}

} // namespace csv
