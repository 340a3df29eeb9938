/*
 * Checks the job arithmetic and numbering helpers against a fresh database from TempDataFolder:
 * ComputeJobTotals over a table of cases, the billing key and commission, and InsertWithNewNumber.
 * Numbering tests seed service rows through addJob and then ask for a new number by head through
 * newJob. newJob gives InsertWithNewNumber a scripted user for the first-number question and an
 * insert callback that writes the chosen number. Each test then checks the number and messages
 * returned, the heads the user was asked about, and how many service rows remain.
 */
#include "TempDataFolder.h"
#include "jobs/BillingKey.h"
#include "jobs/JobNumbering.h"
#include "jobs/JobTotals.h"

#include <gtest/gtest.h>

namespace {
// Inserts a bare service row holding only the job number; it seeds existing numbers and is also
// the insert step newJob hands to the numbering code.
void addJob(const db::Connection& c, const QString& number)
{
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values (:n)"), {{QStringLiteral(":n"), number}});
}

// A user who answers the first-number question from a queue (cancelling
// when it is empty) and remembers the heads asked about.
struct FirstNumberAnswers {
    QStringList asked;
    QStringList answers;
    // The returned question captures this, so the FirstNumberAnswers object must outlive every
    // call to it; each call records the head and takes the next answer, an empty queue giving
    // nullopt as a cancel.
    numbering::FirstNumberQuestion question()
    {
        return [this](const QString& head) -> std::optional<QString> {
            asked << head;
            if (answers.isEmpty())
                return std::nullopt;
            return answers.takeFirst();
        };
    }
};

// The user is taken by reference because the question it builds points back at it; the insert
// callback captures the connection the same way.
numbering::Outcome newJob(const db::Connection& c, const QString& head, FirstNumberAnswers& user)
{
    return numbering::InsertWithNewNumber(c, jobs::JobTables::Jobs(), head,
                                          user.question(), [&c](const QString& number) { addJob(c, number); });
}

// Counts every service row, so a test can tell whether a cancelled or failed numbering left a row
// behind.
int jobCount(const db::Connection& c)
{
    return db::Value(c, QStringLiteral("select count(*) from service")).toInt();
}
} // namespace

TEST(JobTotals, FollowTheTaxSystem)
{
    // Each case gives lines, the VAT flag, the VAT form ("0" on top, "1" included, "9" adds
    // nothing here), the job discount and the expected sum, discount, VAT, total and rate; for
    // example, 2 × 150 = 300 less 10% gives 270, and an included 1070 at 7% splits into 1000 plus
    // 70.
    const struct {
        const char* name;
        QList<JobLineFigures> lines;
        bool vat;
        const char* typeVat;
        double discount;
        JobTotalsResult expected;
    } cases[] = {
        {"line discount", {{2, 150, 10, 0}}, false, "0", 0, {270, 0, 0, 270, 0}},
        {"VAT on top", {{1, 1000, 0, 7}}, true, "0", 0, {1000, 0, 70, 1070, 7}},
        {"VAT included", {{1, 1070, 0, 7}}, true, "1", 0, {1000, 0, 70, 1070, 7}},
        {"flat-rate discount", {{1, 500, 0, 0}}, false, "0", 50, {500, 50, 0, 450, 0}},
        {"no lines", {}, false, "0", 20, {0, 20, 0, -20, 0}},
        {"VAT ignores job discount", {{1, 100, 0, 7}}, true, "0", 50, {100, 0, 7, 107, 7}},
        {"unknown VAT form adds nothing", {{1, 100, 0, 7}}, true, "9", 0, {100, 0, 0, 100, 7}},
        // A 0% labour line after a VAT part keeps the job's rate at 7.
        {"highest rate", {{1, 100, 0, 7}, {1, 50, 0, 0}}, true, "0", 0, {150, 0, 7, 157, 7}},
    };
    for (const auto& c : cases) {
        // With no lines the job discount still comes off, giving -20, while with VAT on the job
        // discount is reported as 0 and not deducted.
        const JobTotalsResult r = ComputeJobTotals(c.lines, c.vat, QString::fromLatin1(c.typeVat), c.discount);
        EXPECT_NEAR(r.sum, c.expected.sum, 1e-9) << c.name;
        EXPECT_NEAR(r.discount, c.expected.discount, 1e-9) << c.name;
        EXPECT_NEAR(r.vat, c.expected.vat, 1e-9) << c.name;
        EXPECT_NEAR(r.total, c.expected.total, 1e-9) << c.name;
        EXPECT_EQ(r.vatRate, c.expected.vatRate) << c.name;
    }
}

// The key ends with the customer code; the commission is 10% of 2500, giving 250, and a zero or
// negative rate gives 0.
TEST(BillingKey, GroupsByMonthTaxSystemAndCustomer)
{
    EXPECT_EQ(JobBillingKey(QStringLiteral("20/01/2545"), QStringLiteral("SERV1000007"), QStringLiteral("00012")),
              QStringLiteral("045011") + QStringLiteral("00012"));
    EXPECT_EQ(TechnicianCommission(10, 2500), 250);
    EXPECT_EQ(TechnicianCommission(0, 2500), 0);
    EXPECT_EQ(TechnicianCommission(-5, 2500), 0);
}

