/*
 * Checks FormatNumber and the money-unit helpers against fixed masks. Each mask is tried at zero,
 * a half, a whole number and a value with thousands. Then rounding at the half and the exactness
 * of integer units are tested.
 */
#include "print/NumberMask.h"

#include <gtest/gtest.h>

using print::FormatNumber;

// One mask, with the text expected at 0, 0.5, 7 and 1234.5.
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
    // A '#' with nothing to print leaves no character, so "##,###,###.##" turns zero into an empty
    // string. "##.#" has only two integer places and no group mark, yet it still prints all four
    // integer digits of 1234.5.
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
    // As doubles, 1.005 and 2.675 sit just below the half, yet both round up, so the rounding
    // works on the decimal value as written.
    EXPECT_EQ(FormatNumber(1.005, "##,###,##0.00"), "1.01");
    EXPECT_EQ(FormatNumber(2.675, "##,###,##0.00"), "2.68");
    EXPECT_EQ(FormatNumber(-2.675, "##,###,##0.00"), "-2.68");
    EXPECT_EQ(FormatNumber(0.25, "##.#"), ".3");
    EXPECT_EQ(FormatNumber(-0.25, "##.#"), "-.3");
    // A carry can add a whole group: 9999999.995 rounds up to 10,000,000.00.
    EXPECT_EQ(FormatNumber(9999999.995, "##,###,##0.00"), "10,000,000.00");
    // A value that rounds to zero keeps no minus sign.
    EXPECT_EQ(FormatNumber(-0.001, "##,###,##0.00"), "0.00");
}

TEST(NumberMask, MoneyUnitsAreExact)
{
    EXPECT_EQ(print::ToUnits(0.1) + print::ToUnits(0.2), print::ToUnits(0.3));
    // 123456789 units print as 12,345.68, so ten thousand units make one: 12,345.6789 rounds to
    // two places.
    EXPECT_EQ(print::FormatUnits(123456789, "###,###,##0.00"), "12,345.68");
}
