#include "data/StockOnHand.h"

namespace {
// received - sold - used of the part whose code the three SQL terms give
// (a parameter or a column of the outer query).
QString movementsSql(const QString& orderCode, const QString& invoiceCode, const QString& jobCode)
{
    return QStringLiteral(
               " + coalesce((select sum(o.PRO_QTY) from order1 o"
               " where o.PRO_NO = %1 and o.STK_POST = 4), 0)"
               " - coalesce((select sum(i.PRO_QTY) from invoice1 i"
               " where i.PRO_NO = %2 and i.STK_POST = 3), 0)"
               " - coalesce((select sum(s.QTY) from service1 s"
               " where s.SPR_NO = %3 and s.STK_POST = 1), 0)")
        .arg(orderCode, invoiceCode, jobCode);
}
} // namespace

double StockOnHand(const db::Connection& connection, const QString& proNo)
{
    // One parameter name per use: not every driver binds a repeated name.
    const QString sql = QStringLiteral("select coalesce((select max(p.PRO_TOTAL) from part p where p.PRO_NO = :base), 0)")
        + movementsSql(QStringLiteral(":bought"), QStringLiteral(":sold"), QStringLiteral(":used"));
    const QVariant value = db::Value(connection, sql,
                                     {{QStringLiteral(":base"), proNo},
                                      {QStringLiteral(":bought"), proNo},
                                      {QStringLiteral(":sold"), proNo},
                                      {QStringLiteral(":used"), proNo}},
                                     0.0);
    return value.toDouble();
}

QString StockOnHandSql(const QString& partAlias)
{
    const QString code = partAlias + QStringLiteral(".PRO_NO");
    return QStringLiteral("(coalesce(%1.PRO_TOTAL, 0)").arg(partAlias) + movementsSql(code, code, code)
        + QLatin1Char(')');
}

double ShownStockOnHand(const QString& cutStock, double stockOnHand)
{
    return cutStock == QLatin1String("1") ? stockOnHand : 0.0;
}
