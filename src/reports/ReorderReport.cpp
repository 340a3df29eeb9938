// The parts at their reorder point: every part (service charges too, their
// stock figured like a part's) whose quantity on hand is below its reorder
// quantity, in code or in name order.
#include "data/StockOnHand.h"
#include "reports/AppointmentAndStockReports.h"
#include "reports/PlainListLayout.h"

using namespace print;

namespace reports {

namespace {
const QString QuantityMask = QStringLiteral("###,###,##0.##");

Report reorderLayout(const PrintContext& p)
{
    PlainList list;
    list.title = QStringLiteral("รายงานอะไหล่ถึงจุดสั่งซื้อ");
    list.columns = {Printed("part.no", QStringLiteral("รหัสสินค้า"), 40, Field(QStringLiteral("PRO_NO"))),
                    Printed("part.name", QStringLiteral("ชื่อสินค้า"), 95.9, Field(QStringLiteral("PRO_NAME"))),
                    Printed("reorder", QStringLiteral("จำนวนต่ำสุด"), 30, Number(QStringLiteral("PRO_RORDER"), QuantityMask),
                            Align::Right),
                    Printed("on.hand", QStringLiteral("จำนวนที่มี"), 30, Number(QStringLiteral("ON_HAND"), QuantityMask),
                            Align::Right)};
    return PlainListReport(list, p);
}
} // namespace

ReportSpec ReorderReport()
{
    ReportSpec s = NewReport(QStringLiteral("TPoint"), QStringLiteral(" รายงานสินค้าถึงจุดสั่งซื้อ"));
    ReportCriterion order;
    order.flag = QStringLiteral("--order");
    order.caption = QStringLiteral("  จัดเรียงลำดับโดย  ");
    order.choices = {QStringLiteral("รหัสสินค้า / อะไหล่"), QStringLiteral("ชื่อสินค้า / อะไหล่")};
    order.values = {QStringLiteral("code"), QStringLiteral("name")};
    s.criteria = {order};
    s.processCommand = false;
    // One statement over the whole register, each part's figure summed
    // from the line tables' part-code indexes (EveryPartStockOnHandSql).
    // A part whose figure equals its reorder quantity is not short.
    s.statement = [](const Criteria& c) {
        const QString order = c.value(QStringLiteral("--order")) == QLatin1String("name")
            ? QStringLiteral("r.PRO_NAME, r.PRO_NO")
            : QStringLiteral("r.PRO_NO");
        return Statement{QStringLiteral("select r.PRO_NO, r.PRO_NAME, r.PRO_RORDER, r.ON_HAND from (select p.PRO_NO,"
                                        " p.PRO_NAME, coalesce(p.PRO_RORDER, 0) as PRO_RORDER, %1 as ON_HAND from part p) r"
                                        " where r.ON_HAND < r.PRO_RORDER order by %2")
                             .arg(EveryPartStockOnHandSql(QStringLiteral("p")), order),
                         {}};
    };
    s.documentName = QStringLiteral("reorder-report");
    s.documentCaption = QStringLiteral("รายงานอะไหล่ถึงจุดสั่งซื้อ");
    s.layout = reorderLayout;
    return s;
}

} // namespace reports
