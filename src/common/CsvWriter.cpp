#include "common/CsvWriter.h"

#include <charconv>
#include <cmath>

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

// The byte of each character from U+0080 to U+0E7F, 0 for one the code
// page lacks: the Thai block, and besides it the no-break space; the
// euro, ellipsis, curly quotes, bullet and dashes are looked up apart.
struct Cp874Table {
    unsigned char bytes[0x0E80 - 0x80] = {};
    Cp874Table()
    {
        for (char16_t c = 0x0E01; c <= 0x0E5B; ++c)
            if (c <= 0x0E3A || c >= 0x0E3F)
                bytes[c - 0x80] = static_cast<unsigned char>(c - 0x0E01 + 0xA1);
        bytes[0x00A0 - 0x80] = 0xA0;
    }
};
const Cp874Table table;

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
    default: return 0;
    }
}

// A text that a spreadsheet would run as a formula.
bool formulaLike(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@';
}

// The shortest decimal that reads back as the same double, between quotes:
// "100000", not "1e+05". Not a number is written as 0.
struct NumberText {
    char chars[400]; // the longest fixed form of a double, quotes included
    qsizetype size = 0;
    explicit NumberText(double value)
    {
        if (!std::isfinite(value))
            value = 0;
        chars[0] = '"';
        const auto written = std::to_chars(chars + 1, chars + sizeof chars - 1, value, std::chars_format::fixed);
        char* end = written.ec == std::errc() ? written.ptr : chars + 1;
        *end++ = '"';
        size = end - chars;
    }
    QLatin1String view() const { return QLatin1String(chars, size); }
};

} // namespace

QString Cell(const QVariant& value)
{
    if (isNumber(value))
        return NumberText(value.toDouble()).view().toString();
    QString text = value.toString();
    if (formulaLike(text))
        text.prepend(QLatin1Char('\''));
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void Writer::line(const QString& text)
{
    m_text += text;
    m_text += QLatin1String("\r\n");
}

void Writer::separate()
{
    if (m_inRecord)
        m_text += QLatin1Char(',');
    m_inRecord = true;
}

void Writer::record(const QVariantList& cells)
{
    for (const QVariant& cell : cells) {
        separate();
        m_text += Cell(cell);
    }
    endRecord();
}

void Writer::textCell(QStringView text)
{
    separate();
    m_text += Cell(text.toString());
}

void Writer::numberCell(double value)
{
    separate();
    m_text += NumberText(value).view();
}

void Writer::endRecord()
{
    m_text += QLatin1String("\r\n");
    m_inRecord = false;
}

void AppendCp874(QStringView text, Encoded& to)
{
    // One byte at most a UTF-16 unit; the room is taken once and cut back.
    const qsizetype start = to.bytes.size();
    to.bytes.resize(start + text.size());
    char* out = to.bytes.data() + start;
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        char b = c < 0x0E80 ? char(table.bytes[c - 0x80]) : extraByte(c);
        if (!b) {
            // A pair of surrogates is one character the clerk sees.
            const bool pair = QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1]);
            const QStringView ch = text.mid(i, pair ? 2 : 1);
            if (!to.unencodable.contains(ch))
                to.unencodable += ch;
            if (pair)
                ++i;
            b = '?';
        }
        *out++ = b;
    }
    to.bytes.resize(out - to.bytes.constData());
}

Encoded ToCp874(const QString& text)
{
    Encoded e;
    AppendCp874(text, e);
    return e;
}

void Cp874Writer::line(QStringView text)
{
    AppendCp874(text, m_encoded);
    m_encoded.bytes += "\r\n";
}

void Cp874Writer::separate()
{
    if (m_inRecord)
        m_encoded.bytes += ',';
    m_inRecord = true;
}

void Cp874Writer::record(const QVariantList& cells)
{
    for (const QVariant& cell : cells) {
        if (isNumber(cell))
            numberCell(cell.toDouble());
        else
            textCell(cell.toString());
    }
    endRecord();
}

void Cp874Writer::textCell(QStringView text)
{
    separate();
    m_encoded.bytes += '"';
    if (formulaLike(text))
        m_encoded.bytes += '\'';
    // The quotes doubled: the text between them encoded in runs.
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u'"'); at >= 0; at = text.indexOf(u'"', from)) {
        AppendCp874(text.mid(from, at - from), m_encoded);
        m_encoded.bytes += "\"\"";
        from = at + 1;
    }
    AppendCp874(text.mid(from), m_encoded);
    m_encoded.bytes += '"';
}

void Cp874Writer::numberCell(double value)
{
    separate();
    const NumberText text(value);
    m_encoded.bytes.append(text.chars, text.size);
}

void Cp874Writer::endRecord()
{
    m_encoded.bytes += "\r\n";
    m_inRecord = false;
}

} // namespace csv
