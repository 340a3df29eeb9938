/*
 * Exercises report layout end to end. Build turns a Report of bands and a list of rows into a
 * Document of pages, and the tests find its items by role. The same Document is then painted to an
 * image, recorded into a QPicture, written as PDF, or made a page at a time through ReportPages.
 * Most tests start from smallReport, so their expected millimetre positions follow from its
 * margins and band heights.
 */
#include "print/Renderer.h"
#include "print/Report.h"
#include "print/TextMetrics.h"
#include "support/PdfText.h"
#include "common/Clock.h"

#include <QFontInfo>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

using namespace print;

namespace {
// Row i has NO as text, AMOUNT as i × 1.5, and KEY "A" for rows 1 to 3 and "B" after. For five
// rows this gives group sums of 9 and 13.5.
QList<Row> numberedRows(int count)
{
    QList<Row> rows;
    for (int i = 1; i <= count; ++i)
        rows.append(Row{{"NO", QString::number(i)}, {"AMOUNT", i * 1.5}, {"KEY", i <= 3 ? "A" : "B"}});
    return rows;
}

// A 100 x 100 mm page, margins 10: header 10 and footer 10 leave 60 mm for
// the body, six 10 mm records a page.
Report smallReport()
{
    Report r;
    r.paper = QSizeF(100, 100);
    r.margins = {10, 10, 10, 10};
    r.pageHeader.height = 10;
    r.pageHeader.text("head", {0, 0, 40, 10}, Fixed("HEAD"));
    r.pageFooter.height = 10;
    r.pageFooter.text("page.no", {60, 0, 20, 10}, PageNumber());
    r.detail.height = 10;
    // The detail band prints Build's running record number next to the row's own NO field, so the
    // tests can check both.
    r.detail.text("row.no", {0, 0, 10, 10}, RowNumber()).text("no", {10, 0, 20, 10}, Field("NO"));
    return r;
}
} // namespace

