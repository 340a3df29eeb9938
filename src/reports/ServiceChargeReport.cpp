// The service-charge report: the job lines of a date range whose code
// begins with a chosen two-digit prefix ("00" to "09"), in code order, with
// their sum.
#include "reports/AppointmentAndStockReports.h"
#include "reports/JobReports.h"
#include "reports/PlainListLayout.h"

using namespace print;

namespace reports {

namespace {
// The same mask formats the amount column and the sum line, so both print their money alike.
const QString AmountMask = QStringLiteral("###,###,##0.00");

// Ten two-character prefixes, "00" through "09"; for example i = 3 gives "03".
QStringList prefixes()
{
    QStringList list;
    for (int i = 0; i <= 9; ++i)
        list << QStringLiteral("0%1").arg(i);
    return list;
}

// The widths add up to 205.74 mm (12 + 24 + 36 + 98.74 + 35), and each row gets its running number
// from RowNumber rather than from a field.
Report chargeLayout(const PrintContext& p)
{
    PlainList list;
    list.title = QStringLiteral("รายงานค่าตรวจซ่อม / บริการ");
    list.printDateInHeader = true;
    list.margin = 5.08;
    list.columns = {Printed("row.no", QStringLiteral("ที่"), 12, RowNumber(), Align::Right),
                    Printed("service.date", QStringLiteral("วันที่"), 24, Field(QStringLiteral("SERV_DATE")), Align::Center),
                    Printed("code", QStringLiteral("รหัส"), 36, Field(QStringLiteral("SPR_NO"))),
                    Printed("description", QStringLiteral("ค่าตรวจซ่อม /  บริการ"), 98.74, Field(QStringLiteral("DESCRIP"))),
                    Printed("amount", QStringLiteral("จำนวนเงิน"), 35, Number(QStringLiteral("SUM"), AmountMask), Align::Right)};
    // The sum line adds the SUM field and prints under the column whose role is "amount", so
    // renaming that role would need this entry changed too.
    list.sum = PlainListSum{QStringLiteral("รวม"), QStringLiteral("SUM"), QStringLiteral("amount"), AmountMask};
    return PlainListReport(list, p);
}
} // namespace

ReportSpec ServiceChargeReport()
{
    ReportSpec s = NewReport(QStringLiteral("Trep_service"), QStringLiteral("ค่าอะไหล่ / ค่าบริการ ( เฉพาะรหัสนำหน้า 0 )"));
    ReportCriterion prefix;
    prefix.flag = QStringLiteral("--prefix");
    prefix.caption =
        QStringLiteral("  เลือกรหัสนำหน้า  รายการตรวจซ่อม / บริการ  ( จะแสดงรายการที่นำหน้าด้วยตัวเลขที่กำหนด )  ");
    // The same list serves as both choices and values, so the text shown for a choice is exactly
    // the prefix that is bound.
    prefix.choices = prefixes();
    prefix.values = prefixes();
    // Marked to take its initial choice again on every activation, so each return to the window
    // starts from the first prefix.
    prefix.resetOnActivation = true;
    s.criteria = {DateRangeCriterion(QStringLiteral("ตั้งแต่วันที่"), QStringLiteral("ถึงวันที่")), prefix};
    s.processCommand = false;
    s.printCaption = QStringLiteral("รายงาน");
    s.closeCaption = QStringLiteral("เลิก");
    // The jobs of the range from the service-date index, their lines by job
    // number; the prefix is bound as text.
    s.statement = [](const Criteria& c) {
        QVariantMap params = job::DateRangeParams(c);
        // The chosen prefix is matched against the first two characters of the line code; a code
        // "0312" matches prefix "03".
        params.insert(QStringLiteral(":prefix"), c.value(QStringLiteral("--prefix")));
        // Ordering by code, then job number, then AUTO keeps lines with the same code grouped and
        // in a fixed order.
        return Statement{QStringLiteral("select l.SERV_NO, SERV_DATE, l.SPR_NO, l.DESCRIP, l.SUM from service"
                                        " join service1 l on l.SERV_NO = service.SERV_NO where %1"
                                        " and substr(l.SPR_NO, 1, 2) = :prefix order by l.SPR_NO, l.SERV_NO, l.AUTO")
                             .arg(job::DateRange(QStringLiteral("SERV_DATE"))),
                         params};
    };
    // One sum over SUM, with no caption, formatted by the same mask as the printed amounts.
    s.sums = {{QStringLiteral("SUM"), {}, AmountMask, false}};
    s.documentName = QStringLiteral("service-charge-report");
    s.documentCaption = QStringLiteral("รายงานค่าตรวจซ่อม / บริการ");
    s.layout = chargeLayout;
    return s;
}

} // namespace reports
