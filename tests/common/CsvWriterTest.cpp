#include "common/CsvWriter.h"

#include <gtest/gtest.h>

// A row with every trap a spreadsheet falls into: a comma, a quote, a line
// break, a formula, a sign that is text, a negative number, a fraction of
// many digits and a character Windows-874 lacks.
TEST(CsvWriter, TheBytesOfATrickyRow)
{
    csv::Writer w;
    w.line(QStringLiteral("<Norva BENCHKEEP 7.0>"));
    w.record({QStringLiteral("ก,ข"), QStringLiteral("He said \"hi\""), QStringLiteral("a\r\nb"),
              QStringLiteral("=SUM(A1)"), QStringLiteral("-5"), QStringLiteral("@x"), -12.5, 0.1 + 0.2,
              QStringLiteral("น้ำ€✓"), 3});
    const csv::Encoded e = csv::ToCp874(w.text());
    const QByteArray expected = QByteArray("<Norva BENCHKEEP 7.0>\r\n")
        + "\"\xA1,\xA2\",\"He said \"\"hi\"\"\",\"a\r\nb\",\"'=SUM(A1)\",\"'-5\",\"'@x\",-12.5,0.30000000000000004,"
          "\"\xB9\xE9\xD3\x80?\",3\r\n";
    EXPECT_EQ(e.bytes.toHex(' ').toStdString(), expected.toHex(' ').toStdString());
    EXPECT_EQ(e.unencodable, QStringLiteral("✓"));
}

TEST(CsvWriter, EveryThaiCharacterHasItsByteAndOthersAreNamedOnce)
{
    QString thai;
    for (char16_t c = 0x0E01; c <= 0x0E5B; ++c)
        if (c <= 0x0E3A || c >= 0x0E3F)
            thai += QChar(c);
    const csv::Encoded e = csv::ToCp874(thai);
    ASSERT_EQ(e.bytes.size(), thai.size());
    EXPECT_EQ(uchar(e.bytes.front()), 0xA1);
    EXPECT_EQ(uchar(e.bytes.back()), 0xFB);
    EXPECT_TRUE(e.unencodable.isEmpty());

    const csv::Encoded other = csv::ToCp874(QStringLiteral("é😀é"));
    EXPECT_EQ(other.bytes, QByteArray("???"));
    EXPECT_EQ(other.unencodable, QStringLiteral("é😀"));
}
