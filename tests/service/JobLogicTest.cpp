/*
 * Tests job totals, the billing key, commission and job numbering. The numbering tests open a
 * connection on a temporary data folder, seed existing numbers with addJob and take new ones with
 * newJob. FakeDialogs records each message shown and answers input boxes from its inputs list, so
 * each test checks the number returned, the messages in order and the row count.
 */
#include "FakeDialogs.h"
#include "TempDataFolder.h"
#include "service/BillingKey.h"
#include "service/JobDocuments.h"
#include "service/JobNumbering.h"
#include "service/JobTotals.h"

#include <gtest/gtest.h>

namespace {
// Inserts a row holding only SERV_NO; it seeds existing numbers and is also the insert step that
// newJob hands to the numbering.
void addJob(const db::Connection& c, const QString& number)
{
    db::Exec(c, QStringLiteral("insert into service (SERV_NO) values (:n)"), {{QStringLiteral(":n"), number}});
}

// Takes the next SERV_NO of service under head and inserts it with addJob; an empty number in the
// outcome means nothing was saved.
numbering::Outcome newJob(const db::Connection& c, const QString& head)
{
    return numbering::InsertWithNewNumber(c, QStringLiteral("service"), QStringLiteral("SERV_NO"), head,
                                          [&c](const QString& number) { addJob(c, number); });
}

int jobCount(const db::Connection& c)
{
    return db::Value(c, QStringLiteral("select count(*) from service")).toInt();
}
} // namespace

TEST(JobTotals, FollowTheTaxSystem)
{
    const struct {
        const char* name;
        // Each line is quantity, unit price, line discount percent and VAT rate: 2 × 150 less 10%
        // gives the first case's 270.
        QList<JobLineFigures> lines;
        bool vat;
        // "0" adds VAT on top, and "1" takes it out of the price, so 1070 at 7% gives 1000 and 70;
        // "9" adds none yet still reports the rate.
        const char* typeVat;
        // A flat amount off the job: 500 less 50 gives 450, and with no lines the total is -20.
        // With vat set it comes back as 0 and is not taken off.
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
        const JobTotalsResult r = ComputeJobTotals(c.lines, c.vat, QString::fromLatin1(c.typeVat), c.discount);
        // A tolerance is used because VAT-inclusive figures come from division and need not be
        // exact in double.
        EXPECT_NEAR(r.sum, c.expected.sum, 1e-9) << c.name;
        EXPECT_NEAR(r.discount, c.expected.discount, 1e-9) << c.name;
        EXPECT_NEAR(r.vat, c.expected.vat, 1e-9) << c.name;
        EXPECT_NEAR(r.total, c.expected.total, 1e-9) << c.name;
        EXPECT_EQ(r.vatRate, c.expected.vatRate) << c.name;
    }
}

TEST(BillingKey, GroupsByMonthTaxSystemAndCustomer)
{
    // The customer code is appended unchanged after a six-character prefix computed from the date
    // and job number.
    EXPECT_EQ(JobBillingKey(QStringLiteral("20/01/2545"), QStringLiteral("SERV1000007"), QStringLiteral("00012")),
              QStringLiteral("045011") + QStringLiteral("00012"));
    // Commission is the percentage of the amount, so 10% of 2500 is 250; a zero or negative
    // percentage gives 0.
    EXPECT_EQ(TechnicianCommission(10, 2500), 250);
    EXPECT_EQ(TechnicianCommission(0, 2500), 0);
    EXPECT_EQ(TechnicianCommission(-5, 2500), 0);
}

