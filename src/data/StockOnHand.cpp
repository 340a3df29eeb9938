#include "data/StockOnHand.h"

#include <QStringList>

namespace {
// The line tables that move stock, with the posting mark that makes a line
// count and the column of the figure its quantities sum into (added for
// bought, taken off for sold and used).
struct Movement {
    const char* table;
    const char* code;     // the part code column
    const char* quantity; // the quantity column
    int posted;           // STK_POST of a line that moves stock
    const char* sum;      // BOUGHT, SOLD or USED
};
constexpr Movement Movements[] = {
    {"order1", "PRO_NO", "PRO_QTY", 4, "BOUGHT"},
    {"invoice1", "PRO_NO", "PRO_QTY", 3, "SOLD"},
    {"service1", "SPR_NO", "QTY", 1, "USED"},
};

QString figureSql(const QString& base, const QString& bought, const QString& sold, const QString& used)
{
    return QStringLiteral("(coalesce(%1, 0) + coalesce(%2, 0) - coalesce(%3, 0) - coalesce(%4, 0))")
        .arg(base, bought, sold, used);
}

// The sum of one table's counted quantities of the code `codeSql`.
QString sumOf(const Movement& m, const QString& codeSql)
{
    return QStringLiteral("(select sum(x.%1) from %2 x where x.%3 = %4 and x.STK_POST = %5)")
        .arg(QLatin1String(m.quantity), QLatin1String(m.table), QLatin1String(m.code), codeSql)
        .arg(m.posted);
}
} // namespace

double StockOnHand(const db::Connection& connection, const QString& proNo)
{
    // One parameter name per use: not every driver binds a repeated name.
    const QString sql = QStringLiteral("select ")
        + figureSql(QStringLiteral("(select max(p.PRO_TOTAL) from part p where p.PRO_NO = :base)"),
                    sumOf(Movements[0], QStringLiteral(":bought")), sumOf(Movements[1], QStringLiteral(":sold")),
                    sumOf(Movements[2], QStringLiteral(":used")));
    const QVariant value = db::Value(connection, sql,
                                     {{QStringLiteral(":base"), proNo},
                                      {QStringLiteral(":bought"), proNo},
                                      {QStringLiteral(":sold"), proNo},
                                      {QStringLiteral(":used"), proNo}},
                                     0.0);
    return value.toDouble();
}

QString StockMovedSql(const QString& codes)
{
    // Each table's counted lines of the parts, their quantity in the
    // table's own column (0 in the others), summed per part.
    QStringList lines;
    for (const Movement& m : Movements) {
        QStringList columns{QStringLiteral("x.%1 as PRO_NO").arg(QLatin1String(m.code))};
        for (const Movement& other : Movements)
            columns << (&other == &m ? QStringLiteral("x.") + QLatin1String(m.quantity) : QStringLiteral("0"))
                    + QStringLiteral(" as ") + QLatin1String(other.sum);
        lines << QStringLiteral("select %1 from %2 x where x.%3 in (%4) and x.STK_POST = %5")
                     .arg(columns.join(QStringLiteral(", ")), QLatin1String(m.table), QLatin1String(m.code), codes)
                     .arg(m.posted);
    }
    return QStringLiteral("select moved.PRO_NO, sum(moved.BOUGHT) as BOUGHT, sum(moved.SOLD) as SOLD,"
                          " sum(moved.USED) as USED from (%1) moved group by moved.PRO_NO")
        .arg(lines.join(QStringLiteral(" union all ")));
}

QString StockOnHandSql(const QString& partAlias, const QString& movedAlias)
{
    auto column = [](const QString& alias, const char* name) { return alias + QLatin1Char('.') + QLatin1String(name); };
    return figureSql(column(partAlias, "PRO_TOTAL"), column(movedAlias, "BOUGHT"), column(movedAlias, "SOLD"),
                     column(movedAlias, "USED"));
}

QString EveryPartStockOnHandSql(const QString& partAlias)
{
    const QString code = partAlias + QStringLiteral(".PRO_NO");
    return figureSql(partAlias + QStringLiteral(".PRO_TOTAL"), sumOf(Movements[0], code), sumOf(Movements[1], code),
                     sumOf(Movements[2], code));
}

double ShownStockOnHand(const QString& cutStock, double stockOnHand)
{
    return cutStock == QLatin1String("1") ? stockOnHand : 0.0;
}
