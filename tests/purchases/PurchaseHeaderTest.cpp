/*
 * Checks purchase header saving through PurchaseFixture. It covers how numbers are made per head
 * and how a head's first number is asked for. It covers how due date, billing key and payment mark
 * follow the terms, and which checks stop a save before anything is written. It also covers totals
 * taken from stored lines, when a header may be deleted, and how suppliers are looked up.
 */
#include "PurchaseFixture.h"
#include "jobs/JobNumbering.h"

using namespace purchases;

namespace {
// Wraps a typed answer in the optional that the number prompt returns.
std::optional<QString> answer(const char* text) { return QString::fromLatin1(text); }
}

TEST_F(PurchaseFixture, NumbersCountPerHeadOnly)
{
    // The other kind and another prefix do not count.
    document(QStringLiteral("PO663000009"), kind('3'));
    document(QStringLiteral("PO664000050"), kind('4'));
    document(QStringLiteral("PO673000077"), kind('3'));
    Outcome o = SaveHeader(c, kind('3'), QString(), header());
    ASSERT_TRUE(o.saved) << o.messages.join(' ').toStdString();
    EXPECT_EQ(o.invNo, QStringLiteral("PO663000010"));
    EXPECT_EQ(column(o.invNo, "INV_TYPE").toString(), QStringLiteral("3"));
    // The last number of a head: nothing is written past 999999.
    document(QStringLiteral("PO664999999"), kind('4'));
    // PO664999999 is the last six-digit number, so a save of kind 4 gets NumbersExhausted and then
    // NotSaved.
    o = SaveHeader(c, kind('4'), QString(), header());
    EXPECT_FALSE(o.saved);
    EXPECT_EQ(o.messages, (QStringList{numbering::NumbersExhausted, NotSaved}));
    // The longest stored number is still eleven characters.
    EXPECT_EQ(db::Value(c, QStringLiteral("select max(length(INV_NO)) from order0")).toInt(), 11);
}

TEST_F(PurchaseFixture, TheFirstNumberIsAskedAndOnlySixDigitsAreTaken)
{
    const QString cannot = numbering::CannotSetNumber, failed = numbering::NumberingFailed;
    // Letters cannot become a number, so the answer is also declared not valid. One digit, a sign
    // or seven digits give only NumberingFailed. Exactly six digits are accepted.
    const struct {
        const char* typed;
        QString number;
        QStringList messages;
    } cases[] = {
        {"abcdef", {}, {cannot, failed, AnswerNotValid, NotSaved}},
        {"1", {}, {failed, NotSaved}},
        {"-00001", {}, {failed, NotSaved}},
        {"+00001", {}, {failed, NotSaved}},
        {"0010070", {}, {failed, NotSaved}},
        {"001007", QStringLiteral("PO663001007"), {}},
    };
    // No document of head PO663 exists yet, so each save asks exactly once, passing the head.
    for (const auto& k : cases) {
        int asked = 0;
        const Outcome o = SaveHeader(c, kind('3'), QString(), header(), [&](const QString& head) {
            ++asked;
            EXPECT_EQ(head, QStringLiteral("PO663"));
            return answer(k.typed);
        });
        EXPECT_EQ(asked, 1) << k.typed;
        EXPECT_EQ(o.invNo, k.number) << k.typed;
        EXPECT_EQ(o.messages, k.messages) << k.typed;
    }
    // Only the last case wrote a row; the failed answers left nothing behind.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from order0")).toInt(), 1);
    // The prefix is trimmed and must leave a 5-character head.
    purchases::PurchaseKind shortPrefix = kind('3');
    // KindOf trims " PO " to "PO". With the digit that makes a three-character head, and the save
    // is refused with PrefixNotValid.
    shortPrefix.prefix = KindOf(QStringLiteral("0"), QStringLiteral(" PO "), QString(), QStringLiteral("0")).prefix;
    EXPECT_EQ(shortPrefix.prefix, QStringLiteral("PO"));
    EXPECT_EQ(SaveHeader(c, shortPrefix, QString(), header(), [](const QString&) { return answer("000001"); }).messages,
              (QStringList{numbering::PrefixNotValid, NotSaved}));
}