TEST(Report, HeadersFootersAndRowNumbersRunOverEveryPage)
{
    Report r = smallReport();
    r.title.height = 10;
    r.title.text("title", {0, 0, 40, 10}, Fixed("TITLE"));
    r.columnHeader.height = 5;
    r.columnHeader.text("columns", {0, 0, 40, 5}, Fixed("COLS"));
    const Document d = Build(r, numberedRows(12));
    // Page 1: 60 - title 10 - columns 5 = 45 -> 4 records; then 55 a page -> 5, 3.
    ASSERT_EQ(d.pageCount(), 3) << d.dump().toStdString();
    EXPECT_EQ(d.texts(0, "row.no"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(d.texts(1, "row.no"), QStringList({"5", "6", "7", "8", "9"}));
    EXPECT_EQ(d.texts(2, "row.no"), QStringList({"10", "11", "12"}));
    // The title is printed once in the whole document, and that once is on page 1.
    EXPECT_EQ(d.texts("title").size(), 1);
    EXPECT_EQ(d.texts(0, "title").size(), 1);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(d.texts(p, "head"), QStringList{"HEAD"});
        EXPECT_EQ(d.texts(p, "columns"), QStringList{"COLS"});
        ASSERT_EQ(d.items(p, "page.no").size(), 1);
        EXPECT_EQ(d.items(p, "page.no").first().text, QString::number(p + 1));
        // Anchored at the bottom margin, the last page too.
        EXPECT_DOUBLE_EQ(d.items(p, "page.no").first().box.top(), 80.0);
    }
    // On page 2 the column header follows straight after the page header: top margin 10 + header
    // 10 = 20, with no title above it.
    EXPECT_DOUBLE_EQ(d.items(1, "columns").first().box.top(), 20.0);
}

TEST(Report, ABandMovesOnlyWhenItsBottomCrossesTheFooter)
{
    Report r = smallReport();
    // Six records end exactly at the footer's top: they stay on page 1.
    EXPECT_EQ(Build(r, numberedRows(6)).pageCount(), 1);
    // A seventh record would end at 90, past the footer's top at 80, so it opens page 2.
    EXPECT_EQ(Build(r, numberedRows(7)).pageCount(), 2);
    // Detail height chosen per record.
    r.detail.heightFor = [](const Context& c) { return c.field("NO") == "2" ? 45.0 : 10.0; };
    // Record 1 fills 20 to 30 and record 2 fills 30 to 75. Record 3 would reach 85, so it moves to
    // page 2 and starts under the page header at 20.
    const Document d = Build(r, numberedRows(3));
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(d.texts(1, "no"), QStringList{"3"});
    EXPECT_DOUBLE_EQ(d.items(1, "no").first().box.top(), 20.0);
}

TEST(Report, ABandTallerThanThePagePrintsWithoutLoopingOrBlankPages)
{
    Report r = smallReport();
    // A 200 mm record can never fit the 60 mm body, yet each record takes exactly one page and the
    // summary follows on a page of its own: four pages for three records.
    r.detail.height = 200;
    r.summary.height = 10;
    r.summary.text("end", {0, 0, 20, 10}, Fixed("END"));
    const Document d = Build(r, numberedRows(3));
    ASSERT_EQ(d.pageCount(), 4);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(d.texts(p, "no"), QStringList{QString::number(p + 1)});
    EXPECT_EQ(d.texts(3, "end"), QStringList{"END"});
}

TEST(Report, NegativeMarginsAreTakenAsZero)
{
    Report r = smallReport();
    r.margins = {-5, -3, -20, -1};
    // Margins below zero count as zero, so the header sits at the paper's corner and the footer's
    // top is 100 − 10 = 90.
    const Document d = Build(r, numberedRows(1));
    EXPECT_EQ(d.items(0, "head").first().box.topLeft(), QPointF(0, 0));
    EXPECT_DOUBLE_EQ(d.items(0, "page.no").first().box.top(), 90.0);
}

TEST(Report, TwoColumnsFillEachRowAcrossThenDown)
{
    Report r = smallReport();
    r.columns = 2;
    r.columnWidth = 40;
    r.detail.height = 20; // three rows of two a page
    const Document d = Build(r, numberedRows(7));
    ASSERT_EQ(d.pageCount(), 2);
    const QList<Item> first = d.items(0, "no");
    ASSERT_EQ(first.size(), 6);
    // Columns are 40 mm apart, starting from left margin 10 plus the item's x of 10, so x is 20
    // and 60. Rows are 20 mm apart from the body's top at 20.
    const QList<QPointF> expected = {{20, 20}, {60, 20}, {20, 40}, {60, 40}, {20, 60}, {60, 60}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(first.at(i).text, QString::number(i + 1));
        EXPECT_EQ(first.at(i).box.topLeft(), expected.at(i)) << i;
    }
    EXPECT_EQ(d.texts(1, "no"), QStringList{"7"});
}

TEST(Report, GroupsSumExactlyAndTheSummaryPrintsOnceEvenWithoutData)
{
    Report r = smallReport();
    // A 300 mm page keeps every band of this test on page 1, so only grouping and sums are under
    // test.
    r.paper = QSizeF(100, 300);
    r.sumFields = {"AMOUNT"};
    r.groupKey = [](const Row& row) { return row.value("KEY").toString(); };
    r.groupHeader.height = 5;
    r.groupHeader.text("group.key", {0, 0, 20, 5}, Field("KEY"));
    r.groupFooter.height = 5;
    r.groupFooter.text("group.sum", {0, 0, 40, 5}, GroupSum("AMOUNT", "##,###,##0.00"));
    r.summary.height = 5;
    r.summary.text("total", {0, 0, 40, 5}, TotalSum("AMOUNT", "##,###,##0.00"));
    const Document d = Build(r, numberedRows(5));
    EXPECT_EQ(d.texts("group.key"), QStringList({"A", "B"}));
    // Group A is 1.5 + 3 + 4.5 = 9 and group B is 6 + 7.5 = 13.5; the summary's 22.50 is their
    // total.
    EXPECT_EQ(d.texts("group.sum"), QStringList({"9.00", "13.50"}));
    EXPECT_EQ(d.texts("total"), QStringList{"22.50"});

    // With no rows the report still makes one page. It has no group header, but it does have the
    // summary with a zero sum and the page footer.
    const Document empty = Build(r, {});
    EXPECT_EQ(empty.pageCount(), 1);
    EXPECT_EQ(empty.texts("total"), QStringList{"0.00"});
    EXPECT_TRUE(empty.texts("group.key").isEmpty());
    EXPECT_EQ(empty.texts("page.no"), QStringList{"1"});
}

TEST(Report, PrintDateComesFromTheClock)
{
    SetClock(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    Report r = smallReport();
    r.pageHeader.text("date", {40, 0, 40, 10}, PrintDate());
    // The date is printed day first, with a year 543 greater than the clock's, so the text comes
    // from the set clock and not from the real time.
    EXPECT_EQ(Build(r, {}).texts("date"), QStringList{"05/03/2569"});
    SetClock({});
}

TEST(Report, BarcodesTakeCode39TextOnly)
{
    Report r = smallReport();
    r.detail.barcode("barcode", {0, 0, 60, 10}, Field("NO"));
    // Lower-case letters are raised to upper case. Text with a Thai letter or an underscore gives
    // no barcode item at all.
    const Document d = Build(r, {Row{{"NO", "abc-12"}}, Row{{"NO", "งาน1"}}, Row{{"NO", "A_B"}}});
    // texts() lists none of the barcode values, so the barcode's text is read through items()
    // below.
    EXPECT_EQ(d.texts("barcode"), QStringList{});
    const QList<Item> bars = d.items("barcode");
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first().text, "ABC-12");
    // Start, six characters and stop, five bars each.
    EXPECT_EQ(Code39Bars("ABC-12").size(), 8 * 5);
    EXPECT_TRUE(Code39Bars("a_b").isEmpty());
}

// A QR code takes any text but an empty one, as it is; its modules keep the
// quiet zone of four modules on every side inside the box.
TEST(Report, QrCodesTakeAnyTextAndKeepTheirQuietZoneInTheirBox)
{
    Report r = smallReport();
    r.detail.qrCode("pay", {0, 0, 20, 20}, Field("NO"));
    // The empty NO in the second row yields no QR item.
    const Document d = Build(r, {Row{{"NO", "abc ก"}}, Row{{"NO", ""}}});
    const QList<Item> codes = d.items("pay");
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(codes.first().text, "abc ก");
    EXPECT_EQ(codes.first().symbology, Item::Symbology::QrCode);
    // Seven bytes make the smallest code, 21 modules: 29 with the zone.
    QRectF ink;
    // QrModules gives the dark modules as rectangles in a unit square, so their union is the ink's
    // extent: 4/29 to 25/29 on each axis.
    for (const QRectF& module : QrModules(codes.first().text))
        ink |= module;
    EXPECT_NEAR(ink.left(), 4.0 / 29, 1e-9);
    EXPECT_NEAR(ink.top(), 4.0 / 29, 1e-9);
    EXPECT_NEAR(ink.right(), 25.0 / 29, 1e-9);
    EXPECT_NEAR(ink.bottom(), 25.0 / 29, 1e-9);
    EXPECT_TRUE(QrModules("").isEmpty());
}

TEST(Memo, ThaiLinesBreakAtWordBoundaries)
{
    const TextStyle style;
    // "แมว" (cat) said over and over: every break must fall between two words.
    const QString text = QString("แมว").repeated(40);
    const QStringList lines = WrapLines(text, 30, style);
    ASSERT_GT(lines.size(), 2);
    // Joining the lines back must give the text unchanged, so nothing is dropped or added at a
    // break.
    EXPECT_EQ(lines.join(QString()), text);
    for (const QString& line : lines) {
        EXPECT_EQ(line.size() % 3, 0) << line.toStdString();
        // The small tolerance absorbs floating-point error in the summed glyph widths.
        EXPECT_LE(TextWidthMm(line, style), 30.0 + 1e-6);
    }
    // Line breaks in the text are kept; blank lines in between too.
    EXPECT_EQ(WrapLines("หนึ่ง\nสอง\n\nสี่", 100, style), QStringList({"หนึ่ง", "สอง", "", "สี่"}));
}

TEST(Fonts, DocumentsUseTheirThaiFaceAndOverflowIsFound)
{
    // The default style resolves to DocumentFontFamily, so the widths measured below come from
    // that face rather than a fallback.
    EXPECT_EQ(QFontInfo(ResolvedFont(TextStyle{})).family(), DocumentFontFamily);
    Document d;
    d.pages.append(Page{});
    Item fits;
    fits.role = "fits";
    fits.text = "หน้า";
    // An 8.4 × 6.3 mm box holds the first text. The copies overflow, one through a longer text and
    // one through a 3 mm height.
    fits.box = QRectF(10, 10, 8.4, 6.3);
    Item tooWide = fits;
    tooWide.role = "wide";
    tooWide.text = "รายงานข้อมูลลูกค้า";
    Item tooLow = fits;
    tooLow.role = "low";
    tooLow.text = "ที่";
    tooLow.box.setHeight(3);
    d.pages.first().items = {fits, tooWide, tooLow};
    // Each overflow reads "page", the 1-based page number, the role and the quoted text, listed in
    // item order.
    EXPECT_EQ(OverflowingTexts(d), QStringList({"page 1 wide \"รายงานข้อมูลลูกค้า\"", "page 1 low \"ที่\""}));
}

// A picture file of one colour in `dir`.
QString PlainPicture(const QTemporaryDir& dir, const QString& name, const QColor& colour)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    // QImage::save picks the format from the file suffix. An empty path tells the caller that the
    // save failed.
    return image.save(path) ? path : QString();
}

