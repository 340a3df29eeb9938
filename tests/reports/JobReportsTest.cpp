#include "JobsFixture.h"
#include "common/ThaiDate.h"
#include "data/Schema.h"
#include "print/PageDump.h"
#include "print/TextMetrics.h"
#include "reports/JobReports.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRun.h"
#include "support/Golden.h"
#include "support/QueryPlan.h"

#include <QProcess>

using namespace reports;

namespace {

const QString Feb1 = QStringLiteral("01/02/2545"), Feb28 = QStringLiteral("28/02/2545");

Criteria range(const QString& from, const QString& to, const Criteria& more = {})
{
    Criteria c = more;
    c.insert(QStringLiteral("--from"), from);
    c.insert(QStringLiteral("--to"), to);
    return c;
}
Criteria february(const Criteria& more = {}) { return range(Feb1, Feb28, more); }
Criteria month(const char* mm, const char* yyyy)
{
    return {{QStringLiteral("--month"), QLatin1String(mm)}, {QStringLiteral("--year"), QLatin1String(yyyy)}};
}

QStringList numbers(const QList<print::Row>& rows)
{
    QStringList list;
    for (const print::Row& r : rows)
        list << r.value(QStringLiteral("SERV_NO")).toString();
    return list;
}

Result run(const db::Connection& c, const ReportSpec& spec, const Criteria& criteria)
{
    const Criteria n = Normalized(spec, criteria);
    EXPECT_EQ(CheckCriteria(spec, n).toStdString(), "");
    return Run(c, spec, n);
}

} // namespace

class JobReportsTest : public JobsFixture {};

