/*
 * Starts several racer processes against one shared database file, reads what each one prints, and
 * then checks the database against those reports. race launches Racers copies of the BK_RACER
 * program with the data location and round count, waits for all of them, and tallies their output
 * rows into a RaceResult. checkRace then compares those tallies with row counts, stock on hand and
 * stored totals. prepare must run on the new database before race, because checkRace relies on the
 * seed job SERV1000001 and on Rounds parts that each have one unit.
 */
#include "TempDataFolder.h"
#include "data/StockOnHand.h"
#include "jobs/JobLines.h"

#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {
// With 3 racers and 15 rounds, checkRace expects 45 lines on the seed job, 15 part lines sold and
// 30 refusals for stock.
constexpr int Racers = 3;
constexpr int Rounds = 15;

// Several workstations add jobs and lines to the same data at the same
// moment, through separate processes, and return every job.
struct RaceResult {
    // Job or quotation numbers in the order the racers printed them; duplicates are kept so that
    // checkRace can detect them.
    QStringList jobs;
    // AUTO ids of every line a racer reported saved, taken from the third field of a line row.
    QList<int> lines;
    // Saved lines whose code, the fourth field, starts with P, which are the stock parts made by
    // prepare.
    int partLines = 0;
    // Refused rows that contain the NotEnoughStock text; refusals for any other reason are not
    // counted.
    int refusedForStock = 0;
    int returned = 0;
    QString messages; // what the racers were told, for a failure's report
};

// rollbackJournal and quotations become extra arguments after location and Rounds, with quotations
// placed first.
RaceResult race(const QString& location, bool rollbackJournal, bool quotations = false)
{
    std::vector<std::unique_ptr<QProcess>> racers;
    for (int i = 0; i < Racers; ++i) {
        auto p = std::make_unique<QProcess>();
        QStringList args{location, QString::number(Rounds)};
        if (quotations)
            args << QStringLiteral("quotations");
        if (rollbackJournal)
            args << QStringLiteral("rollback-journal");
        // Every process is started before any is waited on, so their work overlaps.
        p->start(QStringLiteral(BK_RACER), args);
        racers.push_back(std::move(p));
    }
    RaceResult r;
    for (auto& p : racers) {
        // Each racer gets up to 300000 ms; a timeout fails the test, but whatever it printed is
        // still parsed.
        EXPECT_TRUE(p->waitForFinished(300000));
        const QByteArray errors = p->readAllStandardError();
        EXPECT_EQ(p->exitCode(), 0) << errors.toStdString();
        r.messages += QString::fromUtf8(errors);
        // Output is read only after the process has finished. Each row is split on spaces and its
        // first field names its kind.
        const QStringList output = QString::fromUtf8(p->readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString& row : output) {
            const QStringList f = row.split(QLatin1Char(' '));
            // Jobs and quotations both go into jobs, so the quotation test reuses the same tally.
            if (f.value(0) == QLatin1String("job") || f.value(0) == QLatin1String("quotation"))
                r.jobs << f.value(1);
            else if (f.value(0) == QLatin1String("line")) {
                r.lines << f.value(2).toInt();
                if (f.value(3).startsWith(QLatin1Char('P')))
                    ++r.partLines;
            } else if (f.value(0) == QLatin1String("refused") && row.contains(joblines::NotEnoughStock))
                ++r.refusedForStock;
            else if (f.value(0) == QLatin1String("returned"))
                ++r.returned;
        }
    }
    return r;
}