TEST(Render, PicturesStretchToTheirBox)
{
    QTemporaryDir dir;
    const QString path = PlainPicture(dir, "logo.png", Qt::red);
    ASSERT_FALSE(path.isEmpty());
    Report r = smallReport();
    r.title.height = 30;
    r.title.picture("logo", {0, 0, 50, 30}, Fixed(path));
    // The title band sits under the 10 mm page header, so the picture covers x 10 to 60 and y 20
    // to 50 mm. Points (12, 22) and (58, 48) fall inside it and (62, 48) just to its right. This
    // shows the 4 × 2 image stretched to 50 × 30 without keeping its shape.
    const QImage page = RenderPageImage(Build(r, {}), 0, 254); // 10 pixels a millimetre
    EXPECT_EQ(QColor(page.pixel(10 * 12, 10 * 22)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(10 * 58, 10 * 48)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(10 * 62, 10 * 48)), QColor(Qt::white));
}

// Texts are painted from glyphs shaped once and gathered per font: each is
// still inked where the painter's own text drawing puts it, across every
// alignment, underlined, and under a picture laid over it.
TEST(Render, TextIsInkedWhereThePaintersTextWouldBe)
{
    QTemporaryDir dir;
    const QString picture = PlainPicture(dir, "white.png", Qt::white);
    ASSERT_FALSE(picture.isEmpty());
    Report r;
    r.paper = QSizeF(100, 100);
    r.margins = {0, 0, 0, 0};
    r.title.height = 100;
    TextStyle right, centred, underlined;
    right.align = Align::Right;
    centred.align = Align::Center;
    underlined.underline = true;
    // The covered text is added before the picture laid over it, so painting in item order must
    // hide it.
    r.title.text("left", {5, 5, 90, 10}, Fixed("ปี่ใหญ่ 1,234.50"))
        .text("right", {5, 25, 90, 10}, Fixed("สุ่มเลือก 99"), right)
        .text("centre", {5, 45, 90, 10}, Fixed("ผู้ใช้ AB"), centred)
        .text("underlined", {5, 65, 90, 10}, Fixed("ขีดเส้นใต้"), underlined)
        .text("covered", {5, 85, 90, 10}, Fixed("ไม่ควรเห็น"))
        .picture("cover", {0, 84, 100, 16}, Fixed(picture));
    const Document d = Build(r, {});
    constexpr int Dpi = 254; // 10 pixels a millimetre
    const QImage page = RenderPageImage(d, 0, Dpi);

    // Each text drawn alone by the painter, at the baseline its metrics give.
    QImage expected(page.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        // The model is painted in UnitsPerMm units per millimetre; scaling by 10 / UnitsPerMm
        // gives the page image's 10 pixels per millimetre.
        painter.scale(10 / UnitsPerMm, 10 / UnitsPerMm);
        for (const char* role : {"left", "right", "centre", "underlined"}) {
            const Item item = d.items(role).first();
            painter.setFont(ResolvedFont(item.style));
            // TextBaseline is in millimetres, so it is multiplied into model units before the
            // scaled painter uses it.
            painter.drawText(TextBaseline(item) * UnitsPerMm, item.text);
        }
    }
    // Returns the bounding box, in millimetres, of pixels darker than mid-grey in the rows from
    // top to bottom; each such pixel adds a 0.1 mm square.
    const auto inkIn = [](const QImage& image, double top, double bottom) {
        QRectF ink;
        for (int y = qRound(top * 10); y < qRound(bottom * 10); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRectF(x / 10.0, y / 10.0, 0.1, 0.1);
        return ink;
    };
    for (const char* role : {"left", "right", "centre", "underlined"}) {
        SCOPED_TRACE(role);
        const QRectF box = d.items(role).first().box;
        // Three millimetres on either side of the box take in ascenders, the marks above and below
        // Thai letters, and the underline.
        const QRectF want = inkIn(expected, box.top() - 3, box.bottom() + 3);
        const QRectF got = inkIn(page, box.top() - 3, box.bottom() + 3);
        ASSERT_FALSE(want.isEmpty());
        // A tolerance of 0.15 mm allows about one pixel of difference at 10 pixels per millimetre.
        EXPECT_NEAR(got.left(), want.left(), 0.15);
        EXPECT_NEAR(got.right(), want.right(), 0.15);
        EXPECT_NEAR(got.top(), want.top(), 0.15);
        EXPECT_NEAR(got.bottom(), want.bottom(), 0.15);
    }
    EXPECT_TRUE(inkIn(page, 84, 100).isEmpty()) << "the picture covers the text painted before it";
}

// A one-line text is shaped as one line: a line or paragraph separator in
// it (pasted into a name) never drops what follows.
TEST(Render, AOneLineTextKeepsWhatFollowsASeparator)
{
    const TextStyle style;
    // The four plain letters set the glyph count and advance that each separated text must at
    // least reach.
    const ShapedText& plain = Shaped("ABCD", style);
    for (const QString& text : {QString("AB\nCD"), QString("AB") + QChar::LineSeparator + "CD",
                                QString("AB") + QChar::ParagraphSeparator + "CD"}) {
        const ShapedText& shaped = Shaped(text, style);
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : shaped.runs)
            glyphs += run.glyphIndexes().size();
        // Each variant must keep glyphs for all four letters and be at least as wide, so nothing
        // after the separator was cut off.
        EXPECT_GE(glyphs, 4) << text.toStdString();
        EXPECT_GE(shaped.advance, plain.advance) << text.toStdString();
    }
}

