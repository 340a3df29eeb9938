#pragma once
#include <QString>
#include <QtGlobal>

// Every amount the program shows, prints, writes out in words, exports or
// adds up passes through here, so it is rounded once: from the stored
// double straight to the decimals shown, halves away from zero. (Rounding
// to four decimals first would move 9561.404975 up to 9,561.41.)
//
// The stored double is read as the shortest decimal that gives it back,
// which is the amount as typed or computed: 1.005 (held as 1.00499999...)
// is a half and shows 1.01; 9561.404974999997 is below the half and shows
// 9,561.40.
namespace money {

// Sums are kept exactly in whole units of 1/10000 baht.
inline constexpr qint64 UnitsPerBaht = 10000;

// The mask of amounts on screens and in most lists.
inline const QString MoneyMask = QStringLiteral("##,###,##0.00");

// `amount` rounded to `decimals` places (0 to 4) as a whole number of
// 10^-decimals: Rounded(2.675, 2) is 268. Not a number is 0; amounts beyond
// ±9e14 are held there (no screen takes one that large).
qint64 Rounded(double amount, int decimals);

// The amount as it is shown, to the satang, in 1/10000 baht: what a sum
// adds, so a total is the sum of the amounts shown above it.
qint64 ShownUnits(double amount);

// The amount as it is shown, as a number (for a file that carries numbers).
double ShownAmount(double amount);

// Formats a number with a mask of the kind the layouts use
// ("##,###,##0.00", "##.#", "########0.00", ...):
//  - '0' is a digit that is always written, '#' a digit written only when
//    the number has one there (so "#" parts of a zero print nothing and
//    trailing zero decimals under '#' are dropped);
//  - a ',' anywhere in the integer part groups the digits by thousands;
//  - the number of '0'/'#' after the '.' is the number of decimals, and the
//    value is rounded to it (Rounded);
//  - a negative value gets a leading '-'.
QString FormatNumber(double value, const QString& mask);
// The same for an exact sum in 1/10000 units.
QString FormatUnits(qint64 units, const QString& mask);

} // namespace money
