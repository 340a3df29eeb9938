/*
 * Computes line amounts and job totals in doubles, unrounded, summing every line and adding VAT
 * per line under the VAT system.
 */
#include "jobs/JobTotals.h"

#include <QString>
#include <algorithm>

double LineAmount(double qty, double price, double discountPercent)
{
    const double gross = qty * price;
    // Example: qty 2, price 100, discount 10 gives 200 − 20 = 180; zero or negative discounts
    // leave the gross.
    return discountPercent > 0 ? gross - discountPercent * gross / 100.0 : gross;
}

JobTotalsResult ComputeJobTotals(const QList<JobLineFigures>& lines, bool vatSystem, const QString& typeVat,
                                 double jobDiscount)
{
    JobTotalsResult r;
    for (const JobLineFigures& line : lines) {
        const double rate = line.taxRate;
        r.vatRate = std::max(r.vatRate, rate);
        const double amount = LineAmount(line.qty, line.price, line.discountPercent);
        if (vatSystem && rate > 0) {
            if (typeVat == QLatin1String("0"))
                r.vat += amount * rate / 100.0;
            else if (typeVat == QLatin1String("1"))
                r.vat += amount - amount / ((rate + 100.0) / 100.0);
        }
        r.sum += amount;
    }
    if (vatSystem) {
        if (typeVat == QLatin1String("1"))
            r.sum -= r.vat;
        r.total = r.sum + r.vat;
    } else {
        r.discount = jobDiscount;
        // Flat-rate ignores line rates except for vatRate.
        r.total = r.sum - jobDiscount;
    }
    return r;
}
