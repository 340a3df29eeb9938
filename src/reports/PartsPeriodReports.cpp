/*
 * Defines the parts intake and parts usage period reports. Each spec pairs a date range and
 * tax-system criterion with a statement over document headers and lines, derives per-line figures
 * through PartsLineCells, and completes the discount totals once the rows are summed. The tax
 * system picks both the documents read (by the fifth character of the document number) and which
 * pair of totals-bar figures shows. PartsPeriodReport builds the base spec for the first form;
 * PartsPeriodDocument reuses it for each other form, and PartsPeriodDocuments holds every source
 * and form combination.
 */
#include "reports/PartsPeriodReports.h"
#include "common/Money.h"
#include "common/ThaiDate.h"
#include "reports/JobListLayout.h"
#include "reports/JobReports.h"
#include "reports/PartsPeriodLayout.h"
#include "reports/PartsPeriodWindow.h"

namespace reports {

namespace {

const QString GridMask = QStringLiteral("###,###,##0.00");
const QString BarMask = QStringLiteral("###,###,##0.00");

// The purchase kind or the job system of the chosen tax system: the fifth
// character of the document number.
QString systemDigit(PartsSource source, const Criteria& c)
{
    const bool vat = VatChosen(c);
    if (source == PartsSource::Intake)
        return vat ? QStringLiteral("4") : QStringLiteral("3");
    // These digits must agree with DerivePartsFigures, which treats a usage job as VAT only when
    // this character is '2'.
    return vat ? QStringLiteral("2") : QStringLiteral("1");
}

// The lines of the range and tax system, in document and line order. A
// job's whole discount stands on its first line only, so it counts once
// however many lines the job has.
Statement statementOf(PartsSource source, const Criteria& c)
{
    QVariantMap params = job::DateRangeParams(c);
    params.insert(QStringLiteral(":system"), systemDigit(source, c));
    // Purchase lines carry their own TAX and NET and no DOC_DISCOUNT column; the purchases' whole
    // discounts are filled in after summing by purchaseDiscounts.
    if (source == PartsSource::Intake) {
        return {QStringLiteral(
                    "select h.INV_NO as DOC_NO, h.INV_DATE as DOC_DATE, h.CUST_NO as PARTY, l.PRO_NO as ITEM_NO,"
                    " l.PRO_NAME as ITEM_NAME, l.PRO_QTY as QTY, l.PRO_UNIT as UNIT, l.UNIT_PRICE as PRICE,"
                    " l.DISCOUNT as DISC, l.PRICE as LINE_TOTAL, l.TAX as TAX, l.TOTAL as NET"
                    " from order0 h join order1 l on l.INV_NO = h.INV_NO"
                    " where %1 and substr(h.INV_NO, 5, 1) = :system order by h.INV_NO, l.AUTO")
                    .arg(job::DateRange(QStringLiteral("INV_DATE"))),
                params};
    }
    // Job lines give only the rate and TYPE_VAT, from which DerivePartsFigures works out tax and
    // net. The min(AUTO) subquery is how the first line is picked for the header's DISCOUNT; every
    // other line gets 0.
    return {QStringLiteral(
                "select h.SERV_NO as DOC_NO, h.SERV_DATE as DOC_DATE, h.CUST_NO as PARTY, l.SPR_NO as ITEM_NO,"
                " l.DESCRIP as ITEM_NAME, l.QTY as QTY, l.U_NAME as UNIT, l.P_PERU as PRICE, l.DISC as DISC,"
                " l.SUM as LINE_TOTAL, l.TAX_RATE as TAX_RATE, (select TYPE_VAT from shopsys) as TYPE_VAT,"
                " case when l.AUTO = (select min(f.AUTO) from service1 f where f.SERV_NO = h.SERV_NO)"
                " then h.DISCOUNT else 0 end as DOC_DISCOUNT"
                " from service h join service1 l on l.SERV_NO = h.SERV_NO"
                " where %1 and substr(h.SERV_NO, 5, 1) = :system order by h.SERV_NO, l.AUTO")
                .arg(job::DateRange(QStringLiteral("SERV_DATE"))),
            params};
}

// The whole discounts of the purchase documents of the range and kind,
// those without lines too, each as it is shown. Throws db::Error.
qint64 purchaseDiscounts(const db::Connection& connection, const Criteria& c)
{
    QVariantMap params = job::DateRangeParams(c);
    params.insert(QStringLiteral(":system"), systemDigit(PartsSource::Intake, c));
    // Reads order0 alone, without the line join statementOf uses, so a purchase with no lines
    // still adds its discount.
    QSqlQuery q = db::Run(connection,
                          QStringLiteral("select DISCOUNT from order0 where %1 and substr(INV_NO, 5, 1) = :system")
                              .arg(job::DateRange(QStringLiteral("INV_DATE"))),
                          params);
    qint64 sum = 0;
    while (q.next())
        sum += money::ShownUnits(q.value(0).toDouble());
    return sum;
}

// The totals bar's discount figures: the documents' discounts, and what
// remains of the net after them.
void completeDiscounts(PartsSource source, const db::Connection& connection, const Criteria& c,
                       QHash<QString, qint64>& sums)
{
    // For usage, DOC_DISCOUNT is already the summed line field, counted once per job by the
    // first-line rule; for intake it is set here from the header totals.
    if (source == PartsSource::Intake)
        sums.insert(QStringLiteral("DOC_DISCOUNT"), purchaseDiscounts(connection, c));
    // Example: NET 1,000.00 with DOC_DISCOUNT 50.00 gives 950.00, stored under both names so that
    // either bar pair can show it.
    const qint64 after = sums.value(QStringLiteral("NET")) - sums.value(QStringLiteral("DOC_DISCOUNT"));
    sums.insert(QStringLiteral("AFTER_DISCOUNT"), after);
    sums.insert(QStringLiteral("NET_AFTER_DISCOUNT"), after);
}

ReportCriterion taxSystem()
{
    // Choice index 0 is flat-rate and 1 is VAT; values holds the text VatChosen compares against.
    ReportCriterion c;
    c.flag = TaxFlag;
    c.caption = QStringLiteral("ระบบภาษี");
    c.choices = {QStringLiteral("ภาษีเหมาจ่าย"), QStringLiteral("ภาษีมูลค่าเพิ่ม")};
    c.values = {QStringLiteral("flat"), QStringLiteral("vat")};
    c.fixed = true;
    // VAT unless the shop says flat-rate ("0").
    c.initialFrom = [](const db::Connection& connection) {
        // A HAVE_VAT that is empty after trimming, or holds any value other than "0", also starts
        // on VAT.
        const QString have = db::Value(connection, QStringLiteral("select HAVE_VAT from shopsys")).toString().trimmed();
        return have == QLatin1String("0") ? 0 : 1;
    };
    return c;
}

// A totals-bar figure shown only while the chosen tax system matches vatPair: false for the
// discount pair, true for the tax pair.
ReportSum barSum(const char* field, const char* caption, bool vatPair)
{
    ReportSum s(QString::fromLatin1(field), QString::fromUtf8(caption), BarMask);
    s.shownFor = [vatPair](const Criteria& c) { return VatChosen(c) == vatPair; };
    return s;
}

} // namespace

// Any value but "vat", a missing one included, counts as flat-rate.
bool VatChosen(const Criteria& criteria) { return criteria.value(TaxFlag) == QLatin1String("vat"); }

// Works on a copy and returns it; amount is always qty × price. Intake keeps its stored tax and
// net and derives only beforeTax from them.
LineFigures DerivePartsFigures(PartsSource source, LineFigures line)
{
    line.amount = line.qty * line.price;
    if (source == PartsSource::Intake) {
        line.beforeTax = line.net - line.tax;
        return line;
    }
    // The job's own figures: VAT only on VAT-system jobs (the fifth
    // character of the number), by the line's rate, added on top
    // (TYPE_VAT "0") or taken out of the amount (TYPE_VAT "1").
    const double sum = line.lineTotal;
    const double rate = line.taxRate;
    const QStringView typeVat = line.typeVat.trimmed();
    // A document number of four characters or fewer never counts as a VAT job.
    line.vatJob = line.docNo.size() > 4 && line.docNo.at(4) == u'2';
    double tax = 0, net = sum;
    // Example with sum 100 at rate 7: TYPE_VAT "0" gives tax 7 and net 107. TYPE_VAT "1" gives tax
    // 100 − 100/1.07 ≈ 6.54 with net 100, so beforeTax ≈ 93.46. A zero rate or any other TYPE_VAT
    // leaves tax at 0.
    if (line.vatJob && rate > 0 && typeVat == u"0") {
        tax = sum * rate / 100.0;
        net = sum + tax;
    } else if (line.vatJob && rate > 0 && typeVat == u"1") {
        tax = sum - sum / ((rate + 100.0) / 100.0);
    }
    line.net = net;
    line.beforeTax = net - tax;
    // The whole-job discount is the flat-rate system's only; there it
    // stands in the tax column (a flat-rate job has no VAT), on the job's
    // first line, so each job's total line carries it once.
    if (line.vatJob)
        line.docDiscount = 0;
    // For a flat-rate job, beforeTax already equals net because tax was 0 above; the tax field
    // takes the discount only afterwards.
    line.tax = line.vatJob ? tax : line.docDiscount;
    return line;
}

ReportRows::CellDerive PartsLineCells(PartsSource source)
{
    ReportRows::CellDerive d;
    const bool usage = source == PartsSource::Usage;
    // These names must stay in step with the order the compute writes into out: AMOUNT, TAX, NET,
    // DOC_DISCOUNT, BEFORE_TAX for usage, and AMOUNT, BEFORE_TAX for intake.
    d.fields = usage ? QStringList{QStringLiteral("AMOUNT"), QStringLiteral("TAX"), QStringLiteral("NET"),
                                   QStringLiteral("DOC_DISCOUNT"), QStringLiteral("BEFORE_TAX")}
                     : QStringList{QStringLiteral("AMOUNT"), QStringLiteral("BEFORE_TAX")};
    // bind resolves each column's index once per set of stored columns, so the per-row compute
    // only indexes cells; an index of -1 marks a column the statement lacks.
    d.bind = [source, usage](const QStringList& stored) -> ReportRows::CellDerive::Compute {
        struct Columns {
            int qty, price, lineTotal, taxRate, typeVat, docNo, tax, net, docDiscount;
        };
        const Columns c{int(stored.indexOf(QLatin1String("QTY"))),        int(stored.indexOf(QLatin1String("PRICE"))),
                        int(stored.indexOf(QLatin1String("LINE_TOTAL"))), int(stored.indexOf(QLatin1String("TAX_RATE"))),
                        int(stored.indexOf(QLatin1String("TYPE_VAT"))),   int(stored.indexOf(QLatin1String("DOC_NO"))),
                        int(stored.indexOf(QLatin1String("TAX"))),        int(stored.indexOf(QLatin1String("NET"))),
                        int(stored.indexOf(QLatin1String("DOC_DISCOUNT")))};
        return [source, usage, c](const QVariant* cells, QVariant* out) {
            // A field the statement lacks reads as nothing, as in a row's map.
            auto number = [cells](int column) { return column < 0 ? 0.0 : cells[column].toDouble(); };
            auto text = [cells](int column) { return column < 0 ? QString() : cells[column].toString(); };
            LineFigures in;
            in.qty = number(c.qty);
            in.price = number(c.price);
            in.lineTotal = number(c.lineTotal);
            in.tax = number(c.tax);
            in.net = number(c.net);
            in.docDiscount = number(c.docDiscount);
            in.taxRate = number(c.taxRate);
            // typeVat and docNo are read only for usage; the intake derivation does not use them.
            const QString typeVat = usage ? text(c.typeVat) : QString();
            const QString docNo = usage ? text(c.docNo) : QString();
            in.typeVat = typeVat;
            in.docNo = docNo;
            const LineFigures f = DerivePartsFigures(source, in);
            int i = 0;
            out[i++] = f.amount;
            if (usage) {
                out[i++] = f.tax;
                out[i++] = f.net;
                // Flat-rate jobs pass the stored cell through unchanged, and VAT jobs write 0, so
                // the summed DOC_DISCOUNT leaves out VAT jobs' header discounts.
                out[i++] = f.vatJob ? QVariant(0.0) : (c.docDiscount < 0 ? QVariant() : cells[c.docDiscount]);
            }
            out[i++] = f.beforeTax;
        };
    };
    return d;
}

ReportSpec PartsPeriodReport(PartsSource source)
{
    const bool intake = source == PartsSource::Intake;
    ReportSpec s = intake ? NewReport(QStringLiteral("Trbuy_sale"), QStringLiteral("รายการซื้อ-นำเข้า"))
                          : NewReport(QStringLiteral("Trpart_service"), QStringLiteral("รายการใช้งานอะไหล่"));
    ReportCriterion dates = DateRangeCriterion(QStringLiteral("ตั้งแต่วันที่"), QStringLiteral("ถึงวันที่"));
    dates.opensOnToday = true;
    s.criteria = {dates, taxSystem()};
    s.statement = [source](const Criteria& c) { return statementOf(source, c); };
    s.deriveCells = PartsLineCells(source);
    s.completeSums = [source](const db::Connection& connection, const Criteria& c, QHash<QString, qint64>& sums) {
        completeDiscounts(source, connection, c, sums);
    };
    s.columns = {GridColumn("เลขใบสำคัญ", "DOC_NO", 100),
                 GridColumn("วันที่", "DOC_DATE", 80),
                 intake ? GridColumn("ผู้ขาย", "PARTY", 70) : GridColumn("ลูกค้า", "PARTY", 70),
                 GridColumn("รายการสินค้า", "ITEM_NAME", 220),
                 GridColumn("จำนวน", "QTY", 60, GridMask),
                 GridColumn("เป็นเงิน", "AMOUNT", 95, GridMask),
                 GridColumn("ลด%", "DISC", 50, GridMask),
                 GridColumn("รวม", "LINE_TOTAL", 95, GridMask),
                 GridColumn("มูลค่าภาษี", "TAX", 85, GridMask),
                 GridColumn("รวมสุทธิ", "NET", 95, GridMask)};
    // The four uncaptioned sums only supply totals such as NET; the captioned ones form the totals
    // bar, where barSum's shownFor keeps one pair visible.
    s.sums = {{QStringLiteral("QTY"), {}, BarMask, false},
              {QStringLiteral("AMOUNT"), {}, BarMask, false},
              {QStringLiteral("LINE_TOTAL"), {}, BarMask, false},
              {QStringLiteral("NET"), {}, BarMask, false},
              {QStringLiteral("BEFORE_TAX"), QStringLiteral("รวม"), BarMask},
              barSum("DOC_DISCOUNT", "ส่วนลดรวม", false),
              barSum("AFTER_DISCOUNT", "หลังหักส่วนลดรวม", false),
              barSum("TAX", "ภาษี", true),
              barSum("NET_AFTER_DISCOUNT", "รวมสุทธิ", true)};
    // The base spec prints the first portrait detail form; PartsPeriodDocument overrides the name,
    // caption and layout for the others.
    s.printCaption = PartsFormCaption(PartsForm::Detail1);
    s.documentName = PartsFormDocument(source, PartsForm::Detail1);
    s.documentCaption = s.caption + QStringLiteral(" ") + s.printCaption;
    s.layout = [source](const PrintContext& p) { return PartsFormLayout(source, PartsForm::Detail1, p); };
    s.extend = [source](ReportScreen& screen) { ExtendPartsWindow(source, screen); };
    return s;
}

QString PartsFormDocument(PartsSource source, PartsForm form)
{
    const QString base = source == PartsSource::Intake ? QStringLiteral("parts-intake-") : QStringLiteral("parts-usage-");
    switch (form) {
    case PartsForm::Detail1: return base + QStringLiteral("report-1");
    case PartsForm::Summary1: return base + QStringLiteral("summary-1");
    case PartsForm::Detail2: return base + QStringLiteral("report-2");
    case PartsForm::Summary2: return base + QStringLiteral("summary-2");
    }
    // Reached only for a value outside the four forms, and gives an empty name.
    return {};
}

QString PartsFormCaption(PartsForm form)
{
    switch (form) {
    case PartsForm::Detail1: return QStringLiteral("รายงาน 1");
    case PartsForm::Summary1: return QStringLiteral("รายงานสรุป 1");
    case PartsForm::Detail2: return QStringLiteral("รายงาน 2");
    case PartsForm::Summary2: return QStringLiteral("รายงานสรุป 2");
    }
    return {};
}

ReportSpec PartsPeriodDocument(PartsSource source, PartsForm form)
{
    ReportSpec s = PartsPeriodReport(source);
    s.documentName = PartsFormDocument(source, form);
    s.documentCaption = s.caption + QStringLiteral(" ") + PartsFormCaption(form);
    s.layout = [source, form](const PrintContext& p) { return PartsFormLayout(source, form, p); };
    return s;
}

const QList<ReportSpec>& PartsPeriodDocuments()
{
    // Built once on the first call; C++ runs this initialisation only once, even with concurrent
    // callers.
    static const QList<ReportSpec> documents = [] {
        QList<ReportSpec> list;
        // Lists intake's forms first, then usage's, each in AllPartsForms order.
        for (PartsSource source : {PartsSource::Intake, PartsSource::Usage})
            for (PartsForm form : AllPartsForms)
                list << PartsPeriodDocument(source, form);
        return list;
    }();
    return documents;
}

} // namespace reports
