#include "reports/HistorySearches.h"
#include "ui/RegisterList.h"

using namespace print;

namespace reports {

namespace {

using history::MatchFlag;
using history::TextFlag;

// What one window reads and how its text is matched.
struct Source {
    QString select;     // "select ... from ..." with the jobs as `s` (and the lines as `l`)
    QString keyColumn;  // the searched column
    bool lines = false; // job lines, in job and line order; otherwise jobs, in job order
    bool beginsWith = false;
};

const Source ItemSource{QStringLiteral("select s.SERV_NO, s.SERV_DATE, s.RECV_DATE, s.CUST_NO, s.CUST_NAME, s.SER_NO1,"
                                       " s.STATUS, s.DAMAGE, s.REM from service s"),
                        QStringLiteral("s.SER_NO1"), false, true};
const Source NameSource{ItemSource.select, QStringLiteral("s.CUST_NAME"), false, false};
const Source PartSource{QStringLiteral("select l.AUTO, l.SERV_NO, l.SPR_NO, l.DESCRIP, l.QTY, l.U_NAME, l.P_PERU,"
                                       " s.SERV_DATE from service1 l join service s on s.SERV_NO = l.SERV_NO"),
                        QStringLiteral("l.SPR_NO"), true, false};

// The rows of the criteria after `after`, `limit` of them. The text is
// compared in capitals on both sides (upper() changes only a-z on both
// engines, and the indexes hold the same form): a whole value by equality,
// a beginning as a range of the index that holds exactly the texts that
// begin with it, a part anywhere as a "like" with its wildcards escaped.
Statement pageOf(const Source& source, const Criteria& c, const Row* after, int limit)
{
    QStringList where;
    QVariantMap params;
    const QString text = registers::AsciiCase(c.value(TextFlag), true);
    const QString key = QStringLiteral("upper(%1)").arg(source.keyColumn);
    if (c.value(MatchFlag) == history::Exact) {
        where << key + QStringLiteral(" = :wanted");
        params.insert(QStringLiteral(":wanted"), text);
    } else if (!text.isEmpty() && source.beginsWith) {
        where << QStringLiteral("%1 >= :wanted_low and %1 < :wanted_high").arg(key);
        params.insert(QStringLiteral(":wanted_low"), text);
        params.insert(QStringLiteral(":wanted_high"), text + QString::fromUcs4(U"\U0010FFFF", 1));
    } else if (!text.isEmpty()) {
        where << key + QStringLiteral(" like :wanted escape '\\'");
        params.insert(QStringLiteral(":wanted"), QLatin1Char('%') + registers::EscapeLike(text) + QLatin1Char('%'));
    }
    const QString number = source.lines ? QStringLiteral("l.SERV_NO") : QStringLiteral("s.SERV_NO");
    if (after) {
        params.insert(QStringLiteral(":after_no"), after->value(QStringLiteral("SERV_NO")).toString());
        if (source.lines) {
            where << QStringLiteral("l.SERV_NO >= :after_no and (l.SERV_NO > :after_no2 or l.AUTO > :after_auto)");
            params.insert(QStringLiteral(":after_no2"), after->value(QStringLiteral("SERV_NO")).toString());
            params.insert(QStringLiteral(":after_auto"), after->value(QStringLiteral("AUTO")).toLongLong());
        } else {
            where << QStringLiteral("s.SERV_NO > :after_no");
        }
    }
    params.insert(QStringLiteral(":page_rows"), limit);
    return Statement{QStringLiteral("%1%2 order by %3 limit :page_rows")
                         .arg(source.select,
                              where.isEmpty() ? QString() : QStringLiteral(" where ") + where.join(QStringLiteral(" and ")),
                              source.lines ? QStringLiteral("l.SERV_NO, l.AUTO") : number),
                     params};
}

ReportCriterion textCriterion(const QString& caption)
{
    ReportCriterion c;
    c.kind = ReportCriterion::Kind::Text;
    c.flag = TextFlag;
    c.caption = caption;
    c.required = false;
    return c;
}

// How the text is matched: the window sets it (Enter searches, a picked row
// is matched whole); the clerk never sees it.
ReportCriterion matchCriterion()
{
    ReportCriterion c;
    c.flag = MatchFlag;
    c.choices = {history::Search, history::Exact};
    c.values = {history::Search, history::Exact};
    return c;
}

ReportColumn column(const char* caption, const char* field, int width, const QString& mask = {})
{
    return ReportColumn{QString::fromUtf8(caption), QLatin1String(field), width, mask,
                        mask.isEmpty() ? Qt::AlignLeft : Qt::AlignRight};
}

// A printed column: its title and its value on the detail's first line.
struct PrintedColumn {
    const char* role;
    const char* title;
    double width;
    Value value;
    Align align = Align::Left;
};

// US Letter portrait, 9.9 mm margins: the title with the searched text and
// the column titles on every page, a line (or two, with the job's fault)
// per row, an empty page footer.
Report historyList(const QString& documentTitle, const QString& title, const QList<PrintedColumn>& columns,
                   bool faultLine)
{
    Report r;
    r.documentTitle = documentTitle;
    r.paper = LetterPaper;
    r.margins = {9.9, 9.9, 9.9, 9.9};
    const TextStyle titleStyle{.pointSize = 14, .bold = true, .shrinkToFit = true};
    const TextStyle heading{.pointSize = 12, .bold = true, .underline = true};
    const TextStyle body{.pointSize = 12, .shrinkToFit = true};
    r.pageHeader.height = 18;
    r.pageHeader.text(QStringLiteral("title"), {0, 0, 196, 9}, Fixed(title), titleStyle);
    r.detail.height = faultLine ? 12 : 6;
    double x = 0;
    for (const PrintedColumn& c : columns) {
        TextStyle h = heading;
        TextStyle b = body;
        h.align = b.align = c.align;
        r.pageHeader.text(QLatin1String(c.role) + QStringLiteral(".heading"), {x, 11, c.width - 1, 6},
                          Fixed(QString::fromUtf8(c.title)), h);
        r.detail.text(QLatin1String(c.role), {x, 0, c.width - 1, 6}, c.value, b);
        x += c.width;
    }
    if (faultLine)
        r.detail.text(QStringLiteral("fault"), {6, 6, 190, 6},
                      [](const Context& c) { return QStringLiteral("- ") + c.field(QStringLiteral("DAMAGE")); }, body);
    r.pageFooter.height = 5;
    return r;
}

QString searched(const PrintContext& p) { return p.criteria.value(TextFlag); }

// The parts shared by the three windows.
ReportSpec historySearch(const QString& screenName, const QString& caption, const QString& label, const Source& source)
{
    ReportSpec s = NewReport(screenName, caption);
    s.criteria = {textCriterion(label), matchCriterion()};
    s.processCaption = QStringLiteral("ค้นหา");
    s.printCaption = QStringLiteral("พิมพ์");
    s.closeCaption = QStringLiteral("เลิก");
    s.stackedPages = true;
    s.pageStatement = [source](const Criteria& c, const Row* after, int limit) { return pageOf(source, c, after, limit); };
    return s;
}

// The page of every row of a source.
ReportSpec allRows(const Source& source, const QList<ReportColumn>& columns)
{
    ReportSpec s;
    s.columns = columns;
    s.pageStatement = [source](const Criteria&, const Row* after, int limit) { return pageOf(source, {}, after, limit); };
    return s;
}

void addPages(ReportSpec& s, const history::AllRows& all)
{
    s.extend = [all](ReportScreen& screen) { history::AddPages(screen, all); };
}

} // namespace

ReportSpec RepairHistoryByItem()
{
    ReportSpec s = historySearch(QStringLiteral("Thistory_sn"), QStringLiteral("ประวัติการซ่อม ( โดยเลขทะเบียน หรือ SN)"),
                                 QStringLiteral("เลขทะเบียน / SN ที่ต้องการค้นหา"), ItemSource);
    s.columns = {column("เลขที่ใบสำคัญ", "SERV_NO", 110), column("วันที่ซ่อม", "SERV_DATE", 90),
                 column("ชื่อลูกค้า", "CUST_NAME", 260), column("เลขทะเบียน / SN:", "SER_NO1", 200),
                 column("ส่งคืนให้ลูกค้า", "RECV_DATE", 100)};
    s.documentName = QStringLiteral("repair-history-by-item");
    s.documentCaption = QStringLiteral("ประวัติการซ่อม ของเลขทะเบียน / SN");
    s.layout = [](const PrintContext& p) {
        return historyList(QStringLiteral("ประวัติการซ่อม"), QStringLiteral("ประวัติการซ่อม ของ : ") + searched(p),
                           {{"job.no", "เลขที่ใบสำคัญ", 30, Field(QStringLiteral("SERV_NO"))},
                            {"repair.date", "วันที่ซ่อม", 24, Field(QStringLiteral("SERV_DATE"))},
                            {"customer", "ชื่อลูกค้า", 72, Field(QStringLiteral("CUST_NAME"))},
                            {"return.date", "วันส่งคืน", 24, Field(QStringLiteral("RECV_DATE"))},
                            {"item.no", "เลขทะเบียน / SN :", 46, Field(QStringLiteral("SER_NO1"))}},
                           true);
    };
    addPages(s, {allRows(ItemSource, {column("เลขที่ใบสำคัญ", "SERV_NO", 110), column("รหัสลูกค้า", "CUST_NO", 100),
                                      column("ชื่อลูกค้า", "CUST_NAME", 300), column("เลขทะเบียน / SN:", "SER_NO1", 220)}),
                 QStringLiteral("SER_NO1"), true, false});
    return s;
}

ReportSpec RepairHistoryByName()
{
    ReportSpec s = historySearch(QStringLiteral("Thistory_na"), QStringLiteral("ประวัติการซ่อม ( โดยชื่อลูกค้า)"),
                                 QStringLiteral("ชื่อหรือส่วนหนึ่งของชื่อลูกค้าที่ต้องการค้นหา"), NameSource);
    const QList<ReportColumn> columns = {column("เลขที่ใบสำคัญ", "SERV_NO", 110), column("วันที่ซ่อม", "SERV_DATE", 90),
                                         column("ชื่อลูกค้า", "CUST_NAME", 260), column("เลขทะเบียน / SN:", "SER_NO1", 200),
                                         column("วันที่ส่งคืน", "RECV_DATE", 100)};
    s.columns = columns;
    s.documentName = QStringLiteral("repair-history-by-name");
    s.documentCaption = QStringLiteral("ประวัติการนำสินค้ามาซ่อม ของลูกค้า");
    s.layout = [](const PrintContext& p) {
        return historyList(QStringLiteral("ประวัติการนำสินค้ามาซ่อม"),
                           QStringLiteral("ประวัติการนำสินค้ามาซ่อม ของ : ") + searched(p),
                           {{"job.no", "เลขที่ใบสำคัญ", 30, Field(QStringLiteral("SERV_NO"))},
                            {"repair.date", "วันที่ซ่อม", 24, Field(QStringLiteral("SERV_DATE"))},
                            {"item.no", "เลขทะเบียน / SN :", 70, Field(QStringLiteral("SER_NO1"))},
                            {"return.date", "วันที่ส่งคืน", 24, Field(QStringLiteral("RECV_DATE"))}},
                           true);
    };
    QList<ReportColumn> all = columns;
    all[3].caption = QStringLiteral("หมายเลข SN:");
    addPages(s, {allRows(NameSource, all), QStringLiteral("CUST_NAME"), true, false});
    return s;
}

ReportSpec PartsHistory()
{
    ReportSpec s = historySearch(QStringLiteral("Thistory_pt"), QStringLiteral("ประวัติการใช้อะไหล่ ( โดยรหัสอะไหล่)"),
                                 QStringLiteral("รหัสหรือส่วนหนึ่งของรหัสอะไหล่ ที่ต้องการค้นหา"), PartSource);
    const QString money = QStringLiteral("##,###,##0.00");
    s.columns = {column("รหัสอะไหล่", "SPR_NO", 120), column("ชื่ออะไหล่", "DESCRIP", 260),
                 column("จำนวน", "QTY", 70, QStringLiteral("##,##0.##")), column("หน่วย", "U_NAME", 70),
                 column("ราคา", "P_PERU", 100, money), column("เลขใบสำคัญ", "SERV_NO", 110),
                 column("วันที่ใช้", "SERV_DATE", 90)};
    s.documentName = QStringLiteral("parts-history");
    s.documentCaption = QStringLiteral("ประวัติการใช้อะไหล่");
    s.layout = [](const PrintContext& p) {
        return historyList(QStringLiteral("ประวัติการใช้อะไหล่"), QStringLiteral("ประวัติการใช้อะไหล่ : ") + searched(p),
                           {{"part.code", "รหัสอะไหล่", 34, Field(QStringLiteral("SPR_NO"))},
                            {"part.name", "ชื่ออะไหล่", 78, Field(QStringLiteral("DESCRIP"))},
                            {"qty", "จำนวนที่ใช้", 26, Number(QStringLiteral("QTY"), QStringLiteral("##,##0.##")),
                             Align::Right},
                            {"job.no", "เลขใบสำคัญ", 32, Field(QStringLiteral("SERV_NO")), Align::Center},
                            {"use.date", "วันที่ใช้", 26, Field(QStringLiteral("SERV_DATE")), Align::Center}},
                           false);
    };
    addPages(s, {allRows(PartSource, {column("รหัสอะไหล่", "SPR_NO", 140), column("ชื่ออะไหล่", "DESCRIP", 320),
                                      column("อ้างถึงใบสำคัญ", "SERV_NO", 130)}),
                 QStringLiteral("SPR_NO"), false, true});
    return s;
}

const QList<ReportSpec>& HistoryReports()
{
    static const QList<ReportSpec> reports = {RepairHistoryByItem(), RepairHistoryByName(), PartsHistory()};
    return reports;
}

} // namespace reports
