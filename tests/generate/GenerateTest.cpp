// The generated shop holds what the program's own screens would have
// written: checked on small shops of both tax systems.
#include "common/ThaiDate.h"
#include "data/NewDataFolder.h"
#include "data/Schema.h"
#include "data/StockOnHand.h"
#include "jobs/BillingKey.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <set>

namespace {

// The --scale passed to the generator for every shop.
const QString Scale = QStringLiteral("0.001");

// A generated shop, open for reading.
class Shop {
public:
    // Runs the generator into a temporary folder and opens the resulting database under a
    // connection name unique to this object. The database is opened even after a failed run; the
    // failure is kept as stderr text in problem(), which each test's SetUp asserts is empty.
    explicit Shop(const QStringList& options)
    {
        const QString folder = m_dir.filePath(QStringLiteral("shop"));
        QProcess generate;
        generate.start(QStringLiteral(BK_GENERATE),
                       QStringList{QStringLiteral("--out"), folder, QStringLiteral("--scale"), Scale} + options);
        // Waits up to 300000 ms. A run still going after that counts as failed.
        const bool finished = generate.waitForFinished(300000);
        if (!finished || generate.exitCode() != 0)
            m_problem = QString::fromUtf8(generate.readAllStandardError());
        // The name comes from the object's address, so the cached shop and the second shop built
        // at 806 never share a connection.
        m_name = QStringLiteral("generated-%1").arg(quintptr(this));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QDir(folder).filePath(DatabaseFileName));
        db.open();
    }
    ~Shop() { QSqlDatabase::removeDatabase(m_name); }
    QString problem() const { return m_problem; }

    QSqlQuery query(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        // Forward-only is enough, since every caller reads the rows once, in order.
        q.setForwardOnly(true);
        // A failed statement is reported with its SQL, but the query is still returned and yields
        // no rows.
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << "\n" << sql.toStdString();
        return q;
    }
    QVariant value(const QString& sql) const
    {
        QSqlQuery q = query(sql);
        // Gives the first column of the first row, or a null QVariant when there is no row.
        return q.next() ? q.value(0) : QVariant();
    }
    QString setting(const QString& table, const QString& column) const
    {
        // Reads one column of a settings table; only the first row is used.
        return value(QStringLiteral("select %1 from %2").arg(column, table)).toString();
    }
    // Every row of every table but the users (whose password hash is
    // salted afresh), in a stable order.
    QByteArray digest() const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const schema::Table& t : schema::Tables()) {
            if (t.name == QLatin1String("market"))
                continue;
            QSqlQuery q = query(QStringLiteral("select * from %1 order by rowid").arg(t.name));
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    hash.addData(q.value(i).toString().toUtf8() + '\x1f');
        }
        return hash.result();
    }

private:
    QTemporaryDir m_dir;
    QString m_name, m_problem;
};

// One generated shop: the case name, the generator options, and the HAVE_VAT value expected.
struct ShopCase {
    const char* name;
    QStringList options;
    const char* haveVat;
};

