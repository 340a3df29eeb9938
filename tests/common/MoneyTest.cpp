#include "common/Money.h"
#include "common/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>

using money::FormatNumber;

struct MaskCase {
    const char* mask;
    const char* zero;
    const char* half;
    const char* seven;
    const char* big; // 1234.5
};

// '0' always prints its digit, '#' only a digit the number has.
TEST(NumberMask, TheLayoutMasksFormatAsTheyWereMeant)
{
    const MaskCase cases[] = {
        {"##,###,##0.00", "0.00", "0.50", "7.00", "1,234.50"},
        {"###,###,##0.00", "0.00", "0.50", "7.00", "1,234.50"},
        {"##,###,###.##", "", ".5", "7", "1,234.5"},
        {"##,###,#00.00", "00.00", "00.50", "07.00", "1,234.50"},
        {"##.#", "", ".5", "7", "1234.5"},
        {"########0.00", "0.00", "0.50", "7.00", "1234.50"},
    };
    for (const MaskCase& c : cases) {
        const QString mask = QString::fromLatin1(c.mask);
        EXPECT_EQ(FormatNumber(0, mask), QString::fromUtf8(c.zero)) << c.mask;
        EXPECT_EQ(FormatNumber(0.5, mask), QString::fromUtf8(c.half)) << c.mask;
        EXPECT_EQ(FormatNumber(7, mask), QString::fromUtf8(c.seven)) << c.mask;
        EXPECT_EQ(FormatNumber(1234.5, mask), QString::fromUtf8(c.big)) << c.mask;
    }
}

TEST(NumberMask, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(FormatNumber(1.005, "##,###,##0.00"), "1.01");
    EXPECT_EQ(FormatNumber(2.675, "##,###,##0.00"), "2.68");
    EXPECT_EQ(FormatNumber(-2.675, "##,###,##0.00"), "-2.68");
    EXPECT_EQ(FormatNumber(0.25, "##.#"), ".3");
    EXPECT_EQ(FormatNumber(-0.25, "##.#"), "-.3");
    EXPECT_EQ(FormatNumber(9999999.995, "##,###,##0.00"), "10,000,000.00");
    EXPECT_EQ(FormatNumber(-0.001, "##,###,##0.00"), "0.00");
}

TEST(NumberMask, MoneyUnitsAreExact)
{
    EXPECT_EQ(money::ShownUnits(0.1) + money::ShownUnits(0.2), money::ShownUnits(0.3));
    EXPECT_EQ(money::FormatUnits(123456789, "###,###,##0.00"), "12,345.68");
}

// A stored amount reaches the clerk in five forms: masked on documents,
// reports and grids, as a screen's money text, in words, added into a sum,
// and as a number in an export. Each is rounded once, from the stored
// double to the satang; rounding to 1/10000 first would move every one of
// these x.xx495 amounts up a satang.
TEST(Money, EveryFormOfAnAmountIsRoundedOnceFromTheStoredValue)
{
    const struct {
        double stored;
        const char* shown;
        qint64 units;
        const char* words;
    } cases[] = {
        // A computed total a hair below the half.
        {9561.404974999997, "9,561.40", 95614000, " เก้าพัน ห้าร้อยหกสิบเอ็ดบาท สี่สิบสตางค์ "},
        {6397.25499, "6,397.25", 63972500, " หกพัน สามร้อยเก้าสิบเจ็ดบาท ยี่สิบห้าสตางค์ "},
        {100.00495, "100.00", 1000000, " หนึ่งร้อยบาทถ้วน"},
        {-100.00495, "-100.00", -1000000, "ศูนย์บาทถ้วน"},
        // A half as it was typed goes up, whatever binary digits hold it.
        {1.005, "1.01", 10100, " หนึ่งบาท หนึ่งสตางค์ "},
        {0.125, "0.13", 1300, " บาท สิบสามสตางค์ "},
        {-2.675, "-2.68", -26800, "ศูนย์บาทถ้วน"},
        {100.004, "100.00", 1000000, " หนึ่งร้อยบาทถ้วน"},
        {0.00004, "0.00", 0, "ศูนย์บาทถ้วน"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(FormatNumber(c.stored, money::MoneyMask), QLatin1String(c.shown));
        EXPECT_EQ(MoneyText(c.stored), QLatin1String(c.shown));
        EXPECT_EQ(money::ShownUnits(c.stored), c.units);
        EXPECT_EQ(money::FormatUnits(c.units, money::MoneyMask), QLatin1String(c.shown));
        EXPECT_EQ(money::ShownAmount(c.stored), double(c.units) / money::UnitsPerBaht);
        EXPECT_EQ(BahtText(c.stored), QString::fromUtf8(c.words));
    }
    // A sum is the sum of the amounts shown: 100.00 + 200.00.
    EXPECT_EQ(money::FormatUnits(money::ShownUnits(100.004) + money::ShownUnits(200.004), money::MoneyMask), "300.00");
    // Far beyond any amount, no overflow: held at the largest one.
    EXPECT_EQ(money::ShownUnits(1e300), money::ShownUnits(9e14));
    EXPECT_EQ(money::ShownUnits(std::nan("")), 0);
}
