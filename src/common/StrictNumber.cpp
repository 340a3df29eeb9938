#include "common/StrictNumber.h"

#include <QRegularExpression>
#include <cmath>

std::optional<double> ParseStrictNumber(const QString& text)
{
    // Accepts "5.", ".5" and "+3" but not "." alone or an empty text.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // A digit string too long for a double does not read back as a finite value, and is refused
    // here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> ParseTypedNumber(const QString& text)
{
    const auto value = ParseStrictNumber(text);
    if (!value || std::fabs(*value) > MaxTypedNumber)
        return std::nullopt;
    return value;
}