void checkRace(const db::Connection& c, const RaceResult& r)
{
    // Every racer got work done; every number is unique.
    ASSERT_GT(r.jobs.size(), 0);
    SCOPED_TRACE(r.messages.toStdString());
    EXPECT_EQ(QSet<QString>(r.jobs.cbegin(), r.jobs.cend()).size(), r.jobs.size());
    // The seed job is excluded, so every other service row must be one that a racer reported.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service where SERV_NO <> 'SERV1000001'")).toInt(),
              r.jobs.size());
    // The +1 is the seed job. The customer count equals the job count because each new job makes
    // its own walk-in customer.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(distinct SERV_NO) from service")).toInt(), r.jobs.size() + 1);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(distinct CUST_NO) from customer")).toInt(), r.jobs.size());
    // Each job still names its own walk-in customer after its return.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service s join customer k on k.CUST_NO = s.CUST_NO"
                                          " and k.CUST_NAME = s.CUST_NAME where s.SERV_NO <> 'SERV1000001'"))
                  .toInt(),
              r.jobs.size());
    EXPECT_EQ(r.returned, r.jobs.size());
    // The count matching r.jobs.size() also shows that the seed job was never marked returned.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service where PROCESS = 2")).toInt(), r.jobs.size());
    // No line reported saved is lost, and no other line appeared.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service1")).toInt(), r.lines.size());
    for (int autoId : r.lines)
        EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service1 where AUTO = :a"),
                            {{QStringLiteral(":a"), autoId}})
                      .toInt(),
                  1);
    // Each racer adds one line to the seed job per round, giving 3 × 15 = 45.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service1 where SERV_NO = 'SERV1000001'")).toInt(),
              Racers * Rounds);
    // Each part's one unit went to exactly one workstation: never below zero.
    EXPECT_EQ(r.partLines, Rounds);
    // Each part has one unit, so of the 3 racers only one gets each part and 2 are refused, giving
    // 2 × 15 = 30.
    EXPECT_EQ(r.refusedForStock, (Racers - 1) * Rounds);
    for (int i = 0; i < Rounds; ++i)
        EXPECT_EQ(StockOnHand(c, QStringLiteral("P%1").arg(i)), 0.0) << i;
    // Each job's stored totals match its lines.
    const joblines::TotalsRule rule{false, QStringLiteral("0")};
    // The seed job is checked too, because every racer added lines to it at once.
    for (const QString& job : r.jobs + QStringList{QStringLiteral("SERV1000001")}) {
        // Totals recomputed from the lines under a flat-rate rule must match the stored SUM and
        // TOTAL within 1e-9.
        const JobTotalsResult t = joblines::StoredJobTotals(c, jobs::JobTables::Jobs(), job, rule);
        QSqlQuery stored = db::Run(c, QStringLiteral("select SUM, TOTAL from service where SERV_NO = :n"),
                                   {{QStringLiteral(":n"), job}});
        ASSERT_TRUE(stored.next());
        EXPECT_NEAR(stored.value(0).toDouble(), t.sum, 1e-9) << job.toStdString();
        EXPECT_NEAR(stored.value(1).toDouble(), t.total, 1e-9) << job.toStdString();
    }
}

void prepare(const db::Connection& c)
{
    // The seed job receives lines from every racer; its number is the one excluded from the counts
    // in checkRace.
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values ('SERV1000001')"));
    // Parts P0 to P14, each with one unit and CUT_STOCK '1', so only one racer can take each part.
    for (int i = 0; i < Rounds; ++i)
        db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_TOTAL, CUT_STOCK) values"
                                   " (:p, 'อะไหล่', 1, '1')"),
                 {{QStringLiteral(":p"), QStringLiteral("P%1").arg(i)}});
}
} // namespace

TEST(Concurrency, WorkstationsAddingAndReturningJobsAtOnceLoseNothing)
{
    TempDataFolder folder;
    db::Connection c;
    prepare(c);
    // The folder's default engine, with no rollback-journal argument passed to the racers.
    checkRace(c, race(folder.databaseFile(), false));
}

TEST(Concurrency, SqliteOnANetworkFolderLosesNothingEither)
{
    // As on a network folder: the rollback journal, where one open read
    // holds up every other workstation's save.
    db::SetRollbackJournalEverywhere(true);
    {
        // The rollback setting is switched on before the folder and connection are created. It is
        // switched back off after this block has closed both.
        TempDataFolder folder(TempDataFolder::Engine::Sqlite);
        db::Connection c;
        // Confirms that the connection really runs in the mode where reads block writers before
        // racing.
        ASSERT_TRUE(c.readsBlockWriters());
        prepare(c);
        checkRace(c, race(folder.databaseFile(), true));
    }
    db::SetRollbackJournalEverywhere(false);
}

// Workstations saving new quotations of the same series at once each get a
// number of their own, none lost, with no customer row made for them.
TEST(Concurrency, WorkstationsNumberingQuotationsAtOnceGetDifferentNumbers)
{
    TempDataFolder folder;
    db::Connection c;
    // Seed quotation; the racers' numbers continue from it.
    db::Exec(c, QStringLiteral("insert into quo_serv (SERV_NO) values ('QUOT1000001')"));
    const RaceResult r = race(folder.databaseFile(), false, true);
    SCOPED_TRACE(r.messages.toStdString());
    // Each racer numbers one quotation per round, giving 45 in all.
    EXPECT_EQ(r.jobs.size(), Racers * Rounds);
    EXPECT_EQ(QSet<QString>(r.jobs.cbegin(), r.jobs.cend()).size(), r.jobs.size());
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(distinct SERV_NO) from quo_serv")).toInt(), r.jobs.size() + 1);
    EXPECT_EQ(db::Value(c, QStringLiteral("select max(SERV_NO) from quo_serv")).toString(),
              QStringLiteral("QUOT1%1").arg(Racers * Rounds + 1, 6, 10, QLatin1Char('0')));
    // Saving quotations makes neither customer rows nor service rows.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from customer")).toInt(), 0);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service")).toInt(), 0);
}