TEST_F(PurchaseFixture, DueDateBillingKeyAndPaymentMarkFollowTheTerms)
{
    const struct {
        const char* terms;
        const char* date;
        const char* due;
        int fgOk;
    } cases[] = {{"สด", "15/01/2567", "15/01/2567", 1},
                 {"1 ด.", "15/01/2567", "29/02/2567", 0},
                 {"0 ด.", "10/04/2567", "30/04/2567", 0},
                 {"30 ว.", "05/11/2566", "05/12/2566", 0}};
    // The first case saves with no number and takes PO664000001 from its answer. The later cases
    // insert their number first and save to it.
    int n = 0;
    for (const auto& k : cases) {
        Header h = header(QString::fromUtf8(k.terms));
        h.date = QString::fromLatin1(k.date);
        const QString number = QStringLiteral("PO66400000%1").arg(++n);
        if (n > 1)
            document(number, kind('4'));
        const Outcome o = n == 1 ? SaveHeader(c, kind('4'), QString(), h, [](const QString&) { return answer("000001"); })
                                 : SaveHeader(c, kind('4'), number, h);
        ASSERT_TRUE(o.saved) << k.terms;
        // The first terms keep the document date and give FG_OK 1, the others 0. The month terms
        // land on the last day of the month that many months on, with 0 meaning the same month.
        // The day term adds thirty days.
        EXPECT_EQ(column(number, "DUE_DATE").toString(), QString::fromLatin1(k.due)) << k.terms;
        const QString due = QString::fromLatin1(k.due);
        // P_BILL is "0", the due year's last two digits, the due month, the kind digit 4 and the
        // supplier code.
        EXPECT_EQ(column(number, "P_BILL").toString(),
                  QStringLiteral("0") + due.mid(8, 2) + due.mid(3, 2) + QStringLiteral("4") + QStringLiteral("00001"));
        EXPECT_EQ(column(number, "FG_OK").toInt(), k.fgOk) << k.terms;
        EXPECT_EQ(column(number, "SALE_NO").toString(), QStringLiteral("S01"));
        EXPECT_EQ(column(number, "TAX_RATE").toDouble(), 7.0);
    }
    // For the fourth case this gives "0", "66", "12", "4" and "00001".
    EXPECT_EQ(column(QStringLiteral("PO664000004"), "P_BILL").toString(), QStringLiteral("066124") + QStringLiteral("00001"));
}

TEST_F(PurchaseFixture, AHeaderIsCheckedBeforeAnythingIsWritten)
{
    Header wrongDate = header(), noTerms = header(), noStaff = header(), noSupplier = header();
    wrongDate.date = QStringLiteral("31/02/2567");
    noTerms.terms.clear();
    noStaff.saleName = QStringLiteral("  ");
    noSupplier.custNo = QStringLiteral("   ");
    const std::pair<Header, QString> cases[] = {
        {wrongDate, DateWrong}, {noTerms, TermsMissing}, {noStaff, StaffMissing}, {noSupplier, SupplierMissing}};
    for (const auto& [h, message] : cases) {
        // Even with an answer ready to give, each bad header is refused with its one message.
        const Outcome o = SaveHeader(c, kind('3'), QString(), h, [](const QString&) { return answer("000001"); });
        EXPECT_EQ(o.messages, QStringList{message});
    }
    // No row was written, so every check ran before any number was taken.
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from order0")).toInt(), 0);
}

