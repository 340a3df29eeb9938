#include "data/StockOnHand.h"
#include "TempDataFolder.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

void line(const db::Connection& c, const QString& table, const QString& code, const QVariant& qty,
          const QVariant& post)
{
    if (table == QLatin1String("service1"))
        db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, SPR_NO, QTY, STK_POST) values ('J', :c, :q, :p)"),
                 {{QStringLiteral(":c"), code}, {QStringLiteral(":q"), qty}, {QStringLiteral(":p"), post}});
    else
        db::Exec(c, QStringLiteral("insert into %1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('D', :c, :q, :p)").arg(table),
                 {{QStringLiteral(":c"), code}, {QStringLiteral(":q"), qty}, {QStringLiteral(":p"), post}});
}

void part(const db::Connection& c, const QString& code, const QVariant& total, const QString& cut = QStringLiteral("1"))
{
    db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_TOTAL, CUT_STOCK) values (:c, :t, :k)"),
             {{QStringLiteral(":c"), code}, {QStringLiteral(":t"), total}, {QStringLiteral(":k"), cut}});
}

class StockOnHandTest : public ::testing::Test {
protected:
    TempDataFolder folder;
    db::Connection c{QStringLiteral("stock-test")};

    void SetUp() override
    {
        ASSERT_TRUE(c.isOpen());
        // P1: base 2, bought 5 (+1.5), sold 3, used 1 (+0.25) -> 4.25.
        part(c, QStringLiteral("P1"), 2.0);
        line(c, QStringLiteral("order1"), QStringLiteral("P1"), 5.0, 4);
        line(c, QStringLiteral("order1"), QStringLiteral("P1"), 1.5, 4.0);
        line(c, QStringLiteral("invoice1"), QStringLiteral("P1"), 3.0, 3);
        line(c, QStringLiteral("service1"), QStringLiteral("P1"), 1.0, 1);
        line(c, QStringLiteral("service1"), QStringLiteral("P1"), 0.25, 1);
        // Lines that do not move stock: other posting marks, other tables,
        // missing quantities, another part's code.
        line(c, QStringLiteral("order1"), QStringLiteral("P1"), 100.0, 0);
        line(c, QStringLiteral("order1"), QStringLiteral("P1"), 100.0, 3);
        line(c, QStringLiteral("order1"), QStringLiteral("P1"), QVariant(), 4);
        line(c, QStringLiteral("invoice1"), QStringLiteral("P1"), 100.0, 4);
        line(c, QStringLiteral("invoice1"), QStringLiteral("P1"), 100.0, 0);
        line(c, QStringLiteral("service1"), QStringLiteral("P1"), 100.0, 0);
        line(c, QStringLiteral("service1"), QStringLiteral("P1"), 100.0, QVariant());
        line(c, QStringLiteral("tmpord1"), QStringLiteral("P1"), 100.0, 4);
        line(c, QStringLiteral("quotation1"), QStringLiteral("P1"), 100.0, 3);
        db::Exec(c, QStringLiteral("insert into quo_serv1 (SERV_NO, SPR_NO, QTY, STK_POST) values ('Q', 'P1', 100, 1)"));
        line(c, QStringLiteral("order1"), QStringLiteral("P10"), 100.0, 4);
        line(c, QStringLiteral("service1"), QStringLiteral("p1"), 100.0, 1);
        // P2: no base quantity, only a sale. P3: nothing at all.
        part(c, QStringLiteral("P2"), QVariant());
        line(c, QStringLiteral("invoice1"), QStringLiteral("P2"), 2.0, 3);
        part(c, QStringLiteral("P3"), 7.0, QStringLiteral("0"));
        // No part row: the movements alone.
        line(c, QStringLiteral("order1"), QStringLiteral("GONE"), 4.0, 4);
    }
};

TEST_F(StockOnHandTest, CountsOnlyPostedLinesOfTheirTable)
{
    const struct { const char* code; double expected; } cases[] = {
        {"P1", 4.25}, {"P10", 100.0}, {"P2", -2.0}, {"P3", 7.0}, {"GONE", 4.0}, {"NONE", 0.0},
    };
    for (const auto& row : cases)
        EXPECT_DOUBLE_EQ(StockOnHand(c, QString::fromLatin1(row.code)), row.expected) << row.code;
}

TEST_F(StockOnHandTest, ListFormGivesTheSameFigures)
{
    // Every code of the fixture, with or without a part row or lines, and
    // one more part whose lines fall outside the list's codes.
    const QStringList codes = {"P1", "P10", "P2", "P3", "GONE", "NONE", "p1"};
    QStringList rows;
    for (const QString& code : codes)
        rows << QStringLiteral("select '%1' as PRO_NO").arg(code);
    // The list is read whole before the single figures: the server's driver
    // drops the rest of a result read row by row when the connection runs
    // another statement.
    QHash<QString, double> listed;
    QSqlQuery q = db::Run(c, QStringLiteral("with codes as (%1) select k.PRO_NO, %2 from codes k"
                                            " left join part p on p.PRO_NO = k.PRO_NO left join (%3) m on m.PRO_NO = k.PRO_NO")
                                 .arg(rows.join(QStringLiteral(" union all ")),
                                      StockOnHandSql(QStringLiteral("p"), QStringLiteral("m")),
                                      StockMovedSql(QStringLiteral("select codes.PRO_NO from codes where codes.PRO_NO <> 'P10'"))));
    while (q.next())
        listed.insert(q.value(0).toString(), q.value(1).toDouble());
    q.finish();
    ASSERT_EQ(listed.size(), codes.size());
    for (const QString& code : codes) {
        if (code == QLatin1String("P10"))
            EXPECT_DOUBLE_EQ(listed.value(code), 0.0); // not among the codes summed
        else
            EXPECT_DOUBLE_EQ(listed.value(code), StockOnHand(c, code)) << code.toStdString();
    }
    EXPECT_DOUBLE_EQ(listed.value(QStringLiteral("P1")), 4.25);
}

// The whole register's form gives every part row the single figure.
TEST_F(StockOnHandTest, EveryPartFormGivesTheSameFigures)
{
    QHash<QString, double> listed;
    QSqlQuery q = db::Run(c, QStringLiteral("select p.PRO_NO, %1 from part p").arg(EveryPartStockOnHandSql(QStringLiteral("p"))));
    while (q.next())
        listed.insert(q.value(0).toString(), q.value(1).toDouble());
    q.finish();
    const int parts = db::Value(c, QStringLiteral("select count(*) from part")).toInt();
    ASSERT_EQ(listed.size(), parts);
    ASSERT_GT(parts, 2);
    for (auto it = listed.begin(); it != listed.end(); ++it)
        EXPECT_DOUBLE_EQ(it.value(), StockOnHand(c, it.key())) << it.key().toStdString();
    EXPECT_DOUBLE_EQ(listed.value(QStringLiteral("P1")), 4.25);
}

TEST(ShownStockOnHand, OnlyStockedPartsShowTheirFigure)
{
    EXPECT_DOUBLE_EQ(ShownStockOnHand(QStringLiteral("1"), 5.0), 5.0);
    EXPECT_DOUBLE_EQ(ShownStockOnHand(QStringLiteral("0"), 5.0), 0.0);
    EXPECT_DOUBLE_EQ(ShownStockOnHand(QString(), 5.0), 0.0);
}

} // namespace
