#include "common/Satang.h"

#include <cmath>

qint64 ToSatang(double baht)
{
    // Beyond a trillion baht no amount of the shop is meant, and the
    // satang would no longer fit.
    if (!std::isfinite(baht) || std::fabs(baht) > 1e12)
        return 0;
    // The nearest representable amount first (1.005 is stored as
    // 1.00499999..., and is meant as 1.005), then half away from zero.
    const double scaled = std::nearbyint(baht * 100.0 * 1e8) / 1e8;
    return qint64(scaled < 0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5));
}
