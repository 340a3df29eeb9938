#pragma once
#include <QString>
#include <QtGlobal>

namespace print {

// Money is summed exactly in units of 1/10000 baht.
inline constexpr qint64 UnitsPerBaht = 10000;
// `value` in 1/10000 units, rounded half away from zero.
qint64 ToUnits(double value);

// Formats a number with a mask of the kind the layouts use
// ("##,###,##0.00", "##.#", "########0.00", ...):
//  - '0' is a digit that is always written, '#' a digit written only when
//    the number has one there (so "#" parts of a zero print nothing and
//    trailing zero decimals under '#' are dropped);
//  - a ',' anywhere in the integer part groups the digits by thousands;
//  - the number of '0'/'#' after the '.' is the number of decimals, and the
//    value is rounded to it half away from zero;
//  - a negative value gets a leading '-'.
QString FormatNumber(double value, const QString& mask);
// The same for an exact amount in 1/10000 units.
QString FormatUnits(qint64 units, const QString& mask);

} // namespace print