TEST_F(PurchaseFixture, AHeaderSaveFiguresItsTotalsFromTheStoredLines)
{
    // Kind 3: lines 500 and 300, header discount 50.
    const QString no = document(QStringLiteral("PO663000001"), kind('3'));
    ASSERT_TRUE(SaveLine(c, kind('3'), no, line("P2", 5, 100)).saved);
    ASSERT_TRUE(SaveLine(c, kind('3'), no, line("P2", 3, 100)).saved);
    const Outcome o = SaveHeader(c, kind('3'), no, header(QStringLiteral("สด"), 50));
    ASSERT_TRUE(o.saved);
    // TOTAL is 5 × 100 + 3 × 100 = 800 from the stored lines, and SUM_TOTAL is 800 − 50 = 750.
    // CUST_DISC 50 comes from the supplier's row.
    EXPECT_EQ(column(no, "TOTAL").toDouble(), 800);
    EXPECT_EQ(column(no, "DISCOUNT").toDouble(), 50);
    EXPECT_EQ(column(no, "TAX").toDouble(), 0);
    EXPECT_EQ(column(no, "SUM_TOTAL").toDouble(), 750);
    EXPECT_EQ(column(no, "CUST_DISC").toDouble(), 50);
    // Saving a header that another workstation deleted writes nothing.
    EXPECT_FALSE(SaveHeader(c, kind('3'), QStringLiteral("PO663000404"), header()).saved);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from order0")).toInt(), 1);
}

TEST_F(PurchaseFixture, AHeaderIsDeletedOnlyWithoutLines)
{
    const QString no = document(QStringLiteral("PO663000001"), kind('3'));
    const Result l = SaveLine(c, kind('3'), no, line("P1", 1));
    ASSERT_TRUE(l.saved);
    // While one line remains, the delete is refused with HasLines.
    Deleted d = DeleteHeader(c, no);
    EXPECT_FALSE(d.deleted);
    EXPECT_EQ(d.message, HasLines);
    // The autoId returned by SaveLine names the line to delete.
    ASSERT_TRUE(DeleteLine(c, kind('3'), no, l.autoId).saved);
    EXPECT_TRUE(DeleteHeader(c, no).deleted);
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from order0")).toInt(), 0);
    // A header already gone says so instead of claiming a delete.
    d = DeleteHeader(c, no);
    EXPECT_FALSE(d.deleted);
    EXPECT_FALSE(d.message.isEmpty());
}

TEST_F(PurchaseFixture, ASupplierNameIsMatchedAsTyped)
{
    // These names hold a percent sign and an underscore, which a SQL LIKE pattern would treat as
    // wildcards.
    db::Exec(c, QStringLiteral("insert into supply (CUST_NO, CUST_NAME) values ('00002', 'ลด 50% ทุกชิ้น')"));
    db::Exec(c, QStringLiteral("insert into supply (CUST_NO, CUST_NAME) values ('00000', 'ลด 50 บาท ทุกชิ้น')"));
    db::Exec(c, QStringLiteral("insert into supply (CUST_NO, CUST_NAME) values ('00004', 'A_B')"));
    db::Exec(c, QStringLiteral("insert into supply (CUST_NO, CUST_NAME) values ('00003', 'AxB')"));
    const struct {
        const char* typed;
        SupplierBy by;
        const char* code; // empty: none
    } cases[] = {{"ลด 50% ทุกชิ้น", SupplierBy::Name, "00002"}, {"ลด 50%", SupplierBy::Name, ""},
                 {"A_B", SupplierBy::Name, "00004"},            {"AxB", SupplierBy::Name, "00003"},
                 {"ห้างอะไหล่ดี", SupplierBy::Name, "00001"},     {"00001", SupplierBy::Code, "00001"},
                 {"0000", SupplierBy::Code, ""}};
    // A name matches only as typed in full: "ลด 50%" finds nothing, and "A_B" finds 00004 and not
    // AxB. The code "0000" finds nothing either. An empty expected code means no row was found.
    for (const auto& k : cases)
        EXPECT_EQ(FindSupplier(c, QString::fromUtf8(k.typed), k.by).value(QStringLiteral("CUST_NO")).toString(),
                  QString::fromLatin1(k.code))
            << k.typed;
}