// Each head counts on from its own highest number: AB012 goes from 000003 to 000004 and AB011 from
// 000009 to 000010, with no box shown.
TEST(JobNumbering, CountsPerHead)
{
    TempDataFolder folder;
    db::Connection c;
    addJob(c, QStringLiteral("AB011000009"));
    addJob(c, QStringLiteral("AB012000003"));
    FakeDialogs dialogs;
    EXPECT_EQ(newJob(c, QStringLiteral("AB012")).number, QStringLiteral("AB012000004"));
    EXPECT_EQ(newJob(c, QStringLiteral("AB011")).number, QStringLiteral("AB011000010"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// A head with no job asks for its first six digits; 000100 becomes SERV1000100, and the next call
// counts on to 000101 without asking.
TEST(JobNumbering, TheFirstNumberOfAHeadIsAsked)
{
    TempDataFolder folder;
    db::Connection c;
    FakeDialogs dialogs;
    dialogs.inputs << QStringLiteral("000100");
    EXPECT_EQ(newJob(c, QStringLiteral("SERV1")).number, QStringLiteral("SERV1000100"));
    EXPECT_EQ(dialogs.shown, QStringList{numbering::FirstNumberPrompt});
    EXPECT_EQ(newJob(c, QStringLiteral("SERV1")).number, QStringLiteral("SERV1000101"));
}

// Answers of five digits, or holding a letter or a sign, show the prompt and then two refusals. A
// cancelled box shows only the prompt. A four-character head, or one with a space, is refused
// before any prompt. Every case returns an empty number.
TEST(JobNumbering, BadFirstAnswersCancelAndBadPrefixesSaveNothing)
{
    TempDataFolder folder;
    db::Connection c;
    FakeDialogs dialogs;
    const struct {
        const char* head;
        const char* answer; // null: the box is cancelled
        QStringList shown;
    } cases[] = {
        {"SERV1", "98765", {numbering::FirstNumberPrompt, numbering::CannotSetNumber, numbering::NumberNotValid}},
        {"SERV1", "12a456", {numbering::FirstNumberPrompt, numbering::CannotSetNumber, numbering::NumberNotValid}},
        {"SERV1", "-00001", {numbering::FirstNumberPrompt, numbering::CannotSetNumber, numbering::NumberNotValid}},
        {"SERV1", nullptr, {numbering::FirstNumberPrompt}},
        {"SER1", "000001", {numbering::PrefixNotValid}},
        {"SE V1", "000001", {numbering::PrefixNotValid}},
    };
    for (const auto& k : cases) {
        dialogs.shown.clear();
        dialogs.inputs.clear();
        if (k.answer)
            dialogs.inputs << QString::fromLatin1(k.answer);
        EXPECT_TRUE(newJob(c, QString::fromLatin1(k.head)).number.isEmpty()) << k.head << " " << k.answer;
        EXPECT_EQ(dialogs.shown, k.shown) << k.head << " " << k.answer;
    }
    EXPECT_EQ(jobCount(c), 0);
}

// SERV1999999 is the last six-digit number of the head, so only NumbersExhausted is shown and the
// single row stays.
TEST(JobNumbering, RefusesToPassTheLastRunningNumber)
{
    TempDataFolder folder;
    db::Connection c;
    addJob(c, QStringLiteral("SERV1999999"));
    FakeDialogs dialogs;
    EXPECT_TRUE(newJob(c, QStringLiteral("SERV1")).number.isEmpty());
    EXPECT_EQ(dialogs.shown, QStringList{numbering::NumbersExhausted});
    EXPECT_EQ(jobCount(c), 1);
}

TEST(JobNumbering, AFailedInsertLeavesNothingBehind)
{
    TempDataFolder folder;
    db::Connection c;
    addJob(c, QStringLiteral("SERV1000001"));
    FakeDialogs dialogs;
    const auto outcome = numbering::InsertWithNewNumber(
        c, QStringLiteral("service"), QStringLiteral("SERV_NO"), QStringLiteral("SERV1"), [&c](const QString& n) {
            addJob(c, n);
            // This fails after addJob has written its row, so the count of 1 below shows that the
            // row is not kept.
            db::Exec(c, QStringLiteral("insert into nowhere values (1)"));
        });
    EXPECT_TRUE(outcome.number.isEmpty());
    EXPECT_EQ(dialogs.shown, QStringList{db::SaveFailedMessage});
    EXPECT_EQ(jobCount(c), 1);
}

TEST(JobDocuments, LayoutsFollowTheSettingsWithThreeAndFourCrossed)
{
    EXPECT_EQ(IntakeReceiptLayout(1), JobDocument::TrIn1);
    EXPECT_EQ(IntakeReceiptLayout(3), JobDocument::TrIn4);
    EXPECT_EQ(IntakeReceiptLayout(4), JobDocument::TrIn3);
    EXPECT_EQ(IntakeReceiptLayout(0), JobDocument::None);
    EXPECT_EQ(ReturnSlipLayout(1), JobDocument::TPrnDOPart5);
    EXPECT_EQ(ReturnSlipLayout(3), JobDocument::TrOut4);
    EXPECT_EQ(ReturnSlipLayout(4), JobDocument::TrOut3);
    EXPECT_EQ(ReturnSlipLayout(6), JobDocument::None);
    EXPECT_EQ(JobSheetLayout(QStringLiteral("0")), JobDocument::Trjob1);
    EXPECT_EQ(JobSheetLayout(QStringLiteral("1")), JobDocument::Trjob2);
}
