/*
 * Fixes the text form of a laid-out Document. A two-page document is built by hand and compared
 * with a golden file; it holds text, memo, line, rectangle and picture items, plus two barcodes,
 * one of them a QR code. FirstDifference, which reports how a text differs from its golden, is
 * checked on its own against a seven-line text.
 */
#include "print/Document.h"
#include "print/PageDump.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace print;

// Every kind of item and every mark of a style, as the dump writes them.
TEST(PageDump, EveryKindOfItem)
{
    Document d;
    d.title = QStringLiteral("ใบทดสอบ");
    d.paper = A4Paper;
    // Builds a bare item of one kind; the style and kind-specific fields are set afterwards on the
    // copy.
    auto item = [](Item::Kind kind, const char* role, QRectF box, const QString& text = {}) {
        Item i;
        i.kind = kind;
        i.role = QLatin1String(role);
        i.box = box;
        i.text = text;
        return i;
    };
    // The title carries a double quote and a backslash, so the golden also fixes how the dump
    // writes them inside quoted text.
    Item title = item(Item::Kind::Text, "title", {10, 10, 190, 8.5}, QStringLiteral("ใบ \"ทดสอบ\" \\ หนึ่ง"));
    title.style = {.pointSize = 18, .bold = true, .underline = true, .align = Align::Center};
    Item name = item(Item::Kind::Text, "name", {10, 20, 40, 6}, QStringLiteral("ชื่อที่ยาวเกินกล่อง"));
    name.style = {.pointSize = 12.5, .align = Align::Right, .shrinkToFit = true, .shrink = 0.8};
    Item memo = item(Item::Kind::Memo, "note", {10, 30, 60, 20}, QStringLiteral("บรรทัดแรก\nบรรทัดสอง"));
    memo.lines = {QStringLiteral("บรรทัดแรก"), QStringLiteral("บรรทัดสอง")};
    Item rule = item(Item::Kind::Line, "", {-0.001, 55, 190, 0});
    rule.penWidth = 0.5;
    Item qr = item(Item::Kind::Barcode, "pay", {120, 12, 20, 20}, QStringLiteral("000201010211"));
    qr.symbology = Item::Symbology::QrCode;
    d.pages = {Page{{title, name, memo, rule}},
               Page{{item(Item::Kind::Rect, "frame", {10, 10, 190, 277}),
                     item(Item::Kind::Picture, "logo", {12, 12, 30, 20}, QStringLiteral("/srv/shop/pict_part/A-1.jpg")),
                     item(Item::Kind::Barcode, "job.no", {50, 12, 60, 12}, QStringLiteral("S6700001")), qr}}};
    ExpectMatchesGolden(d, "tests/print/golden/every-kind.txt");
    // The member dump() and the free PageDump give the same text for the same document.
    EXPECT_EQ(d.dump(), PageDump(d));
}

TEST(Golden, FirstDifferenceShowsTheFirstDifferingLinesInUnifiedForm)
{
    const QString golden = QStringLiteral("a\nb\nc\nd\ne\nf\ng\n");
    const struct {
        QString actual;
        const char* expected;
    } cases[] = {
        {golden, ""},
        {QStringLiteral("a\nb\nc\nd\nE\nf\ng\n"), "@@ -2,4 +2,4 @@\n b\n c\n d\n-e\n+E\n"},
        {QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\n"), "@@ -5,3 +5,4 @@\n e\n f\n g\n+h\n"},
        {QStringLiteral("x\ny\nz\n"), "@@ -1,7 +1,3 @@\n-a\n-b\n-... 5 more\n+x\n+y\n+... 1 more\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstDifference(golden, c.actual, 3, 2), QString::fromUtf8(c.expected)) << c.actual.toStdString();
}
