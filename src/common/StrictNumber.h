#pragma once
#include <QString>
#include <optional>

// Reads a finite decimal number written as digits with an optional sign and
// decimal point ("12", "-3.5", ".25"), blanks around it allowed.
// Refuses what QString::toDouble would also take: "nan", "inf", exponents,
// thousands separators, hexadecimal.
std::optional<double> ParseStrictNumber(const QString& text);

// The largest amount or quantity a user may type: what the amount in words
// and the printed "##,###,##0.00" fields carry.
inline constexpr double MaxTypedNumber = 999999999.99;
inline const QString NumberTooLargeMessage = QStringLiteral("ตัวเลขต้องไม่เกิน 999,999,999.99");

// A typed number: strict as ParseStrictNumber, and no larger (in either
// direction) than MaxTypedNumber.
std::optional<double> ParseTypedNumber(const QString& text);
