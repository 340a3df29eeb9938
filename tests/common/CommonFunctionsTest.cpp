/*
 * Checks the shared text helpers against fixed cases: Thai dates with Buddhist-era years, due and
 * warranty dates from a payment or warranty term, running-number padding, number checks, amounts
 * in Thai words, money text and typed-number limits. Each test feeds a literal input and compares
 * the exact output string, so a case's spacing is part of what is checked.
 */
#include "FakeDialogs.h"
#include "common/NumberText.h"
#include "common/StrictNumber.h"
#include "common/ThaiDate.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// The message ThaiTextToDate gives when the text is the blank date mask; any other unreadable date
// gets Wrong.
const QString Incomplete = QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ");
const QString Wrong = QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");
} // namespace

// The Buddhist year is the Christian year plus 543, so 2002 becomes 2545; a null date and
// 30/12/1899 both give the blank mask.
TEST(ThaiDateText, WritesBuddhistYearAndBlankForNoDate)
{
    EXPECT_EQ(ThaiDateText(QDate(2002, 1, 31)), QStringLiteral("31/01/2545"));
    EXPECT_EQ(ThaiDateText(QDate(2004, 2, 29)), QStringLiteral("29/02/2547"));
    EXPECT_EQ(ThaiDateText(QDate()), QStringLiteral("  /  /    "));
    EXPECT_EQ(ThaiDateText(QDate(1899, 12, 30)), QStringLiteral("  /  /    "));
}

