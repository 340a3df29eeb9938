/*
 * Converts doubles to exact 1/10000 baht units and formats unit amounts with a digit mask.
 * FormatNumber goes through ToUnits, so both entry points round alike; FormatUnits splits the mask
 * at its first '.', rounds the magnitude to the mask's decimals, then builds integer and decimal
 * text apart and adds the sign last.
 */
#include "print/NumberMask.h"

#include <cmath>

namespace print {

qint64 ToUnits(double value)
{
    // Not-a-number and infinite values become zero units.
    if (!std::isfinite(value))
        return 0;
    // The nearest representable amount first (1.005 is stored as
    // 1.00499999...), then half away from zero.
    const double scaled = value * double(UnitsPerBaht);
    const double nudged = std::nearbyint(scaled * 1e6) / 1e6;
    return qint64(nudged < 0 ? -std::floor(-nudged + 0.5) : std::floor(nudged + 0.5));
}

QString FormatUnits(qint64 units, const QString& mask)
{
    const int dot = int(mask.indexOf(QLatin1Char('.')));
    const QString intMask = dot < 0 ? mask : mask.left(dot);
    const QString decMask = dot < 0 ? QString() : mask.mid(dot + 1);
    const bool grouping = intMask.contains(QLatin1Char(','));
    const int decimals = int(decMask.count(QLatin1Char('0')) + decMask.count(QLatin1Char('#')));
    // Trailing decimals may be dropped only up to the last '0': with "0.0#" two decimals are
    // computed and at least one is kept.
    const int requiredDecimals = int(decMask.lastIndexOf(QLatin1Char('0')) + 1);
    const int requiredIntDigits = [&] {
        const QString digits = QString(intMask).remove(QLatin1Char(','));
        const int firstZero = int(digits.indexOf(QLatin1Char('0')));
        // Integer digits from the first '0' onward are always written: "##,##0" requires one
        // digit, so zero prints "0"; "#,###" requires none, so zero prints nothing.
        return firstZero < 0 ? 0 : int(digits.size()) - firstZero;
    }();

    const bool negative = units < 0;
    quint64 magnitude = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    // Round the 4-decimal amount to `decimals`, half away from zero.
    quint64 step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    if (decimals < 4)
        magnitude = (magnitude + step / 2) / step;
    else
        for (int i = 4; i < decimals; ++i)
            magnitude *= 10;
    quint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const quint64 whole = magnitude / scale;
    const quint64 fraction = magnitude % scale;

    QString intText = whole == 0 ? QString() : QString::number(whole);
    while (intText.size() < requiredIntDigits)
        intText.prepend(QLatin1Char('0'));
    if (grouping)
        for (int i = int(intText.size()) - 3; i > 0; i -= 3)
            intText.insert(i, QLatin1Char(','));

    QString decText = decimals > 0 ? QString::number(fraction).rightJustified(decimals, QLatin1Char('0')) : QString();
    while (decText.size() > requiredDecimals && decText.endsWith(QLatin1Char('0')))
        decText.chop(1);

    QString out = intText;
    if (!decText.isEmpty())
        out += QLatin1Char('.') + decText;
    if (negative && magnitude != 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

QString FormatNumber(double value, const QString& mask)
{
    return FormatUnits(ToUnits(value), mask);
}

} // namespace print
