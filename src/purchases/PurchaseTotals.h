#pragma once
#include "purchases/PurchaseKind.h"
#include "jobs/JobTotals.h"
#include "data/Database.h"

#include <QList>

// The amounts of purchase lines and the totals of a purchase document. They
// are the job totals' formulas (JobTotals.h) with the kind as the tax system:
// kind 4 adds the lines' VAT (on top or taken out by TYPE_VAT), kind 3 takes
// the header discount in baht off the lines. Nothing is rounded.
namespace purchases {

// PRICE, TAX and TOTAL of one line.
struct LineAmounts {
    double price = 0; // quantity × unit price less the discount percent
    double tax = 0;
    double total = 0;
};
LineAmounts PurchaseLineAmounts(double qty, double unitPrice, double discountPercent, double taxRate,
                                const PurchaseKind& kind);

// TOTAL (sum), DISCOUNT (discount), TAX (vat) and SUM_TOTAL (total) of a
// document from its lines' quantity, price, discount and rate.
JobTotalsResult PurchaseTotals(const QList<JobLineFigures>& lines, const PurchaseKind& kind, double headerDiscount);

// The lines of `invNo` in line order, as figures for the totals.
QList<JobLineFigures> PurchaseLineFigures(const db::Connection& connection, const QString& invNo);

// The totals of a stored document, with its stored DISCOUNT as the header
// discount.
JobTotalsResult StoredPurchaseTotals(const db::Connection& connection, const QString& invNo, const PurchaseKind& kind);

} // namespace purchases
