// The reports of "all" jobs of a range or those of one customer, one
// technician or one product type.
#include "common/ThaiDate.h"
#include "reports/JobListLayout.h"
#include "reports/JobReports.h"

using namespace print;

namespace reports {

namespace {

// This is the OnePick refused message, shown when "one" is chosen before an "all" run has found
// rows.
const QString RefusedMessage = QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้.");

// One of the three: what it reads, which column "one" picks by, and what
// "all" leaves out.
struct PickedBy {
    // Begins with a comma because it is appended straight after job::ListColumns in the select
    // list; it is empty when nothing extra is read.
    QString columns;     // read besides the job list's own
    QString pickColumn;  // CUST_NAME, MAKER_NAME, TYPE
    // Begins with " and " because it is appended directly after the date-range condition; it is
    // empty for no filter.
    QString allFilter;   // a condition every row meets (technicians: finished or returned)
};

OnePick pickOf(const PickedBy& by, const QString& oneCaption, const QString& listCaption)
{
    OnePick p;
    p.oneCaption = oneCaption;
    p.listCaption = listCaption;
    p.refusedMessage = RefusedMessage;
    const QString column = by.pickColumn;
    // The names field is only given when "all" reads every row of the range. With a filter, the
    // run's rows could miss names, so the names query below reads the range again.
    if (by.allFilter.isEmpty())
        p.namesField = column;
    // Every non-empty value of the range's jobs once, in order (a name with
    // a trailing blank is a name of its own).
    p.names = [column](const db::Connection& connection, const Criteria& c) {
        // The pick column is spliced into the SQL text, while the dates are bound as parameters.
        // This query never applies allFilter.
        QSqlQuery q = db::Run(connection,
                              QStringLiteral("select distinct %1 from service where %2 and %1 <> '' order by %1")
                                  .arg(column, job::DateRange(QStringLiteral("SERV_DATE"))),
                              job::DateRangeParams(c));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        return names;
    };
    return p;
}

void declarePick(ReportSpec& s, const PickedBy& by, const QString& oneCaption, const QString& listCaption)
{
    // The intake date range is the only criterion; "all" or "one" comes from the one-pick.
    s.criteria = {job::IntakeRange()};
    s.onePick = pickOf(by, oneCaption, listCaption);
    s.statement = [by](const Criteria& c) {
        QVariantMap params = job::DateRangeParams(c);
        // For technicians this yields "<date range> and PROCESS + 0 >= 1"; for the other two
        // reports it is the range alone.
        QString where = job::DateRange(QStringLiteral("SERV_DATE")) + by.allFilter;
        // The --name option is present only when "one" is chosen; it narrows the statement to that
        // name, which is bound as a parameter.
        if (c.contains(QStringLiteral("--name"))) {
            where += QStringLiteral(" and %1 = :name").arg(job::Filtered(by.pickColumn));
            params.insert(QStringLiteral(":name"), c.value(QStringLiteral("--name")));
        }
        return Statement{QStringLiteral("select %1%2 from service where %3 order by SERV_NO")
                             .arg(job::ListColumns, by.columns, where),
                         params};
    };
    s.derive = job::DeriveItem;
    // A row whose job number is blank after trimming gives no message.
    s.rowMessage = [](const Row& row) {
        const QString number = row.value(QStringLiteral("SERV_NO")).toString();
        return number.trimmed().isEmpty() ? QString() : QStringLiteral("หมายเลขใบรับเครื่อง = ") + number;
    };
}

ListColumn intakeDate(const QString& category, double width)
{
    return DateColumn("intake.date", "SERV_DATE",
                      ByCategory(category, QStringLiteral("ว.ด.ป.รับซ่อม"), QStringLiteral("ว.ด.ป.รับแจ้ง")), width);
}

QString byCategory3(const QString& category, const char* car, const char* notified, const char* other)
{
    // Category "0" takes the first text, "1" the second, and any other value, empty included, the
    // third. The literals are UTF-8, hence fromUtf8.
    return QString::fromUtf8(category == QLatin1String("0") ? car : category == QLatin1String("1") ? notified : other);
}

} // namespace

ReportSpec CustomerReport()
{
    ReportSpec s = NewReport(QStringLiteral("TfMaster5"), QStringLiteral(" ชื่อลูกค้าที่นำสินค้ามาซ่อม / แจ้งซ่อม"));
    // The customer name is both read and picked by; with no filter, the names come from the run's
    // own rows.
    declarePick(s, {QStringLiteral(", CUST_NAME"), QStringLiteral("CUST_NAME"), {}}, QStringLiteral("1. เฉพาะราย"),
                QStringLiteral("ชื่อลูกค้าที่ต้องการให้แสดง"));
    s.columns = {GridColumn("เลขที่", "SERV_NO", 110), GridColumn("วันที่", "SERV_DATE", 90),
                 GridColumn("ชื่อลูกค้า", "CUST_NAME", 220), GridColumn("ประเภท /  ยี่ห้อ / รุ่น / หมายเลข", "ITEM", 300),
                 GridColumn("รวม", "TOTAL", 100, MoneyMask), StateGridColumn()};
    s.sums = {{QStringLiteral("TOTAL"), {}, MoneyMask}};
    DeclareJobList(s, QStringLiteral("customer-report"), QStringLiteral("รายงานลูกค้าที่นำเครื่องมาซ่อม"), [](const PrintContext& p) {
        return JobList{byCategory3(p.category, "รายงานลูกค้าที่นำรถมาซ่อม", "รายงานลูกค้าที่แจ้งซ่อม",
                                   "รายงานลูกค้าที่นำเครื่องมาซ่อม"),
                       {JobNoColumn(30), intakeDate(p.category, 25),
                        Printed("customer.name", QStringLiteral("ชื่อลูกค้า"), 95.9, Field(QStringLiteral("CUST_NAME"))),
                        AmountColumn(30), StateColumn(15)},
                       {TotalUnderAmount(FooterMask)}};
    });
    return s;
}

ReportSpec TechnicianReport()
{
    ReportSpec s = NewReport(QStringLiteral("TfMaster6"), QStringLiteral(" ผลงานช่าง"));
    // Jobs still under repair have earned no commission yet. (+ 0: checked
    // on the range's rows, never read from the state index, see Filtered.)
    declarePick(s, {QStringLiteral(", SUM, MAKER_NAME, MAKER_PERC, FOR_MAKER"), QStringLiteral("MAKER_NAME"),
                    QStringLiteral(" and PROCESS + 0 >= 1")},
                QStringLiteral("1. เฉพาะราย"), QStringLiteral("ชื่อช่างที่ต้องการให้แสดง"));
    s.note = QStringLiteral(" จะมีรายการเปลี่ยนแปลงหลังจากบันทึกการซ่อมเสร็จแล้ว ...");
    s.columns = {GridColumn("เลฃที่", "SERV_NO", 110), GridColumn("ชื่อช่าง", "MAKER_NAME", 150),
                 GridColumn("รายการ", "ITEM", 320), GridColumn("เป็นเงินรวม", "SUM", 110, MoneyMask),
                 GridColumn("อัตรา %", "MAKER_PERC", 70, QStringLiteral("##0.00")), GridColumn("% ช่าง", "FOR_MAKER", 100, MoneyMask)};
    // The SUM total is kept out of the totals bar (shown is false) but still reaches the printed
    // list; FOR_MAKER is shown.
    s.sums = {{QStringLiteral("SUM"), {}, MoneyMask, false}, {QStringLiteral("FOR_MAKER"), {}, MoneyMask}};
    DeclareJobList(s, QStringLiteral("technician-report"), QStringLiteral("รายงานผลงานช่าง"), [](const PrintContext&) {
        const QString mask = QStringLiteral("###,###,##0.00");
        return JobList{
            QStringLiteral(" รายงานผลงานช่าง"),
            {JobNoColumn(), Printed("technician", QStringLiteral("ชื่อช่าง"), 35, Field(QStringLiteral("MAKER_NAME"))),
             Printed("item", QStringLiteral("รายการ"), 60.9, Field(QStringLiteral("ITEM_PRINTED"))),
             Printed("amount", QStringLiteral("เป็นเงินรวม"), 26, Number(QStringLiteral("SUM"), mask), Align::Right),
             Printed("rate", QStringLiteral("อัตรา %"), 18, Number(QStringLiteral("MAKER_PERC"), QStringLiteral("##0.00")),
                     Align::Right),
             Printed("commission", QStringLiteral("% ช่าง"), 27, Number(QStringLiteral("FOR_MAKER"), mask), Align::Right)},
            {{QStringLiteral("SUM"), QStringLiteral("amount"), mask},
             {QStringLiteral("FOR_MAKER"), QStringLiteral("commission"), mask}},
            false}; // no state legend
    });
    return s;
}

ReportSpec ProductTypeReport()
{
    ReportSpec s = NewReport(QStringLiteral("TfMaster7"), QStringLiteral("ประเภทสินค้าที่ซ่อม / ได้รับแจ้งซ่อม"));
    // Reads only the job list's own columns and filters nothing, so the names also come from the
    // run's rows.
    declarePick(s, {{}, QStringLiteral("TYPE"), {}}, QStringLiteral("1. เฉพาะประเภท"),
                QStringLiteral("ชื่อสินค้าที่ต้องการให้แสดง"));
    s.columns = {GridColumn("เลขที่", "SERV_NO", 110), GridColumn("วันที่", "SERV_DATE", 90),
                 GridColumn("ประเภท /  ยี่ห้อ / รุ่น / หมายเลข", "ITEM", 420), GridColumn("รวม", "TOTAL", 110, MoneyMask),
                 StateGridColumn()};
    s.sums = {{QStringLiteral("TOTAL"), {}, MoneyMask}};
    DeclareJobList(s, QStringLiteral("product-type-report"), QStringLiteral("รายงานประเภทสินค้าที่ซ่อม"), [](const PrintContext& p) {
        return JobList{byCategory3(p.category, "รายงานประเภทรถที่ซ่อม", "รายงานประเภทสินค้าที่แจ้งซ่อม",
                                   "รายงานประเภทสินค้าที่ซ่อม"),
                       {Printed("row.no", QStringLiteral("ลำดับที่"), 14, RowNumber(), Align::Center), JobNoColumn(),
                        intakeDate(p.category, 24), ItemColumn(p.category, 86.9), AmountColumn(), StateColumn()},
                       {TotalUnderAmount(FooterMask)}};
    });
    return s;
}

} // namespace reports
