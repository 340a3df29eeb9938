// The next-appointment report: the jobs whose next appointment falls in a
// date range, of one progress state or all, in the order the clerk chooses.
#include "common/ThaiDate.h"
#include "reports/AppointmentAndStockReports.h"
#include "reports/JobReports.h"
#include "reports/PlainListLayout.h"

using namespace print;

namespace reports {

namespace {
// The position of the chosen value does two jobs: positions 0 to 2 are the PROCESS codes sent to
// the query, and the same position picks the printed title from Titles. "all" at position 3
// applies no single-state filter.
const QStringList States = {QStringLiteral("in-service"), QStringLiteral("finished"), QStringLiteral("returned"),
                            QStringLiteral("all")};
// Each value here is matched by orderSql; a value it does not know gets the customer order.
const QStringList Orders = {QStringLiteral("customer"), QStringLiteral("appointment"), QStringLiteral("job"),
                            QStringLiteral("service-date")};

// The printed title of each state, in the order of States.
const QStringList Titles = {QStringLiteral("รายงานสถานะการนัดกลุ่มที่อยู่ระหว่างบริการ"),
                            QStringLiteral("รายงานสถานะการนัดกลุ่มที่ให้บริการเสร็จแล้ว"),
                            QStringLiteral("รายงานสถานะการนัดกลุ่มที่ส่งคืนให้ลูกค้าแล้ว"),
                            QStringLiteral("รายงานสถานะการนัด")};

// Dates order by their year-month-day form, ties by job number.
QString orderSql(const QString& order)
{
    // Example: with the appointment order, two jobs due on the same next date sort by NEXT_TIME
    // and then by SERV_NO, so the listing order is stable.
    if (order == QLatin1String("appointment"))
        return YmdSql(QStringLiteral("NEXT_DATE")) + QStringLiteral(", NEXT_TIME, SERV_NO");
    if (order == QLatin1String("job"))
        return QStringLiteral("SERV_NO");
    if (order == QLatin1String("service-date"))
        return YmdSql(QStringLiteral("SERV_DATE")) + QStringLiteral(", SERV_NO");
    // This is used both for "customer" and for any value not matched above, such as an empty one.
    return QStringLiteral("CUST_NAME, SERV_NO");
}

Report appointmentLayout(const PrintContext& p)
{
    PlainList list;
    // indexOf gives -1 for a missing or unknown state, and value(-1, default) then falls back to
    // the first title. For example, "finished" gives 1, which selects the second title.
    list.title = Titles.value(States.indexOf(p.criteria.value(QStringLiteral("--state"))), Titles.first());
    list.underlinedTitle = true;
    list.margin = 9.9;
    // The six printed widths add up to 196.1. They are separate from the grid widths in s.columns,
    // so changing one does not change the other.
    list.columns = {Printed("job.no", QStringLiteral("เลขใบสำคัญ"), 30, Field(QStringLiteral("SERV_NO"))),
                    Printed("service.date", QStringLiteral("วันที่บริการ"), 24, Field(QStringLiteral("SERV_DATE")),
                            Align::Center),
                    Printed("customer", QStringLiteral("ลูกค้า"), 50, Field(QStringLiteral("CUST_NAME"))),
                    Printed("next.date", QStringLiteral("วันที่นัดครั้งต่อไป"), 30, Field(QStringLiteral("NEXT_DATE")),
                            Align::Center),
                    Printed("next.time", QStringLiteral("เวลา"), 14, Field(QStringLiteral("NEXT_TIME")), Align::Center),
                    Printed("next.purpose", QStringLiteral("วัตถุประสงค์"), 48.1, Field(QStringLiteral("NEXT_SERV")))};
    return PlainListReport(list, p);
}
} // namespace

ReportSpec AppointmentReport()
{
    ReportSpec s = NewReport(QStringLiteral("Trep_appointment"), QStringLiteral(" รายงานการนัดให้บริการครั้งต่อไป"));
    // With rerunsOnChange set, changing either date reruns the query at once, just as changing one
    // of the two choices does.
    ReportCriterion range = DateRangeCriterion(QStringLiteral("วันที่เริ่มต้น"), QStringLiteral("วันที่สิ้นสุด"));
    range.rerunsOnChange = true;
    // Each choice lists its Thai captions in the same positions as its values (States, Orders), so
    // the clerk sees the caption while the criteria carry the value. Reordering one list without
    // the other would send the wrong state or order.
    s.criteria = {range,
                  RerunningChoice(QStringLiteral("--state"), QStringLiteral("  สถานะ  "),
                                  {QStringLiteral("ระหว่างบริการ"), QStringLiteral("ให้บริการเสร็จแล้ว"),
                                   QStringLiteral("ส่งคืนแล้ว"), QStringLiteral("ทั้งหมด")},
                                  States),
                  RerunningChoice(QStringLiteral("--order"), QStringLiteral("  จัดเรียงโดย  "),
                                  {QStringLiteral("ลูกค้า"), QStringLiteral("วันที่นัด"), QStringLiteral("ใบสำคัญ"),
                                   QStringLiteral("วันที่ให้บริการ")},
                                  Orders)};
    // last() is the order choice.
    s.criteria.last().startsRow = true; // three groups in one row pass 1024 pixels
    s.processCaption = QStringLiteral("ประมวลผล");
    s.printCaption = QStringLiteral("พิมพ์");
    s.closeCaption = QStringLiteral("เลิก");
    // A range of the appointment-date index; a job without an appointment
    // (blank or masked date) has a year-month-day form below every date.
    s.statement = [](const Criteria& c) {
        // A value of -1 (unknown state) or 3 ("all") fails the test below and keeps the default
        // term.
        const int state = States.indexOf(c.value(QStringLiteral("--state")));
        QVariantMap params = job::DateRangeParams(c);
        // This is the state term used when no single state is chosen, so the statement always has
        // a term between its two "and"s.
        QString stateSql = QStringLiteral("PROCESS + 0 >= 0");
        if (state >= 0 && state < 3) {
            stateSql = job::Filtered(QStringLiteral("PROCESS")) + QStringLiteral(" = :state");
            // The state goes in as its digit. For example, "returned" is at position 2 and is
            // bound as "2".
            params.insert(QStringLiteral(":state"), QString::number(state));
        }
        // %1 is the next-date range, whose parameters come from DateRangeParams; %2 is the state
        // term; %3 is the chosen order.
        return Statement{QStringLiteral("select SERV_NO, SERV_DATE, CUST_NAME, NEXT_DATE, NEXT_TIME, NEXT_SERV, PROCESS"
                                        " from service where %1 and %2 order by %3")
                             .arg(job::DateRange(QStringLiteral("NEXT_DATE")), stateSql,
                                  orderSql(c.value(QStringLiteral("--order")))),
                         params};
    };
    s.columns = {GridColumn("เลขใบสำคัญ", "SERV_NO", 110), GridColumn("วันที่ให้บริการ", "SERV_DATE", 100),
                 GridColumn("ชื่อลูกค้า", "CUST_NAME", 240), GridColumn("วันที่นัดครั้งต่อไป", "NEXT_DATE", 120),
                 GridColumn("เวลานัด", "NEXT_TIME", 70), GridColumn("นัดเพื่อ", "NEXT_SERV", 260)};
    s.documentName = QStringLiteral("appointment-report");
    s.documentCaption = QStringLiteral("รายงานการนัดให้บริการครั้งต่อไป");
    // The layout is called when printing, with the criteria in use at that moment, which is how
    // the title follows the state that was run.
    s.layout = appointmentLayout;
    return s;
}

const QList<ReportSpec>& AppointmentAndStockReports()
{
    // The list is built on the first call only. C++ makes this static initialization happen once,
    // even across threads.
    static const QList<ReportSpec> reports = {AppointmentReport(), ReorderReport(), ServiceChargeReport()};
    return reports;
}

} // namespace reports