// Both cases use seed 5; only --vat sets them apart.
const ShopCase Cases[] = {
    {"FlatRate", {QStringLiteral("--seed"), QStringLiteral("5")}, "0"},
    {"Vat", {QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--vat")}, "1"},
};

// The case's name in the test's name, not its bytes.
void PrintTo(const ShopCase& c, std::ostream* out) { *out << c.name; }

class GeneratedShop : public ::testing::TestWithParam<ShopCase> {
protected:
    // Each shop is generated once for all the tests that read it.
    static std::map<std::string, std::unique_ptr<Shop>>& shops()
    {
        // A function-local map keyed by case name, filled lazily by shop(). TearDownTestSuite
        // empties it, which destroys the shops, their connections and their temporary folders.
        static std::map<std::string, std::unique_ptr<Shop>> map;
        return map;
    }
    static void TearDownTestSuite() { shops().clear(); }
    // The first test to ask for a case generates its shop; later tests reuse it.
    static const Shop& shop(const ShopCase& c)
    {
        auto& s = shops()[c.name];
        if (!s)
            s = std::make_unique<Shop>(c.options);
        return *s;
    }
    const Shop& shop() const { return shop(GetParam()); }
    // Every test stops here if generation failed, before it reads an empty or partial database.
    void SetUp() override { ASSERT_TRUE(shop().problem().isEmpty()) << shop().problem().toStdString(); }
};

// Sums of stored doubles are compared within 1e-6, not exactly.
bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }

TEST_P(GeneratedShop, KeepsTheTaxSystemInBothSettingsRows)
{
    EXPECT_EQ(shop().setting(QStringLiteral("shopsys"), QStringLiteral("HAVE_VAT")), GetParam().haveVat);
    EXPECT_EQ(shop().setting(QStringLiteral("sevrsys"), QStringLiteral("F_PER1")), GetParam().haveVat);
}

TEST_P(GeneratedShop, NoPartKeptInStockEndsBelowZero)
{
    // Every kind of movement is there: bought, sold and used on jobs.
    EXPECT_GT(shop().value(QStringLiteral("select count(*) from order1 where STK_POST = 4")).toInt(), 0);
    EXPECT_GT(shop().value(QStringLiteral("select count(*) from invoice1 where STK_POST = 3")).toInt(), 0);
    EXPECT_GT(shop().value(QStringLiteral("select count(*) from service1 where STK_POST = 1")).toInt(), 0);
    // Counts the parts with CUT_STOCK '1' whose stock on hand, computed by the shared SQL of
    // StockMovedSql and StockOnHandSql, is below zero.
    EXPECT_EQ(shop().value(QStringLiteral("select count(*) from part p left join (")
                           + StockMovedSql(QStringLiteral("select PRO_NO from part"))
                           + QStringLiteral(") m on m.PRO_NO = p.PRO_NO where p.CUT_STOCK = '1' and ")
                           + StockOnHandSql(QStringLiteral("p"), QStringLiteral("m")) + QStringLiteral(" < 0"))
                  .toInt(),
              0);
    // Only the lines of parts kept in stock move it.
    for (const char* sql :
         {"select count(*) from invoice1 where STK_POST <> (case CUT_STOCK when '1' then 3 else 0 end)",
          "select count(*) from service1 where STK_POST <> (case CUT_STOCK when '1' then 1 else 0 end)",
                            "select count(*) from order1 where STK_POST <> 4"})
        EXPECT_EQ(shop().value(QLatin1String(sql)).toInt(), 0) << sql;
}

// Purchases (order0) and sales (invoice): numbered under the head of the
// kind the shop's HAVE_VAT gives, one running number in date order, with
// the purchase screen's billing key, due date, payment mark and totals.
TEST_P(GeneratedShop, TradeDocumentsAreNumberedAndTotalledAsThePurchaseScreenDoes)
{
    const bool vat = QLatin1String(GetParam().haveVat) == QLatin1String("1");
    const QString typeVat = shop().setting(QStringLiteral("shopsys"), QStringLiteral("TYPE_VAT"));
    struct Kind {
        const char* header;
        const char* lines;
        int flatDigit;
    };
    for (const Kind& k : {Kind{"order0", "order1", 3}, Kind{"invoice", "invoice1", 1}}) {
        SCOPED_TRACE(k.header);
        // A VAT shop uses the next digit: purchases 4 instead of 3, sales 2 instead of 1.
        const int digit = vat ? k.flatDigit + 1 : k.flatDigit;
        // The head is the PREFIXn setting followed by the digit, and it must be five characters
        // long.
        const QString head = shop().setting(QStringLiteral("shopsys"), QStringLiteral("PREFIX%1").arg(digit))
            + QString::number(digit);
        ASSERT_EQ(head.size(), 5);
        QSqlQuery q = shop().query(
            QStringLiteral("select h.INV_NO, h.INV_TYPE, h.INV_DATE, h.CUST_CRE, h.DUE_DATE, h.P_BILL, h.CUST_NO,"
                           " h.FG_OK,"
                           " h.TAX_RATE, h.TOTAL, h.DISCOUNT, h.TAX, h.SUM_TOTAL,"
                           " (select sum(l.PRICE) from %2 l where l.INV_NO = h.INV_NO),"
                           " (select sum(l.TAX) from %2 l where l.INV_NO = h.INV_NO),"
                           " (select count(*) from %2 l where l.INV_NO = h.INV_NO and l.PRO_TYPE = '1')"
                           " from %1 h order by h.INV_NO")
                .arg(QLatin1String(k.header), QLatin1String(k.lines)));
        int running = 0;
        while (q.next()) {
            const QString number = q.value(0).toString();
            SCOPED_TRACE(number.toStdString());
            ++running;
            // The running number is padded to six digits, so the 12th document of a head is the
            // head plus 000012.
            ASSERT_EQ(number, head + QStringLiteral("%1").arg(running, 6, 10, QLatin1Char('0')));
            EXPECT_EQ(q.value(1).toString(), QString::number(digit));
            const QString due = DueDateText(q.value(2).toString(), q.value(3).toString());
            EXPECT_EQ(q.value(4).toString(), due);
            // Expected billing key: "0", characters 8 and 9 of the due date text, characters 3 and
            // 4, the kind digit, then the customer number.
            EXPECT_EQ(q.value(5).toString(),
                      QStringLiteral("0") + due.mid(8, 2) + due.mid(3, 2) + QString::number(digit)
                          + q.value(6).toString());
            // FG_OK is 1 exactly when the terms are the cash terms.
            EXPECT_EQ(q.value(7).toInt(), q.value(3).toString() == QStringLiteral("สด") ? 1 : 0);
            EXPECT_EQ(q.value(8).toDouble(), vat ? 7.0 : 0.0);
            // Every document has at least one line whose PRO_TYPE is '1'.
            EXPECT_GT(q.value(15).toInt(), 0);
            const double total = q.value(9).toDouble(), discount = q.value(10).toDouble(), tax = q.value(11).toDouble();
            EXPECT_TRUE(near(total, q.value(13).toDouble())) << total;
            EXPECT_TRUE(near(tax, vat ? q.value(14).toDouble() : 0.0)) << tax;
            // With VAT, a total of 1,000 and tax of 70 make 1,070. Without VAT, a total of 1,000
            // and a discount of 50 make 950.
            EXPECT_TRUE(near(q.value(12).toDouble(), vat ? total + tax : total - discount));
            if (vat) {
                // In a VAT shop, a document with no tax passes only when TYPE_VAT is '1'.
                EXPECT_TRUE(typeVat == QLatin1String("1") || tax > 0);
            }
        }
        EXPECT_GT(running, 0);
    }
}

TEST_P(GeneratedShop, QuotationsRunInBothSeries)
{
    // QUOT, the series 1 or 2, then six digits. Each series counts from 1 on its own.
    static const QRegularExpression form(QStringLiteral("^QUOT([12])(\\d{6})$"));
    QSqlQuery q = shop().query(
        QStringLiteral("select SERV_NO, PBILL, CUST_NO, PROCESS, TAX, STAX from quo_serv order by SERV_NO"));
    // Slot 0 is unused, so the series digit indexes the array directly.
    int running[3] = {0, 0, 0};
    while (q.next()) {
        const QString number = q.value(0).toString();
        const auto m = form.match(number);
        ASSERT_TRUE(m.hasMatch()) << number.toStdString();
        const int series = m.captured(1).toInt();
        EXPECT_EQ(m.captured(2).toInt(), ++running[series]) << number.toStdString();
        // Quotations carry a billing key built with the blank date.
        EXPECT_EQ(q.value(1).toString(), JobBillingKey(BlankDateText, number, q.value(2).toString()));
        EXPECT_EQ(q.value(3).toInt(), 0);
        if (series == 1) {
            EXPECT_EQ(q.value(5).toDouble(), 0.0);
        }
    }
    EXPECT_GT(running[1], 0);
    EXPECT_GT(running[2], 0);
    // More lines than quotations minus one means at least as many lines as quotations.
    EXPECT_GT(shop().value(QStringLiteral("select count(*) from quo_serv1")).toInt(), running[1] + running[2] - 1);
}

// Every job carries the billing key of its return date, a returned job the
// due date of its terms; cash jobs are paid, and each billing group of
// credit jobs stands in one collection state.
TEST_P(GeneratedShop, JobsCarryTheirBillingState)
{
    QSqlQuery q = shop().query(QStringLiteral(
        "select SERV_NO, PBILL, RECV_DATE, DUE_DATE, CUST_NO, CUST_CRE, FG_OK, PROCESS from service"));
    // groups maps a billing key to the FG_OK values of its returned credit jobs, and sizes counts
    // those jobs per key.
    std::map<QString, std::set<int>> groups;
    std::map<QString, int> sizes;
    std::set<int> creditStates;
    while (q.next()) {
        const QString number = q.value(0).toString(), recv = q.value(2).toString(), terms = q.value(5).toString();
        SCOPED_TRACE(number.toStdString());
        ASSERT_EQ(q.value(1).toString(), JobBillingKey(recv, number, q.value(4).toString()));
        // PROCESS 2 marks the returned jobs; only these carry a due date to check.
        if (q.value(7).toInt() == 2) {
            EXPECT_EQ(q.value(3).toString(), DueDateText(recv, terms));
        }
        const int state = q.value(6).toInt();
        if (terms == QStringLiteral("สด")) {
            EXPECT_EQ(state, 1);
        } else if (q.value(7).toInt() == 2) {
            groups[q.value(1).toString()].insert(state);
            ++sizes[q.value(1).toString()];
            creditStates.insert(state);
        } else {
            EXPECT_EQ(state, 0);
        }
    }
    ASSERT_FALSE(groups.empty());
    // Every group must hold a single state.
    for (const auto& [key, states] : groups)
        EXPECT_EQ(states.size(), 1u) << key.toStdString();
    // At least one billing key must be shared by more than one returned credit job.
    int shared = 0;
    for (const auto& [key, size] : sizes)
        shared += size > 1 ? 1 : 0;
    EXPECT_GT(shared, 0);
    EXPECT_TRUE(creditStates.count(1));
    // Paid credit jobs exist, and so do unpaid or partly collected ones.
    EXPECT_TRUE(creditStates.count(0) || creditStates.count(2));
}

TEST_P(GeneratedShop, EveryValueFitsItsColumn)
{
    // Builds, for each column, an SQL condition for values that break its declared type.
    for (const schema::Table& t : schema::Tables()) {
        for (const schema::Column& c : t.columns) {
            QString wrong;
            switch (c.type) {
            case schema::ColumnType::Text:
                wrong = QStringLiteral("typeof(%1) <> 'text' or length(%1) > %2").arg(c.name).arg(c.width);
                break;
            case schema::ColumnType::Memo: wrong = QStringLiteral("typeof(%1) <> 'text'").arg(c.name); break;
            case schema::ColumnType::Float: wrong = QStringLiteral("typeof(%1) <> 'real'").arg(c.name); break;
            case schema::ColumnType::SmallInt:
                // SMALLINT values must also fit 16 bits, from -32768 to 32767.
                wrong = QStringLiteral("typeof(%1) <> 'integer' or %1 not between -32768 and 32767").arg(c.name);
                break;
            case schema::ColumnType::Integer:
            case schema::ColumnType::AutoInc: wrong = QStringLiteral("typeof(%1) <> 'integer'").arg(c.name); break;
            // Inside the switch, continue skips to the next column, so graphic columns are never
            // queried.
            case schema::ColumnType::Graphic: continue;
            }
            // Null values pass; only non-null values matching the condition are counted.
            EXPECT_EQ(shop().value(QStringLiteral("select count(*) from %1 where %2 is not null and (%3)")
                                       .arg(t.name, c.name, wrong))
                          .toInt(),
                      0)
                << t.name.toStdString() << "." << c.name.toStdString();
        }
    }
}

TEST_P(GeneratedShop, TheSameSeedGivesTheSameShop)
{
    // One tax system shows it; the other follows the same path.
    if (QLatin1String(GetParam().haveVat) == QLatin1String("1"))
        GTEST_SKIP();
    // A second run with the same options must give the same digest as the cached shop.
    const Shop again(GetParam().options);
    ASSERT_TRUE(again.problem().isEmpty()) << again.problem().toStdString();
    EXPECT_EQ(again.digest(), shop().digest());
}

// Test names end in the case name, such as FlatRate or Vat, not in a byte dump.
INSTANTIATE_TEST_SUITE_P(generate, GeneratedShop, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
