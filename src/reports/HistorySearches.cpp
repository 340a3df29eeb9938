#include "reports/HistorySearches.h"
#include "ui/RegisterList.h"

using namespace print;

namespace reports {

namespace {

using history::MatchFlag;
using history::TextFlag;

// What one window reads and how its text is matched.
struct Source {
    QString columns;    // the columns read, with the jobs as `s` (and the lines as `l`)
    QString table;      // the table of the searched column, with its alias
    QString joined;     // the other tables joined to it, if any
    QString keyColumn;  // the searched column
    bool lines = false; // job lines, in job and line order; otherwise jobs, in job order
    bool beginsWith = false;
    // A kept table of the key's distinct values in capitals (`CODE`): a
    // text anywhere in the key is first looked for there.
    QString keyValues = {};
    QString from() const { return table + joined; }
};

const Source ItemSource{QStringLiteral("s.SERV_NO, s.SERV_DATE, s.RECV_DATE, s.CUST_NO, s.CUST_NAME, s.SER_NO1, s.STATUS,"
                                       " s.DAMAGE, s.REM"),
                        QStringLiteral("service s"), {}, QStringLiteral("s.SER_NO1"), false, true};
const Source NameSource{ItemSource.columns, ItemSource.table, {}, QStringLiteral("s.CUST_NAME"), false, false};
const Source PartSource{QStringLiteral("l.AUTO, l.SERV_NO, l.SPR_NO, l.DESCRIP, l.QTY, l.U_NAME, l.P_PERU, s.SERV_DATE"),
                        QStringLiteral("service1 l"), QStringLiteral(" join service s on s.SERV_NO = l.SERV_NO"),
                        QStringLiteral("l.SPR_NO"), true, false, QStringLiteral("line_code")};

// Up to this many rows of the codes holding the text, the rows are read
// code by code and put in order; beyond it the codes are common enough that
// reading every row in order finds a page soon.
constexpr int RowsReadByCode = 5000;

QString orderOf(const Source& source)
{
    return source.lines ? QStringLiteral("l.SERV_NO, l.AUTO") : QStringLiteral("s.SERV_NO");
}

// The terms that keep the rows after `after`, their values added to
// `params` under names ending in `suffix` (each name once per statement).
QStringList afterRow(const Source& source, const Row& after, const QString& suffix, QVariantMap& params)
{
    const QString number = after.value(QStringLiteral("SERV_NO")).toString();
    params.insert(QStringLiteral(":after_no") + suffix, number);
    if (!source.lines)
        return {QStringLiteral("s.SERV_NO > :after_no") + suffix};
    params.insert(QStringLiteral(":after_no2") + suffix, number);
    params.insert(QStringLiteral(":after_auto") + suffix, after.value(QStringLiteral("AUTO")).toLongLong());
    return {QStringLiteral("l.SERV_NO >= :after_no%1 and (l.SERV_NO > :after_no2%1 or l.AUTO > :after_auto%1)").arg(suffix)};
}

QString whereOf(const QStringList& terms)
{
    return terms.isEmpty() ? QString() : QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
}

// A text anywhere in a key with a kept table of its values: the values
// holding it are found first, and their rows counted up to RowsReadByCode.
// A few are read through the key's index value by value and sorted; more
// are read in order, every row tested, up to a page. Both ways are in the
// statement; the count sets the other's limit to nothing, so only one runs
// and each engine plans each way on its own.
Statement containedThroughValues(const Source& source, const QString& pattern, const Row* after, int limit)
{
    QVariantMap params;
    const QString key = QStringLiteral("upper(%1)").arg(source.keyColumn);
    // `|| ''` leaves the kept value without a column's affinity, so SQLite
    // may look the key up in its expression index.
    const QString byValue = QStringLiteral("%1 = w.CODE || ''").arg(key);
    params.insert(QStringLiteral(":wanted"), pattern);
    params.insert(QStringLiteral(":wanted_row"), pattern);
    params.insert(QStringLiteral(":page_rows"), limit);
    params.insert(QStringLiteral(":page_rows_in_order"), limit);
    const QString limitWhen = QStringLiteral(" limit case when (select n from counted) %1 %2 then %3 else 0 end");
    const QString order = QStringLiteral(" order by ") + orderOf(source);
    const QString byValueRows = QStringLiteral("select ") + source.columns + QStringLiteral(" from wanted w cross join ")
        + source.from() + whereOf(QStringList{byValue} + (after ? afterRow(source, *after, QString(), params) : QStringList()))
        + order
        + limitWhen.arg(QStringLiteral("<=")).arg(RowsReadByCode).arg(QStringLiteral(":page_rows"));
    const QString inOrderRows = QStringLiteral("select ") + source.columns + QStringLiteral(" from ") + source.from()
        + whereOf(QStringList{key + QStringLiteral(" like :wanted_row escape '\\'")}
                  + (after ? afterRow(source, *after, QStringLiteral("_in_order"), params) : QStringList()))
        + order
        + limitWhen.arg(QStringLiteral(">")).arg(RowsReadByCode).arg(QStringLiteral(":page_rows_in_order"));
    const QString sql = QStringLiteral("with wanted (CODE) as (select CODE from ") + source.keyValues
        + QStringLiteral(" where CODE like :wanted escape '\\'), counted (n) as (select count(*) from (select 1 from "
                         "wanted w cross join ")
        + source.table + QStringLiteral(" where ") + byValue + QStringLiteral(" limit ") + QString::number(RowsReadByCode + 1)
        + QStringLiteral(") c) select * from (") + byValueRows + QStringLiteral(") by_value union all select * from (")
        + inOrderRows + QStringLiteral(") in_order order by ")
        + (source.lines ? QStringLiteral("SERV_NO, AUTO") : QStringLiteral("SERV_NO"));
    return Statement{sql, params};
}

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
    const bool contained = c.value(MatchFlag) != history::Exact && !text.isEmpty() && !source.beginsWith;
    const QString anywhere = QLatin1Char('%') + registers::EscapeLike(text) + QLatin1Char('%');
    if (contained && !source.keyValues.isEmpty())
        return containedThroughValues(source, anywhere, after, limit);
    if (c.value(MatchFlag) == history::Exact) {
        where << key + QStringLiteral(" = :wanted");
        params.insert(QStringLiteral(":wanted"), text);
    } else if (!text.isEmpty() && source.beginsWith) {
        where << QStringLiteral("%1 >= :wanted_low and %1 < :wanted_high").arg(key);
        params.insert(QStringLiteral(":wanted_low"), text);
        params.insert(QStringLiteral(":wanted_high"), text + QString::fromUcs4(U"\U0010FFFF", 1));
    } else if (contained) {
        where << key + QStringLiteral(" like :wanted escape '\\'");
        params.insert(QStringLiteral(":wanted"), anywhere);
    }
    const QStringList afterTerms = after ? afterRow(source, *after, QString(), params) : QStringList();
    params.insert(QStringLiteral(":page_rows"), limit);
    return Statement{QStringLiteral("select %1 from %2%3 order by %4 limit :page_rows")
                         .arg(source.columns, source.from(), whereOf(where + afterTerms), orderOf(source)),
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
