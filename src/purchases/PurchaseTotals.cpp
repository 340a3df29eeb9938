/*
 * Computes purchase line amounts and document totals. Only the per-line tax split is worked out
 * here; the document totals go to the shared ComputeJobTotals with the kind's VAT flag and
 * TYPE_VAT. PurchaseLineFigures reads a document's order1 lines, and StoredPurchaseTotals combines
 * them with order0's DISCOUNT as the header discount.
 */
#include "purchases/PurchaseTotals.h"
#include "data/Rows.h"

#include <QSqlQuery>

namespace purchases {

LineAmounts PurchaseLineAmounts(double qty, double unitPrice, double discountPercent, double taxRate,
                                const PurchaseKind& kind)
{
    LineAmounts a;
    a.price = LineAmount(qty, unitPrice, discountPercent);
    a.total = a.price;
    if (!kind.vat())
        return a;
    // TYPE_VAT "0" adds the tax on top of the price: price 100 at 7% gives tax 7 and total 107.
    if (kind.typeVat == QLatin1String("0")) {
        a.tax = a.price * taxRate / 100.0;
        a.total = a.price + a.tax;
    } else if (kind.typeVat == QLatin1String("1")) {
        // TYPE_VAT "1" treats the price as already including tax and leaves total equal to price:
        // 107 at 7% gives tax 107 − 107/1.07 = 7 and total 107. Any other TYPE_VAT leaves tax at
        // 0.
        a.tax = a.price - a.price / ((taxRate + 100.0) / 100.0);
    }
    return a;
}

JobTotalsResult PurchaseTotals(const QList<JobLineFigures>& lines, const PurchaseKind& kind, double headerDiscount)
{
    return ComputeJobTotals(lines, kind.vat(), kind.typeVat, headerDiscount);
}

QList<JobLineFigures> PurchaseLineFigures(const db::Connection& connection, const QString& invNo)
{
    QList<JobLineFigures> lines;
    db::ForEachRow(connection,
                   QStringLiteral("select PRO_QTY, UNIT_PRICE, DISCOUNT, TAX_RATE from order1"
                                  " where INV_NO = :n order by AUTO"),
                   {{QStringLiteral(":n"), invNo}}, [&lines](const QSqlQuery& q) {
                       // Each line is read in the select's column order (quantity, unit price,
                       // discount, tax rate), and lines come in AUTO order.
                       lines.append({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
                                     q.value(3).toDouble()});
                   });
    return lines;
}

JobTotalsResult StoredPurchaseTotals(const db::Connection& connection, const QString& invNo, const PurchaseKind& kind)
{
    const double discount = db::Value(connection, QStringLiteral("select DISCOUNT from order0 where INV_NO = :n"),
                                      {{QStringLiteral(":n"), invNo}}, 0.0)
                                .toDouble();
    return PurchaseTotals(PurchaseLineFigures(connection, invNo), kind, discount);
}

} // namespace purchases
