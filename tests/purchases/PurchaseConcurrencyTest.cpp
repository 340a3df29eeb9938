/*
 * Starts three separate racer processes on one database at the same moment; each numbers twelve
 * documents and saves lines. Each racer prints "doc <number>" for a header it saved and "line"
 * rows for lines. Any other output, along with stderr, goes into the trace shown on failure. The
 * checks then cover unique numbers, the stored line and stock counts, and whether each document's
 * stored totals agree with totals worked out from its lines.
 */
#include "TempDataFolder.h"
#include "data/StockOnHand.h"
#include "purchases/PurchaseTotals.h"

#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
constexpr int Racers = 3;
constexpr int Rounds = 12;
const QString Shared = QStringLiteral("PO663000001");
} // namespace

// Several purchasing workstations number documents and save lines at the
// same moment: every number is given once, no line reported saved is lost,
// and each document's stored totals match its lines.
TEST(PurchaseConcurrency, WorkstationsNumberingAndSavingLinesAtOnceLoseNothing)
{
    TempDataFolder folder;
    db::Connection c;
    // This document holds number 000001 before any racer starts, so the numbers the racers take
    // begin at 000002.
    db::Exec(c, QStringLiteral("insert into order0 (INV_NO, INV_TYPE, DISCOUNT) values (:n, '3', 0)"),
             {{QStringLiteral(":n"), Shared}});
    db::Exec(c, QStringLiteral("insert into sale (SALE_NO, SALE_NAME) values ('S01', 'สมศรี')"));
    for (const char* part : {"P1", "P2"})
        db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_TOTAL, CUT_STOCK) values (:p, 0, '1')"),
                 {{QStringLiteral(":p"), QString::fromLatin1(part)}});

    std::vector<std::unique_ptr<QProcess>> racers;
    for (int i = 0; i < Racers; ++i) {
        auto p = std::make_unique<QProcess>();
        // Each racer gets the database file and the number of rounds to run.
        p->start(QStringLiteral(BK_PURCHASE_RACER), {folder.databaseFile(), QString::number(Rounds)});
        racers.push_back(std::move(p));
    }
    QStringList docs;
    QList<int> lines;
    QString told;
    for (auto& p : racers) {
        // Waits up to 300,000 ms, five minutes, for each racer.
        ASSERT_TRUE(p->waitForFinished(300000));
        told += QString::fromUtf8(p->readAllStandardError());
        EXPECT_EQ(p->exitCode(), 0);
        for (const QString& row : QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList f = row.split(QLatin1Char(' '));
            if (f.value(0) == QLatin1String("doc"))
                docs << f.value(1);
            else if (f.value(0) == QLatin1String("line"))
                lines << f.value(2).toInt();
            else if (!row.isEmpty())
                told += row + QLatin1Char('\n');
        }
    }
    SCOPED_TRACE(told.toStdString());
    // With a 20 s busy timeout every racer gets everything done.
    ASSERT_EQ(docs.size(), Racers * Rounds);
    // Putting the numbers into a set removes duplicates, so equal sizes mean no number was given
    // twice.
    EXPECT_EQ(QSet<QString>(docs.cbegin(), docs.cend()).size(), docs.size());
    // With 000001 taken beforehand and 3 × 12 = 36 new numbers, the highest must be PO663000037,
    // leaving no gaps.
    EXPECT_EQ(db::Value(c, QStringLiteral("select max(INV_NO) from order0")).toString(),
              QStringLiteral("PO66300%1").arg(Racers * Rounds + 1, 4, 10, QLatin1Char('0')));
    // Two lines per round: 2 × 3 × 12 = 72, and the order1 table must hold exactly that many.
    EXPECT_EQ(lines.size(), 2 * Racers * Rounds);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from order1")).toInt(), lines.size());
    // Both parts start with 0 on hand, and each must end at 36, equal to racers × rounds.
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P1")), Racers * Rounds);
    EXPECT_EQ(StockOnHand(c, QStringLiteral("P2")), Racers * Rounds);
    const purchases::PurchaseKind kind =
        purchases::KindOf(QStringLiteral("0"), QStringLiteral("PO66"), QString(), QStringLiteral("0"));
    // The shared document is checked too. Its TOTAL is compared with the worked-out sum, and
    // SUM_TOTAL with the worked-out total.
    for (const QString& doc : docs + QStringList{Shared}) {
        const JobTotalsResult t = purchases::StoredPurchaseTotals(c, doc, kind);
        QSqlQuery stored = db::Run(c, QStringLiteral("select TOTAL, SUM_TOTAL from order0 where INV_NO = :n"),
                                   {{QStringLiteral(":n"), doc}});
        ASSERT_TRUE(stored.next());
        EXPECT_NEAR(stored.value(0).toDouble(), t.sum, 1e-9) << doc.toStdString();
        EXPECT_NEAR(stored.value(1).toDouble(), t.total, 1e-9) << doc.toStdString();
    }
    // The shared document's TOTAL must reach 36 × 90.225 = 3,248.1 within 1e-6.
    EXPECT_NEAR(db::Value(c, QStringLiteral("select TOTAL from order0 where INV_NO = :n"), {{QStringLiteral(":n"), Shared}})
                    .toDouble(),
                Racers * Rounds * 90.225, 1e-6);
}