// Each report's rows and exact sums (1/10000 baht, each job's amount as it
// is shown, to the satang) on the fixture.
TEST_F(JobReportsTest, RowsAndSumsOfEveryReport)
{
    const struct {
        const char* what;
        ReportSpec spec;
        Criteria criteria;
        QStringList rows;
        QHash<QString, qint64> sums;
    } cases[] = {
        // 31/01 is January's, not February's.
        {"progress january", ProgressReport(), range("01/01/2545", "31/01/2545"), {"AB011000001"}, {{"TOTAL", 10000000}}},
        {"progress february, every state", ProgressReport(), february(),
         {"AB012000003", "AB012000002", "AB011000005", "AB011000004"}, {{"TOTAL", 3214100}}},
        {"progress finished", ProgressReport(), february({{"--state", "1"}}), {"AB012000002", "AB011000005"}, {{"TOTAL", 2142000}}},
        {"progress under repair", ProgressReport(), february({{"--state", "0"}}), {"AB011000004"}, {{"TOTAL", 1000}}},
        {"progress returned", ProgressReport(), february({{"--state", "2"}}), {"AB012000003"}, {{"TOTAL", 1071100}}},
        // Finished jobs of any date, not those under repair or returned.
        {"outstanding", OutstandingReport(), {}, {"AB012000002", "AB011000005"}, {{"TOTAL", 2142000}}},
        {"income by intake", IncomeReport(), february(), {"AB011000004", "AB011000005", "AB012000002", "AB012000003"},
         {{"TOTAL", 3214100}}},
        // Taken in on 28/02, returned on 03/03: March's by return date.
        {"income by return, february", IncomeReport(), february({{"--by", "return"}}), {"AB011000001"}, {{"TOTAL", 10000000}}},
        {"income by return, march", IncomeReport(), range("01/03/2545", "31/03/2545", {{"--by", "return"}}),
         {"AB012000003", "AB012000006"}, {{"TOTAL", 1084300}}},
        // Blank and masked return dates are never dates of any range.
        {"income by return, every year", IncomeReport(), range("01/01/2400", "31/12/9996", {{"--by", "return"}}),
         {"AB011000001", "AB012000003", "AB012000006", "AB012000007"}, {{"TOTAL", 11619300}}},
        {"customers, all", CustomerReport(), february(), {"AB011000004", "AB011000005", "AB012000002", "AB012000003"},
         {{"TOTAL", 3214100}}},
        // A name with a trailing blank is a customer of its own.
        {"customers, one", CustomerReport(), february({{"--name", "บริษัท เย็นฉ่ำ จำกัด"}}), {"AB012000002"}, {{"TOTAL", 2140000}}},
        {"customers, the other one", CustomerReport(), february({{"--name", "บริษัท เย็นฉ่ำ จำกัด "}}), {"AB012000003"},
         {{"TOTAL", 1071100}}},
        // Jobs under repair never count for their technician; a rate of 0 adds to SUM only.
        {"technicians, all", TechnicianReport(), february(), {"AB011000005", "AB012000002", "AB012000003"},
         {{"SUM", 3003000}, {"FOR_MAKER", 200100}}},
        {"technicians, one", TechnicianReport(), february({{"--name", "ช่างบี"}}), {"AB012000002"},
         {{"SUM", 2000000}, {"FOR_MAKER", 100000}}},
        {"product types, all", ProductTypeReport(), february(), {"AB011000004", "AB011000005", "AB012000002", "AB012000003"},
         {{"TOTAL", 3214100}}},
        {"product types, one", ProductTypeReport(), february({{"--name", "ทีวี"}}), {"AB011000004"}, {{"TOTAL", 1000}}},
        // VAT jobs by return month; the value is TOTAL less its VAT.
        {"service tax, march", ServiceTaxReport(), month("03", "2545"), {"AB012000003", "AB012000006"},
         {{"TOTAL", 1084300}, {"STAX", 71000}, {"VALUE", 1013300}}},
        {"service tax, april (taken in in march)", ServiceTaxReport(), month("4", "2545"), {"AB012000007"},
         {{"TOTAL", 535000}, {"STAX", 35000}, {"VALUE", 500000}}},
        // The flat-rate job returned in February is not a VAT job.
        {"service tax, february", ServiceTaxReport(), month("02", "2545"), {}, {{"TOTAL", 0}, {"STAX", 0}, {"VALUE", 0}}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const Result r = run(c, t.spec, t.criteria);
        EXPECT_EQ(numbers(r.rows), t.rows);
        EXPECT_EQ(r.sums, t.sums);
    }
}

TEST_F(JobReportsTest, NamesOfferedForOneAreTheRangesOwn)
{
    const struct {
        ReportSpec spec;
        QStringList names;
    } cases[] = {
        {CustomerReport(), {"นาย สมชาย ใจดี", "บริษัท เย็นฉ่ำ จำกัด", "บริษัท เย็นฉ่ำ จำกัด "}},
        // The job still under repair gives its technician's name all the same.
        {TechnicianReport(), {"ช่างบี", "ช่างเอก"}},
        {ProductTypeReport(), {" ตู้เย็น ", "ตู้เย็น", "ทีวี", "พัดลม"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.spec.screenName.toStdString());
        EXPECT_EQ(t.spec.onePick->names(c, february()), t.names);
        // Where the window takes them from the "all" run's rows, they are the same.
        if (!t.spec.onePick->namesField.isEmpty()) {
            EXPECT_EQ(run(c, t.spec, february()).rows.distinct(t.spec.onePick->namesField), t.names);
        }
    }
    EXPECT_TRUE(TechnicianReport().onePick->namesField.isEmpty()); // its "all" leaves jobs under repair out
}

TEST_F(JobReportsTest, TheGridShowsTheItemAsStoredAndThePrintedListTrimmed)
{
    const Result r = run(c, OutstandingReport(), {});
    EXPECT_EQ(r.rows.first().value("ITEM").toString(), QStringLiteral(" ตู้เย็น  / ชาร์ป / SJ-X300 / RF-002 "));
    EXPECT_EQ(r.rows.first().value("ITEM_PRINTED").toString(), QStringLiteral("ตู้เย็น / ชาร์ป / SJ-X300 / RF-002"));
}

TEST_F(JobReportsTest, CriteriaThatCannotBeRunSaySo)
{
    const struct {
        ReportSpec spec;
        Criteria criteria;
        const char* problem; // the start of the message; empty when it may run
    } cases[] = {
        {ProgressReport(), range("31/02/2545", Feb28), "ข้ อ ม ู ล วัน เดือน ปี ผิด"},
        {ProgressReport(), range(Feb1, BlankDateText), "ข้ อ ม ู ล วัน เดือน ปี ผิด"},
        {ProgressReport(), february({{"--state", "3"}}), "--state ต้องเป็น 0, 1, 2, all"},
        {IncomeReport(), february({{"--by", "due"}}), "--by ต้องเป็น intake, return"},
        {ServiceTaxReport(), month("13", "2545"), "เดือนต้องเป็น 01 ถึง 12"},
        {ServiceTaxReport(), month("03", "45"), "ปี พ.ศ. ต้องเป็นเลข 4 หลัก"},
        {ServiceTaxReport(), month(" 3", "2545 "), ""},
    };
    for (const auto& t : cases) {
        const QString problem = CheckCriteria(t.spec, Normalized(t.spec, t.criteria));
        if (QByteArray(t.problem).isEmpty())
            EXPECT_EQ(problem.toStdString(), "");
        else
            EXPECT_TRUE(problem.startsWith(QString::fromUtf8(t.problem))) << problem.toStdString();
    }
}

// Every report reads a range (or, the outstanding list, one state) of an
// index: no statement scans every job.
TEST_F(JobReportsTest, EveryStatementReadsARangeOfAnIndex)
{
    auto indexOf = [](const QString& expression) {
        for (const schema::Index& i : schema::Indexes())
            if (i.table == QLatin1String("service") && i.expression.startsWith(expression))
                return i.name;
        return QString();
    };
    const QString byIntake = indexOf(YmdSql(QStringLiteral("SERV_DATE")));
    const QString byReturn = indexOf(YmdSql(QStringLiteral("RECV_DATE")));
    const QString byState = indexOf(QStringLiteral("PROCESS"));
    ASSERT_FALSE(byIntake.isEmpty() || byReturn.isEmpty() || byState.isEmpty());
    const struct {
        ReportSpec spec;
        Criteria criteria;
        QString index;
    } cases[] = {
        {ProgressReport(), february(), byIntake},
        {ProgressReport(), february({{"--state", "1"}}), byIntake},
        {OutstandingReport(), {}, byState},
        {IncomeReport(), february(), byIntake},
        {IncomeReport(), february({{"--by", "return"}}), byReturn},
        {CustomerReport(), february({{"--name", "นาย สมชาย ใจดี"}}), byIntake},
        {TechnicianReport(), february(), byIntake},
        {ProductTypeReport(), february({{"--name", "ทีวี"}}), byIntake},
        {ServiceTaxReport(), month("03", "2545"), byReturn},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.spec.screenName.toStdString());
        const Statement s = t.spec.statement(Normalized(t.spec, t.criteria));
        EXPECT_TRUE(IndexesInPlan(c, s.sql, s.params).contains(t.index)) << PlanLines(c, s.sql, s.params).join('\n').toStdString();
        for (const QString& line : PlanLines(c, s.sql, s.params))
            EXPECT_FALSE(line.startsWith(QLatin1String("SCAN service"))) << line.toStdString();
    }
    // The outstanding list never reads the jobs themselves, only the index.
    if (!c.isPostgres()) {
        const Statement s = OutstandingReport().statement({});
        EXPECT_TRUE(PlanLines(c, s.sql, s.params).join('\n').contains(QStringLiteral("COVERING INDEX ") + byState))
            << PlanLines(c, s.sql, s.params).join('\n').toStdString();
    }
}
