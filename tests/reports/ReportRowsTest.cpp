#include "JobsFixture.h"
#include "common/Money.h"
#include "reports/ReportRows.h"

#include <QSqlQuery>

using namespace reports;

namespace {

const QString Jobs = QStringLiteral("select SERV_NO, TYPE, TOTAL from service order by SERV_NO");

// Counts its runs: a label from the stored fields, and TOTAL replaced by
// its double.
struct CountingDerive {
    std::shared_ptr<int> runs = std::make_shared<int>(0);
    void operator()(print::Row& row) const
    {
        ++*runs;
        row.insert(QStringLiteral("LABEL"), row.value(QStringLiteral("TYPE")).toString().trimmed() + QLatin1Char('/')
                                                + row.value(QStringLiteral("SERV_NO")).toString());
        row.insert(QStringLiteral("TOTAL"), row.value(QStringLiteral("TOTAL")).toDouble() * 2);
    }
};

ReportRows read(const db::Connection& c, ReportRows::Derive derive)
{
    QSqlQuery q = db::Run(c, Jobs);
    return ReportRows::Read(q, std::move(derive));
}

// The rows as a map each, every one derived.
QList<print::Row> derivedMaps(const db::Connection& c, const CountingDerive& derive)
{
    QSqlQuery q = db::Run(c, Jobs);
    QList<print::Row> rows = print::RowsFromQuery(q);
    for (print::Row& row : rows)
        derive(row);
    return rows;
}

} // namespace

class ReportRowsTest : public JobsFixture {};

// The rows read once hold what the old map per row held: every stored
// field, upper-cased, and the derived ones.
TEST_F(ReportRowsTest, RowsAreTheQuerysRowsDerived)
{
    const CountingDerive derive;
    const QList<print::Row> expected = derivedMaps(c, derive);
    const ReportRows rows = read(c, derive);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.toList(), expected);
    QList<print::Row> readOneByOne;
    const print::RowReader reader = rows.reader()();
    for (print::Row row; reader(row);)
        readOneByOne << row;
    EXPECT_EQ(readOneByOne, expected);
}

// Only the rows asked for are derived: the grid's stored cells and the sums
// of stored fields derive nothing; a field the derivation replaces is never
// read as stored.
TEST_F(ReportRowsTest, DerivesOnlyWhatIsAskedFor)
{
    const CountingDerive derive;
    const ReportRows rows = read(c, derive);
    const int learnt = *derive.runs; // the first row shows which fields are derived
    EXPECT_LE(learnt, 1);

    EXPECT_EQ(rows.value(2, QStringLiteral("SERV_NO")).toString(), QStringLiteral("AB011000005"));
    EXPECT_EQ(rows.storedColumn(QStringLiteral("TOTAL")), -1);
    EXPECT_EQ(rows.storedColumn(QStringLiteral("LABEL")), -1);
    EXPECT_EQ(rows.sums({QStringLiteral("SERV_NO")}).value(QStringLiteral("SERV_NO")), 0);
    EXPECT_EQ(*derive.runs, learnt);

    EXPECT_EQ(rows.value(2, QStringLiteral("LABEL")).toString(), QStringLiteral("พัดลม/AB011000005"));
    EXPECT_EQ(rows.value(2, QStringLiteral("TOTAL")).toDouble(), 0.4);
    EXPECT_EQ(*derive.runs, learnt + 1);

    // The replaced TOTAL, each row's as shown, to the satang.
    qint64 doubled = 0;
    for (const print::Row& row : derivedMaps(c, derive))
        doubled += money::ShownUnits(row.value(QStringLiteral("TOTAL")).toDouble());
    EXPECT_EQ(doubled, 27524500);
    EXPECT_EQ(rows.sums({QStringLiteral("TOTAL")}).value(QStringLiteral("TOTAL")), doubled);
}

// The same fields given as cells computed while reading: the same rows,
// maps and sums, the replaced TOTAL and the new LABEL kept as cells.
TEST_F(ReportRowsTest, DerivedCellsAreTheSameRows)
{
    ReportRows::CellDerive cells;
    cells.fields = {QStringLiteral("LABEL"), QStringLiteral("TOTAL")};
    cells.bind = [](const QStringList& stored) -> ReportRows::CellDerive::Compute {
        const int servNo = int(stored.indexOf(QStringLiteral("SERV_NO")));
        const int type = int(stored.indexOf(QStringLiteral("TYPE")));
        const int total = int(stored.indexOf(QStringLiteral("TOTAL")));
        return [=](const QVariant* in, QVariant* out) {
            out[0] = in[type].toString().trimmed() + QLatin1Char('/') + in[servNo].toString();
            out[1] = in[total].toDouble() * 2;
        };
    };
    QSqlQuery q = db::Run(c, Jobs);
    const ReportRows rows = ReportRows::Read(q, cells);
    EXPECT_EQ(rows.toList(), derivedMaps(c, CountingDerive()));
    EXPECT_GE(rows.storedColumn(QStringLiteral("TOTAL")), 0);
    EXPECT_GE(rows.storedColumn(QStringLiteral("LABEL")), 0);
    EXPECT_EQ(rows.value(2, QStringLiteral("LABEL")).toString(), QStringLiteral("พัดลม/AB011000005"));
    EXPECT_EQ(rows.sums({QStringLiteral("TOTAL")}).value(QStringLiteral("TOTAL")), 27524500);
}
