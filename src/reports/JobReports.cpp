/*
 * Declares the reports over the job headers. Each ReportSpec gathers its criteria, a statement
 * built from the chosen criteria, DeriveItem to add the item description to each row, the grid
 * columns, the sums and, through DeclareJobList, the printed list. The shared helpers in `job` and
 * the criterion builders keep the date range flags (--from, --to) and their bound parameters in
 * step across reports. JobReports builds every spec once and returns the same list after that.
 */
#include "reports/JobReports.h"
#include "common/ThaiDate.h"
#include "reports/JobListLayout.h"

using namespace print;

namespace reports {

namespace job {

// Four parts are always joined. For example, TYPE "TV ", BRAND "B", MODEL "M" and SER_NO1 " 7"
// give ITEM "TV  / B / M /  7", padding kept, and ITEM_PRINTED "TV / B / M / 7".
void DeriveItem(Row& row)
{
    const QStringList parts = {row.value(QStringLiteral("TYPE")).toString(), row.value(QStringLiteral("BRAND")).toString(),
                               row.value(QStringLiteral("MODEL")).toString(),
                               row.value(QStringLiteral("SER_NO1")).toString()};
    row.insert(QStringLiteral("ITEM"), parts.join(QStringLiteral(" / ")));
    QStringList trimmed;
    for (const QString& p : parts)
        trimmed << p.trimmed();
    row.insert(QStringLiteral("ITEM_PRINTED"), trimmed.join(QStringLiteral(" / ")));
}

// The column is compared in YmdSql's form against the two bound values. Both bounds are inclusive,
// and DateRangeParams supplies them.
QString DateRange(const QString& column) { return YmdSql(column) + QStringLiteral(" between :from and :to"); }

// Both bounds are read from the --from and --to flags that DateRangeCriterion declares and are put
// through YmdOf, so they share the column's form. The flag names here and there must stay the
// same.
QVariantMap DateRangeParams(const Criteria& criteria)
{
    return {{QStringLiteral(":from"), YmdOf(criteria.value(QStringLiteral("--from")))},
            {QStringLiteral(":to"), YmdOf(criteria.value(QStringLiteral("--to")))}};
}

// Only the from-caption changes with the category (0, 1, 2); the to-caption is the same for all.
ReportCriterion IntakeRange()
{
    return DateRangeCriterion(QStringLiteral("วันที่รับเครื่องตั้งแต่"), QStringLiteral("ถึงวันที่"),
                              {{QStringLiteral("0"), QStringLiteral("วันที่รับรถตั้งแต่")},
                               {QStringLiteral("1"), QStringLiteral("วันที่รับแจ้งตั้งแต่")},
                               {QStringLiteral("2"), QStringLiteral("วันที่รับซ่อมตั้งแต่")}});
}

} // namespace job

// The range is bound to the --from and --to flags that DateRangeParams reads. captionByCategory
// replaces fromCaption for the categories it lists.
ReportCriterion DateRangeCriterion(const QString& fromCaption, const QString& toCaption,
                                   const QMap<QString, QString>& fromCaptionByCategory)
{
    ReportCriterion c;
    c.kind = ReportCriterion::Kind::DateRange;
    c.flag = QStringLiteral("--from");
    c.secondFlag = QStringLiteral("--to");
    c.caption = fromCaption;
    c.secondCaption = toCaption;
    c.captionByCategory = fromCaptionByCategory;
    c.placeholder = QStringLiteral("DD/MM/YYYY");
    return c;
}

// values[i] is the flag's value when choices[i] is picked, and initialChoice is an index into
// choices. rerunsOnChange marks the choice so that changing it runs the report again.
ReportCriterion RerunningChoice(const QString& flag, const QString& caption, const QStringList& choices,
                                const QStringList& values, int initialChoice)
{
    ReportCriterion c;
    c.flag = flag;
    c.caption = caption;
    c.choices = choices;
    c.values = values;
    c.initialChoice = initialChoice;
    c.rerunsOnChange = true;
    return c;
}

// The month goes under --month and the year under --year, with the same rerun marking as
// RerunningChoice.
ReportCriterion RerunningMonth(const QString& monthCaption, const QString& yearCaption)
{
    ReportCriterion c;
    c.kind = ReportCriterion::Kind::Month;
    c.flag = QStringLiteral("--month");
    c.caption = monthCaption;
    c.secondFlag = QStringLiteral("--year");
    c.secondCaption = yearCaption;
    c.rerunsOnChange = true;
    return c;
}

namespace {

// The progress and income lists: the job number, the intake and return
// dates and the item, then the amount and state columns in `last`; the
// total under the amount.
JobList datedList(const QString& title, const QString& k, const QList<ListColumn>& last, const QString& footerMask)
{
    // The four fixed columns take 29 + 24 + 24 + 76.9 = 153.9 mm. With the 14 mm state and 28 mm
    // amount columns in `last`, the line is 195.9 mm, the whole printable width.
    return JobList{
        title,
        QList<ListColumn>{JobNoColumn(),
                          DateColumn("intake.date", "SERV_DATE",
                                     ByCategory(k, QStringLiteral("ว.ด.ป.รับ"), QStringLiteral("ว.ด.ป.รับแจ้ง"))),
                          DateColumn("return.date", "RECV_DATE",
                                     ByCategory(k, QStringLiteral("ว.ด.ป.ส่งคืน"), QStringLiteral("ว.ด.ป.ส่งงาน"))),
                          ItemColumn(k, 76.9)}
            + last,
        {TotalUnderAmount(footerMask)}};
}

} // namespace

ReportSpec ProgressReport()
{
    ReportSpec s = NewReport(QStringLiteral("TfMaster3"), QStringLiteral(" การดำเนินการซ่อม"));
    s.criteria = {job::IntakeRange(),
                  RerunningChoice(QStringLiteral("--state"), QStringLiteral("สถานะ"),
                                  {QStringLiteral("0. ระหว่างซ่อม/รับแจ้ง"), QStringLiteral("1. ซ่อมเสร็จ"),
                                   QStringLiteral("2. ส่งคืน/ส่งงาน "), QStringLiteral("ทุกประเภท")},
                                  {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("all")}, 3)};
    s.statement = [](const Criteria& c) {
        QVariantMap params = job::DateRangeParams(c);
        const QString chosen = c.value(QStringLiteral("--state"));
        // A single state is repeated three times, so the one "in (:p1, :p2, :p3)" serves both
        // cases. State "1" binds 1, 1, 1, and "all" binds 0, 1, 2.
        const QList<int> states = chosen == QLatin1String("all") ? QList<int>{0, 1, 2} : QList<int>(3, chosen.toInt());
        for (int i = 0; i < 3; ++i)
            params.insert(QStringLiteral(":p%1").arg(i + 1), QString::number(states.at(i)));
        // Filtered keeps the state condition off any PROCESS index, so the date range bounds the
        // read. Rows come newest job first.
        return Statement{QStringLiteral("select %1 from service where %2 and %3 in (:p1, :p2, :p3)"
                                        " order by SERV_NO desc")
                             .arg(job::ListColumns, job::DateRange(QStringLiteral("SERV_DATE")),
                                  job::Filtered(QStringLiteral("PROCESS"))),
                         params};
    };
    s.derive = job::DeriveItem;
    s.columns = {GridColumn("เลขที่", "SERV_NO", 110), GridColumn("วันที่", "SERV_DATE", 90),
                 GridColumn("ประเภท/ยี่ห้อ/รุ่น/หมายเลข", "ITEM", 420), GridColumn("วันส่งคืน/ส่งงาน", "RECV_DATE", 120),
                 StateGridColumn()};
    s.sums = {{QStringLiteral("TOTAL"), {}, FooterMask, false}};
    DeclareJobList(s, QStringLiteral("progress-report"), QStringLiteral("รายงานการดำเนินการ"), [](const PrintContext& p) {
        // Here the state column comes before the amount. The total prints with FooterMask.
        return datedList(QStringLiteral("รายงานการดำเนินการ"), p.category, {StateColumn(), AmountColumn()}, FooterMask);
    });
    return s;
}

ReportSpec OutstandingReport()
{
    ReportSpec s = NewReport(QStringLiteral("TfMaster4"), QStringLiteral(" รายงานสินค้าที่ลูกค้ายังไม่มารับคืน / ยังไม่ได้ส่งงาน"));
    s.processCaption = QStringLiteral("ประมวลผล");
    s.printCaption = QStringLiteral("พิมพ์&รายงาน");
    // Finished jobs not yet returned, of any date: read from the partial
    // index of exactly these jobs, which holds every column read here. The
    // state is written out, not bound, so the planner can see the index
    // serves it.
    s.statement = [](const Criteria&) {
        return Statement{QStringLiteral("select %1 from service where PROCESS = 1 order by SERV_NO desc")
                             .arg(job::ListColumns),
                         {}};
    };
    s.derive = job::DeriveItem;
    s.columns = {GridColumn("เลขที่", "SERV_NO", 110), GridColumn("วันที่ซ่อม", "SERV_DATE", 90),
                 GridColumn("วันนัดคืน/ส่งงาน", "EVAL_DATE", 120), GridColumn("ประเภท /  ยี่ห้อ / รุ่น / หมายเลข", "ITEM", 360),
                 GridColumn("จำนวนเงิน", "TOTAL", 110, MoneyMask), StateGridColumn()};
    s.sums = {{QStringLiteral("TOTAL"), QStringLiteral("รวมเป็นเงิน"), MoneyMask}};
    DeclareJobList(s, QStringLiteral("outstanding-report"), QStringLiteral("รายงานลูกค้ายังไม่มารับ"), [](const PrintContext& p) {
        const QString& k = p.category;
        // Categories 0 and 1 each have their own title; category 2 and any other get the third.
        const QString title = k == QLatin1String("0") ? QStringLiteral("รายงานลูกค้ายังไม่มารับ")
            : k == QLatin1String("1")                 ? QStringLiteral("รายงานยังไม่ส่งงานให้ลูกค้า")
                                                      : QStringLiteral("รายงานลูกค้ายังไม่รับเครื่องคืน");
        // These are the same widths as datedList, 195.9 mm in all, with the amount before the
        // state.
        return JobList{title,
                       {JobNoColumn(),
                        DateColumn("repair.date", "SERV_DATE", ByCategory(k, QStringLiteral("วันที่ซ่อม"), QStringLiteral("วันที่รับแจ้ง"))),
                        DateColumn("due.date", "EVAL_DATE", ByCategory(k, QStringLiteral("วันที่นัดรับ"), QStringLiteral("วันนัดส่งงาน"))),
                        ItemColumn(k, 76.9), AmountColumn(), StateColumn()},
                       {TotalUnderAmount(FooterMask)}};
    });
    return s;
}

ReportSpec IncomeReport()
{
    ReportSpec s = NewReport(QStringLiteral("TfMaster2"), QStringLiteral(" รายงานสรุปรายรับ"));
    s.criteria = {DateRangeCriterion(QStringLiteral("ตั้งแต่วันที่"), QStringLiteral("ถึงวันที่")),
                  RerunningChoice(QStringLiteral("--by"), QStringLiteral("กำหนดเงื่อนไขโดย"),
                                  {QStringLiteral("วันรับซ่อม / รับแจ้งซ่อม"), QStringLiteral("วันที่ส่งคืน / ส่งงาน ให้ลูกค้า")},
                                  {QStringLiteral("intake"), QStringLiteral("return")})};
    s.printCaption = QStringLiteral("&พิมพ์รายงาน");
    // A job not returned has a blank RECV_DATE, whose year-month-day form
    // sorts before every date: the range never takes it.
    s.statement = [](const Criteria& c) {
        // Any --by value other than "return" filters on the intake date, SERV_DATE.
        const QString date = c.value(QStringLiteral("--by")) == QLatin1String("return") ? QStringLiteral("RECV_DATE")
                                                                                         : QStringLiteral("SERV_DATE");
        // Unlike the progress report, rows come in ascending job number order.
        return Statement{QStringLiteral("select %1 from service where %2 order by SERV_NO")
                             .arg(job::ListColumns, job::DateRange(date)),
                         job::DateRangeParams(c)};
    };
    s.derive = job::DeriveItem;
    s.columns = {GridColumn("เลขที่", "SERV_NO", 110), GridColumn("วันที่รับ", "SERV_DATE", 90),
                 GridColumn("วันที่คืน/ส่งงาน", "RECV_DATE", 110), GridColumn("ประเภท /  ยี่ห้อ / รุ่น / หมายเลข", "ITEM", 360),
                 GridColumn("จำนวนเงิน", "TOTAL", 110, QStringLiteral("###,###,##0.00")), StateGridColumn()};
    s.sums = {{QStringLiteral("TOTAL"), QStringLiteral("รวมเป็นเงิน"), MoneyMask}};
    DeclareJobList(s, QStringLiteral("income-report"), QStringLiteral("รายงานสรุปรายรับ"), [](const PrintContext& p) {
        // The amount comes before the state, and the total prints with MoneyMask rather than the
        // progress list's FooterMask.
        return datedList(QStringLiteral("รายงานสรุปรายรับ"), p.category, {AmountColumn(), StateColumn()}, MoneyMask);
    });
    return s;
}

const QList<ReportSpec>& JobReports()
{
    // A function-local static is initialised once, on the first call, so every later call returns
    // the same list without building the specs again.
    static const QList<ReportSpec> reports = {ProgressReport(),    OutstandingReport(), IncomeReport(),
                                              CustomerReport(),    TechnicianReport(),  ProductTypeReport(),
                                              ServiceTaxReport()};
    return reports;
}

} // namespace reports
