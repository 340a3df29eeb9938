#include "common/Money.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace money {

namespace {

// The largest amount whose 1/10000 units still fit a qint64 with room to add.
constexpr double LargestAmount = 9.0e14;
constexpr int MostDecimals = 4;

struct MaskParts {
    int decimals = 0;          // '0' and '#' after the point (at most MostDecimals)
    int requiredDecimals = 0;  // up to the last '0' after the point
    int requiredIntDigits = 0; // from the first '0' before the point
    bool grouping = false;
};

MaskParts partsOf(const QString& mask)
{
    const int dot = int(mask.indexOf(QLatin1Char('.')));
    const QString intMask = dot < 0 ? mask : mask.left(dot);
    const QString decMask = dot < 0 ? QString() : mask.mid(dot + 1);
    MaskParts m;
    m.grouping = intMask.contains(QLatin1Char(','));
    m.decimals = std::min(int(decMask.count(QLatin1Char('0')) + decMask.count(QLatin1Char('#'))), MostDecimals);
    m.requiredDecimals = std::min(int(decMask.lastIndexOf(QLatin1Char('0')) + 1), m.decimals);
    const QString digits = QString(intMask).remove(QLatin1Char(','));
    const int firstZero = int(digits.indexOf(QLatin1Char('0')));
    m.requiredIntDigits = firstZero < 0 ? 0 : int(digits.size()) - firstZero;
    return m;
}

// A whole number of 10^-decimals written by the mask.
QString formatScaled(qint64 scaled, const MaskParts& m)
{
    const bool negative = scaled < 0;
    const quint64 magnitude = negative ? quint64(-(scaled + 1)) + 1 : quint64(scaled);
    quint64 scale = 1;
    for (int i = 0; i < m.decimals; ++i)
        scale *= 10;
    const quint64 whole = magnitude / scale;
    const quint64 fraction = magnitude % scale;

    QString intText = whole == 0 ? QString() : QString::number(whole);
    while (intText.size() < m.requiredIntDigits)
        intText.prepend(QLatin1Char('0'));
    if (m.grouping)
        for (int i = int(intText.size()) - 3; i > 0; i -= 3)
            intText.insert(i, QLatin1Char(','));

    QString decText = m.decimals > 0 ? QString::number(fraction).rightJustified(m.decimals, QLatin1Char('0')) : QString();
    while (decText.size() > m.requiredDecimals && decText.endsWith(QLatin1Char('0')))
        decText.chop(1);

    QString out = intText;
    if (!decText.isEmpty())
        out += QLatin1Char('.') + decText;
    if (negative && magnitude != 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

qint64 Rounded(double amount, int decimals)
{
    decimals = std::clamp(decimals, 0, MostDecimals);
    // Below this nothing reaches a half of the last decimal kept.
    if (!std::isfinite(amount) || std::fabs(amount) < 1e-6)
        return 0;
    amount = std::clamp(amount, -LargestAmount, LargestAmount);
    // The shortest decimal text that reads back as the stored double, its
    // digits then rounded as written.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(amount), std::chars_format::fixed);
    const char* end = written.ec == std::errc() ? written.ptr : text;
    const char* p = text;
    qint64 scaled = 0;
    for (; p < end && *p != '.'; ++p)
        scaled = scaled * 10 + (*p - '0');
    const char* fraction = p < end ? p + 1 : end;
    for (int i = 0; i < decimals; ++i)
        scaled = scaled * 10 + (fraction + i < end ? fraction[i] - '0' : 0);
    if (fraction + decimals < end && fraction[decimals] >= '5')
        ++scaled;
    return amount < 0 ? -scaled : scaled;
}

qint64 ShownUnits(double amount) { return Rounded(amount, 2) * (UnitsPerBaht / 100); }

double ShownAmount(double amount) { return double(Rounded(amount, 2)) / 100.0; }

QString FormatNumber(double value, const QString& mask)
{
    const MaskParts m = partsOf(mask);
    return formatScaled(Rounded(value, m.decimals), m);
}

QString FormatUnits(qint64 units, const QString& mask)
{
    const MaskParts m = partsOf(mask);
    // An exact sum rounded once to the mask's decimals, halves away from zero.
    qint64 step = 1;
    for (int i = m.decimals; i < MostDecimals; ++i)
        step *= 10;
    const quint64 magnitude = units < 0 ? quint64(-(units + 1)) + 1 : quint64(units);
    const qint64 rounded = qint64(magnitude / step + (magnitude % step * 2 >= step ? 1 : 0));
    return formatScaled(units < 0 ? -rounded : rounded, m);
}

} // namespace money
