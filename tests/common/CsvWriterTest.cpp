#include "common/CsvWriter.h"

#include <cmath>
#include <gtest/gtest.h>

// A row with every trap a spreadsheet falls into: a comma, a quote, a line
// break, a formula, a sign that is text, a negative number, a fraction of
// many digits and a character Windows-874 lacks; written as text then
// encoded, and straight into bytes, whole records and a cell at a time.
// Every cell stands between quotes, numbers too.
TEST(CsvWriter, TheBytesOfATrickyRow)
{
    const QVariantList cells = {QStringLiteral("ก,ข"), QStringLiteral("He said \"hi\""), QStringLiteral("a\r\nb"),
                                QStringLiteral("=SUM(A1)"), QStringLiteral("-5"), QStringLiteral("@x"), -12.5, 0.1 + 0.2,
                                QStringLiteral("น้ำ€✓"), 3};
    const QByteArray expected = QByteArray("<Norva BENCHKEEP 7.0>\r\n")
        + "\"\xA1,\xA2\",\"He said \"\"hi\"\"\",\"a\r\nb\",\"'=SUM(A1)\",\"'-5\",\"'@x\",\"-12.5\",\"0.30000000000000004\","
          "\"\xB9\xE9\xD3\x80?\",\"3\"\r\n";
    auto cellByCell = [&cells](auto& w) {
        for (const QVariant& v : cells)
            if (v.typeId() == QMetaType::QString)
                w.textCell(v.toString());
            else
                w.numberCell(v.toDouble());
        w.endRecord();
    };
    csv::Writer whole, byCell;
    csv::Cp874Writer bytesWhole, bytesByCell;
    whole.line(QStringLiteral("<Norva BENCHKEEP 7.0>"));
    whole.record(cells);
    byCell.line(QStringLiteral("<Norva BENCHKEEP 7.0>"));
    cellByCell(byCell);
    bytesWhole.line(QStringLiteral("<Norva BENCHKEEP 7.0>"));
    bytesWhole.record(cells);
    bytesByCell.line(QStringLiteral("<Norva BENCHKEEP 7.0>"));
    cellByCell(bytesByCell);
    const struct {
        const char* what;
        csv::Encoded e;
    } cases[] = {{"text, whole records", csv::ToCp874(whole.text())},
                 {"text, cell by cell", csv::ToCp874(byCell.text())},
                 {"bytes, whole records", bytesWhole.encoded()},
                 {"bytes, cell by cell", bytesByCell.encoded()}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(t.e.bytes.toHex(' ').toStdString(), expected.toHex(' ').toStdString());
        EXPECT_EQ(t.e.unencodable, QStringLiteral("✓"));
    }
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

    // The gaps of the Thai block are not the code page's either.
    const csv::Encoded other = csv::ToCp874(QStringLiteral("é😀é\u0E3B\u0E7F\u0E3B"));
    EXPECT_EQ(other.bytes, QByteArray("??????"));
    EXPECT_EQ(other.unencodable, QStringLiteral("é😀\u0E3B\u0E7F"));

    const csv::Encoded extras = csv::ToCp874(QStringLiteral("\u00A0\u2013\u2026\u20AC\u201D"));
    EXPECT_EQ(extras.bytes, QByteArray("\xA0\x96\x85\x80\x94"));
}

// Numbers are their shortest decimal, with a point and never an exponent,
// written alike as text and straight into bytes.
TEST(CsvWriter, NumbersAreTheirShortestDecimalWithoutExponent)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{100000, "100000"},      {1e15, "1000000000000000"}, {-1234567, "-1234567"}, {0.5, "0.5"},
                 {99999.5, "99999.5"},     {1e-7, "0.0000001"},        {0.1 + 0.2, "0.30000000000000004"},
                 {std::nan(""), "0"}};
    for (const auto& c : cases) {
        csv::Writer text;
        csv::Cp874Writer bytes;
        text.numberCell(c.value);
        bytes.numberCell(c.value);
        const QString expected = QLatin1Char('"') + QLatin1String(c.text) + QLatin1Char('"');
        EXPECT_EQ(text.text(), expected) << c.text;
        EXPECT_EQ(bytes.encoded().bytes, expected.toLatin1()) << c.text;
    }
}