// 29/02 passes in 2547 (2004, a leap year) but not in 2546. A trailing blank is accepted and a
// leading one is not; 31/12/9996 is the last date accepted.
TEST(IsThaiDate, AcceptsOnlyRealDates)
{
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"29/02/2547", true},  {"29/02/2546", false}, {"31/04/2545", false}, {"  /  /    ", false},
        {"31/12/2545", true},  {"00/01/2545", false}, {"15/13/2545", false}, {"1a/01/2545", false},
        {"01-01-2545", false}, {"ab/cd/efgh", false}, {"", false},           {" 5/01/2545", false},
        {"05/01/2545 ", true}, {"15/1 /2567", false}, {"1 /01/2567", false}, {"31/12/9996", true},
        {"01/01/9997", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsThaiDate(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// A valid text gives its date and no message; every bad case leaves an invalid date.
TEST(ThaiTextToDate, ReadsDatesAndReportsBadOnes)
{
    const Outcome<QDate> good = ThaiTextToDate(QStringLiteral("31/01/2545"));
    EXPECT_EQ(good.value, QDate(2002, 1, 31));
    EXPECT_TRUE(good.ok());

    const struct {
        const char* text;
        QString message;
    } bad[] = {{"  /  /    ", Incomplete}, {"31/02/2545", Wrong}, {"xx/01/2545", Wrong}, {"00/01/2545", Wrong}};
    for (const auto& c : bad) {
        const Outcome<QDate> o = ThaiTextToDate(QString::fromLatin1(c.text));
        EXPECT_FALSE(o.value.isValid()) << c.text;
        EXPECT_EQ(o.message, c.message) << c.text;
    }
}

// A complete date becomes the yyyymmdd key 25600615, a partial year gives only the year digits
// typed, and anything without a year digit, or with another separator or a letter, gives an empty
// key.
TEST(YmdSeekFrom, NeverAboveADateTheTextBegins)
{
    const struct {
        const char* typed;
        const char* low;
    } cases[] = {
        {"15/06/2560", "25600615"}, {"15/06/256", "256"}, {"15/06/2", "2"}, {"15/06/", ""},
        {"15/06", ""},              {"", ""},             {"15-06-2560", ""}, {"15/06/25x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(YmdSeekFrom(QString::fromUtf8(c.typed)), QString::fromUtf8(c.low)) << c.typed;
}

// A month term ends on the last day of the target month: 31/01 plus one month gives 28/02, and
// zero months gives the end of the start month. A day term adds days: 15/01/2545 plus 120 days
// runs 16 + 28 + 31 + 30 + 15 days to 15/05/2545. Cash keeps the start date and a blank start
// gives an empty text.
TEST(DueDateText, FollowsThePaymentTerm)
{
    const struct {
        const char* start;
        const char* term;
        const char* expected;
    } cases[] = {
        {"31/01/2545", "1 ด.", "28/02/2545"}, {"10/12/2545", "1 ด.", "31/01/2546"},
        {"15/01/2545", "0 ด.", "31/01/2545"}, {"15/01/2545", "1 ด.", "28/02/2545"},
        {"15/01/2547", "1 ด.", "29/02/2547"}, {"15/08/2545", "6 ด.", "28/02/2546"},
        {"15/01/2545", "สด", "15/01/2545"},   {"15/01/2545", "30 ว.", "14/02/2545"},
        {"30/12/2545", "3 ว.", "02/01/2546"}, {"15/01/2545", "120 ว.", "15/05/2545"},
        {"15/01/2545", "9 ด.", "15/01/2545"}, {"  /  /    ", "30 ว.", ""},
        {"15/11/2545", "1 ด.", "31/12/2545"}, // a month term landing in December
        // Across a year end into February: its length is the new year's.
        {"15/12/2546", "2 ด.", "29/02/2547"}, {"15/12/2547", "2 ด.", "28/02/2548"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DueDateText(QString::fromUtf8(c.start), QString::fromUtf8(c.term)), QString::fromUtf8(c.expected))
            << c.start << " " << c.term;
}

// Most month and year terms end the day before the same day of the next period (15/03 plus one
// month gives 14/04), while a start on the 28th or later ends on the day itself or the month's
// last day. An empty, cash or zero term gives back the start date, and a seven-day term counts the
// start day, so 01/03 ends on 07/03.
TEST(WarrantyEndText, FollowsTheWarrantyTerm)
{
    const struct {
        const char* start;
        const char* term;
        const char* expected;
    } cases[] = {
        {"01/03/2545", "1 ด.", "31/03/2545"}, {"01/12/2545", "1 ด.", "31/12/2545"},
        {"15/03/2545", "1 ด.", "14/04/2545"}, {"05/03/2545", "1 ด.", "04/04/2545"},
        {"01/01/2545", "1 ป.", "31/12/2545"}, {"01/03/2545", "7 ว.", "07/03/2545"},
        {"28/01/2545", "1 ด.", "28/02/2545"}, {"31/01/2545", "1 ด.", "28/02/2545"},
        {"30/01/2547", "1 ด.", "29/02/2547"}, {"31/03/2545", "1 ด.", "30/04/2545"},
        {"29/02/2547", "1 ป.", "28/02/2548"}, {"29/02/2547", "4 ป.", "29/02/2547"},
        {"10/05/2545", "2 ป.", "10/05/2547"}, {"01/01/2545", "1 ด.", "31/01/2545"},
        {"15/03/2545", "", "15/03/2545"},     {"15/03/2545", "สด", "15/03/2545"},
        {"15/03/2545", "0 ด.", "15/03/2545"}, {"15/08/2545", "6 ด.", "14/02/2546"},
        {"27/03/2545", "1 ด.", "26/04/2545"}, // the 27th: the boundary of the day rules
    };
    for (const auto& c : cases)
        EXPECT_EQ(WarrantyEndText(QString::fromUtf8(c.start), QString::fromUtf8(c.term)),
                  QString::fromUtf8(c.expected))
            << c.start << " " << c.term;
}

// Both helpers take the month and the Buddhist year; February's last day follows the leap year.
TEST(MonthDays, FirstAndLastDayTexts)
{
    EXPECT_EQ(MonthFirstDayText(2, 2547), QStringLiteral("01/02/2547"));
    EXPECT_EQ(MonthLastDayText(2, 2547), QStringLiteral("29/02/2547"));
    EXPECT_EQ(MonthLastDayText(2, 2546), QStringLiteral("28/02/2546"));
    EXPECT_EQ(MonthLastDayText(11, 2545), QStringLiteral("30/11/2545"));
}

// The text is trimmed before padding, a longer number is kept whole, and a blank one gives an
// empty text.
TEST(PadZero, FillsRunningNumbers)
{
    EXPECT_EQ(PadZero(QStringLiteral("12"), 6), QStringLiteral("000012"));
    EXPECT_EQ(PadZero(QStringLiteral(" 7 "), 5), QStringLiteral("00007"));
    EXPECT_EQ(PadZero(QStringLiteral("1234567"), 6), QStringLiteral("1234567"));
    EXPECT_TRUE(PadZero(QStringLiteral("  "), 6).isEmpty());
}

// Only plain decimals pass, surrounding blanks allowed; exponents, thousands commas, hex, nan, inf
// and empty text are refused.
TEST(IsNumberText, AcceptsFiniteDecimalsOnly)
{
    for (const char* good : {"12", "-3.5", ".25", " 7 ", "0"})
        EXPECT_TRUE(IsNumberText(QString::fromLatin1(good))) << good;
    for (const char* bad : {"nan", "inf", "1e5", "1,500", "", "12a", "0x10"})
        EXPECT_FALSE(IsNumberText(QString::fromLatin1(bad))) << bad;
}

TEST(BahtText, WritesAmountsInThaiWords)
{
    const struct {
        const char* amount;
        const char* words;
    } cases[] = {
        {"1500.00", " หนึ่งพัน ห้าร้อยบาทถ้วน"},
        {"21.50", " ยี่สิบเอ็ดบาท ห้าสิบสตางค์ "},
        {"2000000.00", "สองล้าน บาทถ้วน"},
        {"101.00", " หนึ่งร้อยหนึ่งบาทถ้วน"},
        {"0.00", "ศูนย์บาทถ้วน"},
        {"-5", "ศูนย์บาทถ้วน"},
        {"0.07", " บาท เจ็ดสตางค์ "},
        {"21000", " สองหมื่นหนึ่งพัน บาทถ้วน"},
        {"1234567.89", "หนึ่งล้าน สองแสนสามหมื่นสี่พัน ห้าร้อยหกสิบเจ็ดบาท แปดสิบเก้าสตางค์ "},
        {"11.11", " สิบเอ็ดบาท สิบเอ็ดสตางค์ "},
        {"0.285", " บาท ยี่สิบเก้าสตางค์ "},
        {"abc", "ศูนย์บาทถ้วน"},
        {"999999999.99", "เก้าร้อยเก้าสิบเก้าล้าน เก้าแสนเก้าหมื่นเก้าพัน เก้าร้อยเก้าสิบเก้าบาท เก้าสิบเก้าสตางค์ "},
        {"1500000000", "หนึ่งพันห้าร้อยล้าน บาทถ้วน"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BahtText(QString::fromLatin1(c.amount)), QString::fromUtf8(c.words)) << c.amount;
}

// Huge amounts are held at 900,000,000,000,000.00 rather than overflowing, and NaN is written as
// zero.
TEST(MoneyText, GroupsThousandsAndRoundsHalvesAway)
{
    EXPECT_EQ(MoneyText(0), QStringLiteral("0.00"));
    EXPECT_EQ(MoneyText(1234567.005), QStringLiteral("1,234,567.01"));
    EXPECT_EQ(MoneyText(-1500.5), QStringLiteral("-1,500.50"));
    EXPECT_EQ(MoneyText(999.999), QStringLiteral("1,000.00"));
    // Far beyond anything typed, still no overflow.
    EXPECT_EQ(MoneyText(1e20), QStringLiteral("900,000,000,000,000.00"));
    EXPECT_EQ(MoneyText(std::nan("")), QStringLiteral("0.00"));
}

// The accepted range is ±999,999,999.99; anything beyond it, exponent forms included, yields no
// value.
TEST(ParseTypedNumber, StopsAtTheLargestAmountTheProgramCarries)
{
    EXPECT_EQ(ParseTypedNumber(QStringLiteral("999999999.99")), 999999999.99);
    EXPECT_EQ(ParseTypedNumber(QStringLiteral("-999999999.99")), -999999999.99);
    EXPECT_FALSE(ParseTypedNumber(QStringLiteral("1000000000")));
    EXPECT_FALSE(ParseTypedNumber(QStringLiteral("100000000000000000000")));
    EXPECT_FALSE(ParseTypedNumber(QStringLiteral("1e20")));
}