TEST(Render, EveryOutputPaintsTheSameModelAndMissingPicturesAreSkipped)
{
    Report r = smallReport();
    r.detail.picture("logo", {40, 0, 10, 10}, Fixed("/no/such/logo.bmp"))
        .memo("memo", {30, 0, 60, 10}, Fixed("ลูกค้าแจ้งว่าเครื่องไม่ติด"))
        .line("rule", 0, 9.5, 80, 9.5)
        .rect("frame", {0, 0, 80, 10});
    const Document d = Build(r, numberedRows(8));
    // The missing picture file still gives an item for each of the eight records; only painting
    // leaves it out.
    ASSERT_EQ(d.items("logo").size(), 8);

    const QImage image = RenderPageImage(d, 0, 100);
    // 100 mm at 100 dots per inch is 100 / 25.4 × 100 ≈ 393.7, so 394 pixels.
    EXPECT_EQ(image.width(), qRound(100 / 25.4 * 100));
    const auto darkPixels = [](const QImage& painted) {
        int dark = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                dark += qGray(painted.pixel(x, y)) < 128;
        return dark;
    };
    const int dark = darkPixels(image);
    EXPECT_GT(dark, 100);

    // The print preview records each page as a picture and plays it back.
    QPicture picture;
    {
        QPainter painter(&picture);
        // 100 / 25.4 is pixels per millimetre at 100 dpi, matching the image above.
        PaintPage(painter, d.pages.first(), 100 / 25.4);
    }
    QImage played(image.size(), QImage::Format_RGB32);
    played.fill(Qt::white);
    {
        QPainter painter(&played);
        painter.drawPicture(0, 0, picture);
    }
    // Playback is allowed a tenth of the dark-pixel count in difference from the direct image.
    EXPECT_NEAR(darkPixels(played), dark, dark / 10);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("doc.pdf");
    ASSERT_TRUE(WritePdf(d, pdf));
    const QStringList pages = PdfPagesText(pdf);
    // Eight records at six per page give two pages.
    ASSERT_EQ(pages.size(), 2);
    // Blanks are stripped before the search, so spaces inserted into the extracted Thai text do
    // not matter.
    EXPECT_TRUE(WithoutBlanks(pages.at(0)).contains("ลูกค้าแจ้งว่าเครื่องไม่ติด")) << pages.at(0).toStdString();
    EXPECT_TRUE(pages.at(1).contains("HEAD"));
    // A path into a folder that does not exist makes WritePdf return false.
    EXPECT_FALSE(WritePdf(d, dir.filePath("no/such/folder/doc.pdf")));
}