// Each head keeps its own count: AB012's highest running part 3 leads to AB012000004 and AB011's 9
// to AB011000010; both heads already have numbers, so nobody is asked.
TEST(JobNumbering, CountsPerHead)
{
    TempDataFolder folder;
    db::Connection c;
    addJob(c, QStringLiteral("AB011000009"));
    addJob(c, QStringLiteral("AB012000003"));
    FirstNumberAnswers user;
    const numbering::Outcome vat = newJob(c, QStringLiteral("AB012"), user);
    const numbering::Outcome flat = newJob(c, QStringLiteral("AB011"), user);
    EXPECT_EQ(vat.number, QStringLiteral("AB012000004"));
    EXPECT_EQ(flat.number, QStringLiteral("AB011000010"));
    EXPECT_TRUE(user.asked.isEmpty());
    EXPECT_TRUE(vat.messages.isEmpty() && flat.messages.isEmpty());
}

// With no SERV1 number yet the answer becomes the running part; the second job continues to 000101
// without asking, which the emptied queue would otherwise turn into a cancel.
TEST(JobNumbering, TheFirstNumberOfAHeadIsAsked)
{
    TempDataFolder folder;
    db::Connection c;
    FirstNumberAnswers user;
    user.answers << QStringLiteral("000100");
    EXPECT_EQ(newJob(c, QStringLiteral("SERV1"), user).number, QStringLiteral("SERV1000100"));
    EXPECT_EQ(user.asked, QStringList{QStringLiteral("SERV1")});
    EXPECT_EQ(newJob(c, QStringLiteral("SERV1"), user).number, QStringLiteral("SERV1000101"));
    EXPECT_EQ(user.asked.size(), 1);
}

TEST(JobNumbering, BadFirstAnswersCancelAndBadPrefixesSaveNothing)
{
    TempDataFolder folder;
    db::Connection c;
    // All cases share one connection, so a saved row would turn later SERV1 cases into plain
    // increments that never ask; the final count of 0 shows none was saved.
    const struct {
        const char* head;
        const char* answer; // null: the box is cancelled
        bool asked;
        QStringList messages;
    } cases[] = {
        {"SERV1", "98765", true, {numbering::NumberingFailed}},
        {"SERV1", "12a456", true, {numbering::CannotSetNumber, numbering::NumberNotValid}},
        {"SERV1", "-00001", true, {numbering::NumberingFailed}},
        {"SERV1", "+00005", true, {numbering::NumberingFailed}},
        {"SERV1", nullptr, true, {}},
        {"SER1", "000001", false, {numbering::PrefixNotValid}},
        {"SE V1", "000001", false, {numbering::PrefixNotValid}},
    };
    for (const auto& k : cases) {
        FirstNumberAnswers user;
        if (k.answer)
            user.answers << QString::fromLatin1(k.answer);
        const numbering::Outcome out = newJob(c, QString::fromLatin1(k.head), user);
        EXPECT_TRUE(out.number.isEmpty()) << k.head << " " << k.answer;
        EXPECT_EQ(!user.asked.isEmpty(), k.asked) << k.head << " " << k.answer;
        EXPECT_EQ(out.messages, k.messages) << k.head << " " << k.answer;
    }
    EXPECT_EQ(jobCount(c), 0);
}

// The next number after 999999 would need a seventh digit, so NumbersExhausted comes back and no
// row is added.
TEST(JobNumbering, RefusesToPassTheLastRunningNumber)
{
    TempDataFolder folder;
    db::Connection c;
    addJob(c, QStringLiteral("SERV1999999"));
    FirstNumberAnswers user;
    const numbering::Outcome out = newJob(c, QStringLiteral("SERV1"), user);
    EXPECT_TRUE(out.number.isEmpty());
    EXPECT_EQ(out.messages, QStringList{numbering::NumbersExhausted});
    EXPECT_EQ(jobCount(c), 1);
}

// No question is passed because SERV1 already has a number; the callback inserts and then hits a
// missing table, and the count staying at 1 shows its insert is undone with the failure.
TEST(JobNumbering, AFailedInsertLeavesNothingBehind)
{
    TempDataFolder folder;
    db::Connection c;
    addJob(c, QStringLiteral("SERV1000001"));
    const auto outcome = numbering::InsertWithNewNumber(
        c, jobs::JobTables::Jobs(), QStringLiteral("SERV1"), {}, [&c](const QString& n) {
            addJob(c, n);
            db::Exec(c, QStringLiteral("insert into nowhere values (1)"));
        });
    EXPECT_TRUE(outcome.number.isEmpty());
    EXPECT_EQ(outcome.messages, QStringList{db::SaveFailedMessage});
    EXPECT_EQ(jobCount(c), 1);
}
