/*
 * Saves and deletes the order1 lines of a purchase. Each change runs in a write transaction that
 * locks the document's order0 row and then, through writeTotals, rewrites the header's TOTAL,
 * DISCOUNT, TAX and SUM_TOTAL from all of the lines, so the header follows every line change.
 * SaveLine validates the line and computes its amounts with PurchaseLineAmounts before any
 * database work. When the line cuts stock, it also locks the part and checks the stock before
 * inserting or updating. Failures are logged and returned as failed Results instead of being
 * thrown.
 */
#include "purchases/PurchaseLines.h"
#include "purchases/PurchaseTotals.h"
#include "jobs/JobLines.h"
#include "common/Log.h"
#include "data/StockOnHand.h"

#include <QSqlQuery>

namespace purchases {
namespace {
// Rewrites the document's totals from its lines and its stored discount.
JobTotalsResult writeTotals(const db::Connection& c, const PurchaseKind& kind, const QString& invNo)
{
    // Reads the lines as they stand inside the current transaction, so it must follow the line's
    // insert, update or delete and precede the commit.
    const JobTotalsResult t = StoredPurchaseTotals(c, invNo, kind);
    db::ExecTouching(c,
                     QStringLiteral("update order0 set TOTAL = :ptotal, DISCOUNT = :pdiscount, TAX = :ptax,"
                                    " SUM_TOTAL = :psum_total where INV_NO = :pinv_no"),
                     {{QStringLiteral(":ptotal"), t.sum},
                      {QStringLiteral(":pdiscount"), t.discount},
                      {QStringLiteral(":ptax"), t.vat},
                      {QStringLiteral(":psum_total"), t.total},
                      {QStringLiteral(":pinv_no"), invNo}});
    return t;
}

using joblines::Failed;
} // namespace

// The quantity in stock after the change must not go below zero. With 7 on hand, a stored 10
// lowered to 4 gives 7 - (10 - 4) = 1 and is allowed; with 1 on hand, 5 lowered to 0 gives -4 and
// is refused.
bool StockAllows(double onHand, double before, double qty) { return onHand - (before - qty) >= 0; }

Result SaveLine(const db::Connection& c, const PurchaseKind& kind, const QString& invNo, const Line& line)
{
    // A line without a part code is refused before any numbers are checked or the database is
    // touched.
    if (line.proNo.trimmed().isEmpty())
        return Failed(NoItem);
    if (!joblines::AreValidLineNumbers(line.qty, line.unitPrice, line.discountPercent))
        return Failed(BadNumber);
    const LineAmounts a = PurchaseLineAmounts(line.qty, line.unitPrice, line.discountPercent, line.taxRate, kind);
    const QVariantMap values = {
        {QStringLiteral(":inv_no"), invNo},
        {QStringLiteral(":pro_no"), line.proNo},
        {QStringLiteral(":pro_name"), line.proName},
        {QStringLiteral(":pro_brand"), line.proBrand},
        {QStringLiteral(":pro_model"), line.proModel},
        {QStringLiteral(":pro_btu"), line.proBtu},
        {QStringLiteral(":attrib"), line.attrib},
        {QStringLiteral(":attrib2"), line.attrib2},
        {QStringLiteral(":pro_qty"), line.qty},
        {QStringLiteral(":pro_unit"), line.unit},
        {QStringLiteral(":unit_price"), line.unitPrice},
        {QStringLiteral(":discount"), line.discountPercent},
        {QStringLiteral(":price"), a.price},
        {QStringLiteral(":tax_rate"), line.taxRate},
        {QStringLiteral(":tax"), a.tax},
        {QStringLiteral(":total"), a.total},
        {QStringLiteral(":warn_date"), line.warnDate},
        {QStringLiteral(":cut_stock"), line.cutStock},
    };
    try {
        db::CheckWidths(QStringLiteral("order1"), values);
        db::WriteTransaction tx(c);
        // The document (its totals come from all its lines) and the part
        // (its stock from all its movements) are held before either is read.
        db::LockRow(c, QStringLiteral("order0"), QStringLiteral("INV_NO"), invNo);
        // Lines with CUT_STOCK "0" skip both the part lock and the stock test.
        if (line.cutStock != QLatin1String("0")) {
            db::LockRow(c, QStringLiteral("part"), QStringLiteral("PRO_NO"), line.proNo);
            double before = 0;
            if (line.autoId > 0) {
                // The stored line of the same part counts as before; a line
                // moved to another part starts that part from 0 (the old part
                // loses its quantity, as at a delete).
                QSqlQuery old = db::Run(c,
                                        QStringLiteral("select PRO_NO, PRO_QTY, STK_POST from order1"
                           " where AUTO = :a and INV_NO = :n"),
                                        {{QStringLiteral(":a"), line.autoId}, {QStringLiteral(":n"), invNo}});
                // The stored quantity counts only when the stored line has the same part and
                // STK_POST 4, the value this code writes. Otherwise `before` stays 0, so moving a
                // line to another part tests only the new part's stock.
                if (old.next() && old.value(0).toString() == line.proNo && old.value(2).toDouble() == 4.0)
                    before = old.value(1).toDouble();
            }
            if (!StockAllows(StockOnHand(c, line.proNo), before, line.qty))
                return Failed(NotEnoughStock);
        }
        // The update's condition also requires INV_NO, so an AUTO belonging to another document
        // matches nothing. The insert sets PRO_TYPE '1', STK_POST 4, EARN 1, S_PRICE 0 and FG_BILL
        // 0.
        const int autoId = joblines::InsertOrUpdate(
            c, line.autoId,
            QStringLiteral("insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_TYPE, PRO_BRAND, PRO_MODEL,"
                           " PRO_BTU, ATTRIB, ATTRIB2, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, PRICE,"
                           " TAX_RATE, TAX, TOTAL, WARN_DATE, CUT_STOCK, STK_POST, EARN, S_PRICE,"
                           " FG_BILL) values (:inv_no, :pro_no, :pro_name, '1', :pro_brand, :pro_model,"
                           " :pro_btu, :attrib, :attrib2, :pro_qty, :pro_unit, :unit_price, :discount,"
                           " :price, :tax_rate, :tax, :total, :warn_date, :cut_stock, 4, 1, 0, 0)"
                           " returning AUTO"),
            QStringLiteral("update order1 set PRO_NO = :pro_no, PRO_NAME = :pro_name, PRO_TYPE = '1',"
                           " PRO_BRAND = :pro_brand, PRO_MODEL = :pro_model, PRO_BTU = :pro_btu,"
                           " ATTRIB = :attrib, ATTRIB2 = :attrib2, PRO_QTY = :pro_qty,"
                           " PRO_UNIT = :pro_unit, UNIT_PRICE = :unit_price, DISCOUNT = :discount,"
                           " PRICE = :price, TAX_RATE = :tax_rate, TAX = :tax, TOTAL = :total,"
                           " WARN_DATE = :warn_date, CUT_STOCK = :cut_stock, STK_POST = 4"
                           " where AUTO = :pauto and INV_NO = :inv_no"),
            values);
        // The totals are rewritten after the line is written and before the commit, so the line
        // and the header totals are committed together.
        const JobTotalsResult totals = writeTotals(c, kind, invNo);
        tx.commit();
        return Result{true, QString(), totals, autoId, false};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "saving a line of purchase" << invNo << "failed:" << e.detail();
        return Failed(e);
    }
}

// No stock test is made here, unlike SaveLine.
Result DeleteLine(const db::Connection& c, const PurchaseKind& kind, const QString& invNo, int autoId)
{
    try {
        db::WriteTransaction tx(c);
        db::LockRow(c, QStringLiteral("order0"), QStringLiteral("INV_NO"), invNo);
        // The delete is limited to this document's lines; the totals are rewritten and committed
        // even when no row matched the AUTO.
        db::ExecTouching(c, QStringLiteral("delete from order1 where AUTO = :pauto and INV_NO = :pinv_no"),
                         {{QStringLiteral(":pauto"), autoId}, {QStringLiteral(":pinv_no"), invNo}});
        const JobTotalsResult totals = writeTotals(c, kind, invNo);
        tx.commit();
        return Result{true, QString(), totals, autoId, false};
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "deleting line" << autoId << "of purchase" << invNo << "failed:" << e.detail();
        return Failed(e);
    }
}

} // namespace purchases
