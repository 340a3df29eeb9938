#pragma once
#include <QString>
#include <optional>

// Reads a finite decimal number written as digits with an optional sign and
// decimal point ("12", "-3.5", ".25"), blanks around it allowed.
// Refuses what QString::toDouble would also take: "nan", "inf", exponents,
// thousands separators, hexadecimal.
std::optional<double> ParseStrictNumber(const QString& text);