TEST(ReportPages, ALongDocumentIsLaidOutAPageAtATimeAsItIsWritten)
{
    // 6,000 records at 30 a page: each page is made when the writer asks for
    // it, from the records read so far, and let go before the next.
    print::Report r;
    r.detail.height = 8;
    r.detail.text("no", {0, 0, 20, 8}, print::RowNumber());
    r.margins = {10, 10, 29.4, 10};
    qint64 read = 0;
    const int total = 6000;
    // ReportPages takes a function that makes a RowReader. Each reader counts from 1 to 6,000 and
    // adds to the shared `read`, the running count of records read.
    print::ReportPages pages(r, [&read] {
        return print::RowReader([&read, i = 0](print::Row& row) mutable {
            if (i == total)
                return false;
            row = print::Row{{QStringLiteral("N"), ++i}};
            ++read;
            return true;
        });
    });
    // A writer that paints each page as it comes.
    class Counting : public print::PageSource {
    public:
        Counting(print::PageSource& inner, const qint64& read) : m_inner(inner), m_read(read) {}
        QString title() const override { return m_inner.title(); }
        QSizeF paper() const override { return m_inner.paper(); }
        void restart() override { m_inner.restart(); }
        bool next(print::Page& page) override
        {
            const bool more = m_inner.next(page);
            if (more)
                mostAhead = qMax(mostAhead, m_read - 30 * ++given);
            return more;
        }
        int given = 0;
        qint64 mostAhead = 0;
    private:
        print::PageSource& m_inner;
        const qint64& m_read;
    } counting(pages, read);
    QTemporaryDir dir;
    QString error;
    int written = 0;
    ASSERT_TRUE(print::WritePdf(counting, dir.filePath("long.pdf"), &error, &written)) << error.toStdString();
    // 6,000 records at 30 per page make 200 pages.
    EXPECT_EQ(written, total / 30);
    EXPECT_EQ(read, total);
    // Never more than the next page's first record read ahead of the pages given.
    EXPECT_LE(counting.mostAhead, 1);
}
