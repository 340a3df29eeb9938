// The reports of "all" jobs of a range or those of one customer, one
// technician or one product type.
#include "common/ThaiDate.h"
#include "reports/JobListLayout.h"
#include "reports/JobReports.h"

using namespace print;

namespace reports {

namespace {

const QString RefusedMessage = QStringLiteral("ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้.");

// One of the three: what it reads, which column "one" picks by, and what
// "all" leaves out.
struct PickedBy {
    QString columns;     // read besides the job list's own
    QString pickColumn;  // CUST_NAME, MAKER_NAME, TYPE
    QString allFilter;   // a condition every row meets (technicians: finished or returned)
};

OnePick pickOf(const PickedBy& by, const QString& oneCaption, const QString& listCaption)
{
    OnePick p;
    p.oneCaption = oneCaption;
    p.listCaption = listCaption;
    p.refusedMessage = RefusedMessage;
    const QString column = by.pickColumn;
    // Every non-empty value of the range's jobs once, in order (a name with
    // a trailing blank is a name of its own).
    p.names = [column](const db::Connection& connection, const Criteria& c) {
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
    s.criteria = {job::IntakeRange()};
    s.onePick = pickOf(by, oneCaption, listCaption);
    s.statement = [by](const Criteria& c) {
        QVariantMap params = job::DateRangeParams(c);
        QString where = job::DateRange(QStringLiteral("SERV_DATE")) + by.allFilter;
        if (c.contains(QStringLiteral("--name"))) {
            where += QStringLiteral(" and %1 = :name").arg(job::Filtered(by.pickColumn));
            params.insert(QStringLiteral(":name"), c.value(QStringLiteral("--name")));
        }
        return Statement{QStringLiteral("select %1%2 from service where %3 order by SERV_NO")
                             .arg(job::ListColumns, by.columns, where),
                         params};
    };
    s.derive = job::DeriveItem;
    s.rowMessage = [](const Row& row) {
        const QString number = row.value(QStringLiteral("SERV_NO")).toString();
        return number.trimmed().isEmpty() ? QString() : QStringLiteral("หมายเลขใบรับเครื่อง = ") + number;
    };
}

QString intakeHeading(const QString& category)
{
    return ByCategory(category, QStringLiteral("ว.ด.ป.รับซ่อม"), QStringLiteral("ว.ด.ป.รับแจ้ง"));
}

QString byCategory3(const QString& category, const char* car, const char* notified, const char* other)
{
    return QString::fromUtf8(category == QLatin1String("0") ? car : category == QLatin1String("1") ? notified : other);
}

} // namespace

ReportSpec CustomerReport()
{
    ReportSpec s;
    s.screenName = QStringLiteral("TfMaster5");
    s.caption = QStringLiteral(" ชื่อลูกค้าที่นำสินค้ามาซ่อม / แจ้งซ่อม");
    declarePick(s, {QStringLiteral(", CUST_NAME"), QStringLiteral("CUST_NAME"), {}}, QStringLiteral("1. เฉพาะราย"),
                QStringLiteral("ชื่อลูกค้าที่ต้องการให้แสดง"));
    s.columns = {GridColumn("เลขที่", "SERV_NO", 110), GridColumn("วันที่", "SERV_DATE", 90),
                 GridColumn("ชื่อลูกค้า", "CUST_NAME", 220), GridColumn("ประเภท /  ยี่ห้อ / รุ่น / หมายเลข", "ITEM", 300),
                 GridColumn("รวม", "TOTAL", 100, MoneyMask), GridColumn("สถานะ", "PROCESS", 60)};
    s.columns.last().align = Qt::AlignCenter;
    s.sums = {{QStringLiteral("TOTAL"), {}, MoneyMask}};
    s.documentName = QStringLiteral("customer-report");
    s.documentCaption = QStringLiteral("รายงานลูกค้าที่นำเครื่องมาซ่อม");
    s.layout = [](const PrintContext& p) {
        JobList l;
        l.title = byCategory3(p.category, "รายงานลูกค้าที่นำรถมาซ่อม", "รายงานลูกค้าที่แจ้งซ่อม",
                              "รายงานลูกค้าที่นำเครื่องมาซ่อม");
        l.columns = {Printed("job.no", QStringLiteral("เลขที่"), 30, Field(QStringLiteral("SERV_NO"))),
                     Printed("intake.date", intakeHeading(p.category), 25, Field(QStringLiteral("SERV_DATE")), Align::Center),
                     Printed("customer.name", QStringLiteral("ชื่อลูกค้า"), 95.9, Field(QStringLiteral("CUST_NAME"))),
                     Printed("amount", QStringLiteral("จำนวนเงิน"), 30, Number(QStringLiteral("TOTAL"), MoneyMask), Align::Right),
                     Printed("state", QStringLiteral("สถานะ"), 15, Field(QStringLiteral("PROCESS")), Align::Center)};
        l.footer = {{QStringLiteral("TOTAL"), QStringLiteral("amount"), FooterMask}};
        return JobListReport(l, p);
    };
    return s;
}

ReportSpec TechnicianReport()
{
    ReportSpec s;
    s.screenName = QStringLiteral("TfMaster6");
    s.caption = QStringLiteral(" ผลงานช่าง");
    // Jobs still under repair have earned no commission yet. (+ 0: checked
    // on the range's rows, never read from the state index, see Filtered.)
    declarePick(s, {QStringLiteral(", SUM, MAKER_NAME, MAKER_PERC, FOR_MAKER"), QStringLiteral("MAKER_NAME"),
                    QStringLiteral(" and PROCESS + 0 >= 1")},
                QStringLiteral("1. เฉพาะราย"), QStringLiteral("ชื่อช่างที่ต้องการให้แสดง"));
    s.note = QStringLiteral(" จะมีรายการเปลี่ยนแปลงหลังจากบันทึกการซ่อมเสร็จแล้ว ...");
    s.columns = {GridColumn("เลฃที่", "SERV_NO", 110), GridColumn("ชื่อช่าง", "MAKER_NAME", 150),
                 GridColumn("รายการ", "ITEM", 320), GridColumn("เป็นเงินรวม", "SUM", 110, MoneyMask),
                 GridColumn("อัตรา %", "MAKER_PERC", 70, QStringLiteral("##0.00")), GridColumn("% ช่าง", "FOR_MAKER", 100, MoneyMask)};
    s.sums = {{QStringLiteral("SUM"), {}, MoneyMask, false}, {QStringLiteral("FOR_MAKER"), {}, MoneyMask}};
    s.documentName = QStringLiteral("technician-report");
    s.documentCaption = QStringLiteral("รายงานผลงานช่าง");
    s.layout = [](const PrintContext& p) {
        const QString mask = QStringLiteral("###,###,##0.00");
        JobList l;
        l.title = QStringLiteral(" รายงานผลงานช่าง");
        l.legend = false;
        l.columns = {Printed("job.no", QStringLiteral("เลขที่"), 29, Field(QStringLiteral("SERV_NO"))),
                     Printed("technician", QStringLiteral("ชื่อช่าง"), 35, Field(QStringLiteral("MAKER_NAME"))),
                     Printed("item", QStringLiteral("รายการ"), 60.9, Field(QStringLiteral("ITEM_PRINTED"))),
                     Printed("amount", QStringLiteral("เป็นเงินรวม"), 26, Number(QStringLiteral("SUM"), mask), Align::Right),
                     Printed("rate", QStringLiteral("อัตรา %"), 18, Number(QStringLiteral("MAKER_PERC"), QStringLiteral("##0.00")),
                             Align::Right),
                     Printed("commission", QStringLiteral("% ช่าง"), 27, Number(QStringLiteral("FOR_MAKER"), mask), Align::Right)};
        l.footer = {{QStringLiteral("SUM"), QStringLiteral("amount"), mask},
                    {QStringLiteral("FOR_MAKER"), QStringLiteral("commission"), mask}};
        return JobListReport(l, p);
    };
    return s;
}

ReportSpec ProductTypeReport()
{
    ReportSpec s;
    s.screenName = QStringLiteral("TfMaster7");
    s.caption = QStringLiteral("ประเภทสินค้าที่ซ่อม / ได้รับแจ้งซ่อม");
    declarePick(s, {{}, QStringLiteral("TYPE"), {}}, QStringLiteral("1. เฉพาะประเภท"),
                QStringLiteral("ชื่อสินค้าที่ต้องการให้แสดง"));
    s.columns = {GridColumn("เลขที่", "SERV_NO", 110), GridColumn("วันที่", "SERV_DATE", 90),
                 GridColumn("ประเภท /  ยี่ห้อ / รุ่น / หมายเลข", "ITEM", 420), GridColumn("รวม", "TOTAL", 110, MoneyMask),
                 GridColumn("สถานะ", "PROCESS", 60)};
    s.columns.last().align = Qt::AlignCenter;
    s.sums = {{QStringLiteral("TOTAL"), {}, MoneyMask}};
    s.documentName = QStringLiteral("product-type-report");
    s.documentCaption = QStringLiteral("รายงานประเภทสินค้าที่ซ่อม");
    s.layout = [](const PrintContext& p) {
        JobList l;
        l.title = byCategory3(p.category, "รายงานประเภทรถที่ซ่อม", "รายงานประเภทสินค้าที่แจ้งซ่อม",
                              "รายงานประเภทสินค้าที่ซ่อม");
        l.columns = {Printed("row.no", QStringLiteral("ลำดับที่"), 14, RowNumber(), Align::Center),
                     Printed("job.no", QStringLiteral("เลขที่"), 29, Field(QStringLiteral("SERV_NO"))),
                     Printed("intake.date", intakeHeading(p.category), 24, Field(QStringLiteral("SERV_DATE")), Align::Center),
                     Printed("item", ItemHeading(p.category), 86.9, Field(QStringLiteral("ITEM_PRINTED"))),
                     Printed("amount", QStringLiteral("จำนวนเงิน"), 28, Number(QStringLiteral("TOTAL"), MoneyMask), Align::Right),
                     Printed("state", QStringLiteral("สถานะ"), 14, Field(QStringLiteral("PROCESS")), Align::Center)};
        l.footer = {{QStringLiteral("TOTAL"), QStringLiteral("amount"), FooterMask}};
        return JobListReport(l, p);
    };
    return s;
}

} // namespace reports
