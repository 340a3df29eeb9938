// The service tax report: the VAT jobs returned in a month, with their value
// before VAT and their VAT, for the shop's monthly sales-tax return.
#include "common/Money.h"
#include "common/ThaiDate.h"
#include "reports/JobListLayout.h"
#include "reports/JobReports.h"

using namespace print;

namespace reports {

namespace {

// Formats the footer totals and the window's sums.
const QString TotalsMask = QStringLiteral("##,###,#00.00");
// The width inside the margins: US letter is 215.9 mm across, and the 10 mm left and right margins
// set below leave 195.9 mm.
constexpr double PageWidth = 215.9 - 20;

// One printed column: `role` names the page element, and `x` and `width` are millimetres from the
// left margin.
struct TaxColumn {
    const char* role;
    const char* heading;
    double x, width;
    Align align;
};
// The columns abut, each starting where the last ends: 24, 54, 135.9, 167.9, and 167.9 + 28 =
// 195.9 = PageWidth. The footer reads entries 3 and 4 for value and VAT, so the order matters.
const TaxColumn TaxColumns[] = {
    {"job.date", "วัน/เดือน/ปี", 0, 24, Align::Center},   {"job.no", "เลขใบสำคัญ", 24, 30, Align::Center},
    {"customer.name", "รายการ", 54, 81.9, Align::Left}, {"value", "มูลค่าสินค้า/บริการ", 135.9, 32, Align::Right},
    {"vat", "ภาษีมูลค่าเพิ่ม", 167.9, 28, Align::Right},
};

Report taxLayout(const PrintContext& p)
{
    // Reads the shop's name and tax number each time the layout is built; with no row in shopsys
    // an empty Row leaves both printed blank.
    const QVariantMap shop = [&] {
        QSqlQuery q = db::Run(p.connection, QStringLiteral("select OF_NAME, OF_TAXID from shopsys"));
        const QList<Row> rows = RowsFromQuery(q);
        return rows.isEmpty() ? Row() : rows.first();
    }();
    Report r;
    r.documentTitle = QStringLiteral("รายงานภาษีซ่อม / บริการ");
    r.paper = LetterPaper;
    r.margins = {10, 10, 10, 10};
    r.pageHeader.height = 30;
    // The title and the reference line are centred across the page with 30 mm kept clear at each
    // side.
    r.pageHeader
        .text("title", {30, 0, PageWidth - 60, 9}, Fixed(QStringLiteral("เอกสารอ้างอิงบัญชีรายงานภาษีซ่อม / บริการ")),
              ListStyle(Align::Center, 18, true))
        .text("reference.only", {30, 9, PageWidth - 60, 6},
              Fixed(QStringLiteral("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)")), ListStyle(Align::Center))
        .text("shop.caption", {0, 16, 40, 6}, Fixed(QStringLiteral("ชื่อสถานประกอบการ")), ListStyle())
        .text("shop.name", {40, 16, 120, 6}, Fixed(shop.value(QStringLiteral("OF_NAME")).toString().trimmed()), ListStyle())
        .text("taxid.caption", {0, 22, 40, 6}, Fixed(QStringLiteral("เลขประจำตัวผู้เสียภาษี")), ListStyle())
        .text("taxid", {40, 22, 60, 6}, Fixed(shop.value(QStringLiteral("OF_TAXID")).toString().trimmed()), ListStyle())
        .text("page.caption", {PageWidth - 30, 22, 10, 6}, Fixed(QStringLiteral("หน้า")), ListStyle(Align::Right))
        .text("page.no", {PageWidth - 19, 22, 19, 6}, PageNumber(), ListStyle());

    r.columnHeader.height = 8;
    r.columnHeader.rect("heading.frame", {0, 0.5, PageWidth, 7});
    r.detail.height = 6.5;
    // Each column gets a heading and a detail text, both inset 1 mm on either side of its frame.
    for (const TaxColumn& c : TaxColumns) {
        const QString role = QString::fromLatin1(c.role);
        r.columnHeader.text(role + QStringLiteral(".heading"), {c.x + 1, 1, c.width - 2, 6},
                            Fixed(QString::fromUtf8(c.heading)), ListStyle(Align::Center, 13, true));
        // Maps a role to its field; any role not named here falls through to STAX, so a new column
        // needs its own branch.
        const QString field = role == QLatin1String("job.date") ? QStringLiteral("SERV_DATE")
            : role == QLatin1String("job.no")                   ? QStringLiteral("SERV_NO")
            : role == QLatin1String("customer.name")            ? QStringLiteral("CUST_NAME")
            : role == QLatin1String("value")                    ? QStringLiteral("VALUE")
                                                                : QStringLiteral("STAX");
        // Right alignment doubles as the money test: right-aligned columns print as numbers
        // through MoneyMask, the others as plain fields.
        const bool money = c.align == Align::Right;
        r.detail.text(role, {c.x + 1, 0.3, c.width - 2, 6}, money ? Number(field, MoneyMask) : Field(field),
                      ListStyle(c.align));
    }

    // The whole month's totals on every page.
    r.pageFooter.height = 16;
    // Footer totals come from `p.sums` by field name and line up under the value and VAT columns;
    // the grand total is trimmed of the mask's padding before " บาท" is added.
    r.pageFooter.rect("footer.frame", {0, 1, PageWidth, 8})
        .text("total.caption", {100, 2, 30, 6}, Fixed(QStringLiteral("รวม")), ListStyle(Align::Right, 13, true))
        .text("total.value", {TaxColumns[3].x + 1, 2, TaxColumns[3].width - 2, 6},
              Fixed(money::FormatUnits(p.sums.value(QStringLiteral("VALUE")), TotalsMask)), ListStyle(Align::Right, 13, true))
        .text("total.vat", {TaxColumns[4].x + 1, 2, TaxColumns[4].width - 2, 6},
              Fixed(money::FormatUnits(p.sums.value(QStringLiteral("STAX")), TotalsMask)), ListStyle(Align::Right, 13, true))
        .text("grand.total", {0, 10, PageWidth, 6},
              Fixed(QStringLiteral("ยอดรวมทั้งสิ้น : ") + money::FormatUnits(p.sums.value(QStringLiteral("TOTAL")), TotalsMask).trimmed()
                    + QStringLiteral(" บาท")),
              ListStyle(Align::Right, 13, true));
    return r;
}

} // namespace

ReportSpec ServiceTaxReport()
{
    ReportSpec s = NewReport(QStringLiteral("TsTax_Sv"), QStringLiteral(" รายงานภาษีซ่อม / บริการ"));
    // One month criterion, the month with its year, marked to run the report again when it
    // changes.
    s.criteria = {RerunningMonth(QStringLiteral("ภาษีขายเดือน"), QStringLiteral("พ.ศ."))};
    s.processCaption = QStringLiteral("ประมวลผล");
    s.printCaption = QStringLiteral("รายงาน");
    s.closeCaption = QStringLiteral("เลิก");
    // Changing the month runs again only once the report has been processed once.
    s.rerun = ReportSpec::Rerun::FromFirstProcessing;
    s.printAfterProcessing = true;
    // Jobs of the VAT system (the fifth character of the number, bound as
    // text) returned within the month: a range of the return-date index. A
    // job not returned has no return month.
    s.statement = [](const Criteria& c) {
        // The month text is year then month; the bounds add day "01" and "31", and "31" is used
        // for every month.
        const QString month = c.value(QStringLiteral("--year")) + c.value(QStringLiteral("--month"));
        return Statement{QStringLiteral("select SERV_DATE, SERV_NO, RECV_DATE, CUST_NAME, TOTAL, STAX from service"
                                        " where %1 and substr(SERV_NO, 5, 1) = :system order by SERV_NO")
                             .arg(job::DateRange(QStringLiteral("RECV_DATE"))),
                         {{QStringLiteral(":from"), month + QStringLiteral("01")},
                          {QStringLiteral(":to"), month + QStringLiteral("31")},
                          {QStringLiteral(":system"), QStringLiteral("2")}}};
    };
    // TOTAL already holds the VAT: the value of goods and service is what
    // remains without it, of the two as shown, so value and VAT shown add
    // up to the job's total.
    s.derive = [](Row& row) {
        // The subtraction is done in whole shown units, so no floating-point remainder creeps in:
        // a TOTAL of 107.00 with STAX 7.00 gives VALUE 100.00.
        const qint64 units = money::ShownUnits(row.value(QStringLiteral("TOTAL")).toDouble())
            - money::ShownUnits(row.value(QStringLiteral("STAX")).toDouble());
        row.insert(QStringLiteral("VALUE"), double(units) / money::UnitsPerBaht);
    };
    // Mask for the two money columns of the grid.
    const QString grid = QStringLiteral("###,###,##0.00");
    s.columns = {GridColumn("วันที่", "SERV_DATE", 90), GridColumn("เลขที่", "SERV_NO", 110),
                 GridColumn("รายการ", "CUST_NAME", 300), GridColumn("มูลค่าสินค้า/บริการ", "VALUE", 140, grid),
                 GridColumn("ภาษีมูลค่าเพิ่ม", "STAX", 120, grid)};
    // TOTAL is captioned and carries a second mask of its own; VALUE is captioned "รวม"; STAX has
    // no caption. The footer reads all three sums by name.
    s.sums = {{QStringLiteral("TOTAL"), QStringLiteral("ยอดรวมทั้งหมด"), TotalsMask, true, QStringLiteral("###,###,##0.00")},
              {QStringLiteral("VALUE"), QStringLiteral("รวม"), TotalsMask},
              {QStringLiteral("STAX"), {}, TotalsMask}};
    s.documentName = QStringLiteral("service-tax-report");
    s.documentCaption = QStringLiteral("รายงานภาษีซ่อม / บริการ");
    s.layout = taxLayout;
    return s;
}

} // namespace reports
