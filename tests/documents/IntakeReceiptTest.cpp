/*
 * Tests the intake receipt of stored repair jobs: each PAPER layout against its golden page,
 * pre-printed forms, the category's captions, the logo and map pictures, the margins from the
 * print offsets, the longest column values, the failures for a missing job or layout, a PDF read
 * back, and the program's command line. Most tests change the settings row with settings() and
 * then build with document(Receipt, job, layout); leaving out the layout takes the one PAPER
 * chooses. The picture tests write into and remove from DataFolder, so each step depends on the
 * files left by the steps before it.
 */
#include "ShopFixture.h"
#include "documents/HeadingLines.h"
#include "documents/IntakeReceipt.h"
#include "print/PageDump.h"
#include "print/Renderer.h"
#include "print/TextMetrics.h"
#include "support/Golden.h"
#include "support/PdfText.h"
#include "common/Globals.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace documents;
using print::Document;

namespace {
const QString Receipt = QStringLiteral("intake-receipt");

// Path of a golden page text in the source tree, e.g. golden("intake-TrIn1") gives
// tests/documents/golden/intake-TrIn1.txt.
QString golden(const QString& name) { return QStringLiteral("tests/documents/golden/%1.txt").arg(name); }

// A picture file of `size` pixels in the data folder.
void picture(const QString& relativePath, QSize size = {60, 60})
{
    // Any readable image of the given size will do; the fill only keeps the picture from being
    // blank.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    // Creates the subfolder first, e.g. pict_map for the maps, because QImage::save does not
    // create missing folders.
    QDir(DataFolder).mkpath(QFileInfo(relativePath).path());
    // DataFolder is joined by plain concatenation here, so the saved path relies on it ending with
    // a separator.
    ASSERT_TRUE(image.save(DataFolder + relativePath));
}

// Gives only the file name of the first item of `role`, or an empty string when the document has
// no such item, so tests compare names whatever the folder.
QString pictureFile(const Document& d, const QString& role)
{
    const QList<print::Item> items = d.items(role);
    return items.isEmpty() ? QString() : QFileInfo(items.first().text).fileName();
}
} // namespace

class IntakeReceiptTest : public ShopFixture {};

// Every layout of the flat-rate job as the settings' PAPER value gives it:
// 3 prints TrIn4 (half a page with the place), 4 TrIn3 (half Letter).
TEST_F(IntakeReceiptTest, EveryLayoutMatchesItsGoldenPage)
{
    // Each PAPER value with its layout name and the expected paper height in mm: 279.4 is the
    // Letter height, and 139.7 is half of it.
    const struct {
        int paper;
        const char* layout;
        double paperHeight;
    } cases[] = {{1, "TrIn1", 279.4}, {2, "TrIn2", 279.4}, {3, "TrIn4", 279.4}, {4, "TrIn3", 139.7}, {5, "TrIn5", 279.4}};
    // The loop variable `c` hides the fixture's connection of the same name inside this loop body.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        settings(QStringLiteral("PAPER = %1").arg(c.paper));
        const Document d = document(Receipt, FlatJob); // the settings' choice
        EXPECT_EQ(d.pageCount(), 1);
        EXPECT_DOUBLE_EQ(d.paper.height(), c.paperHeight);
        // The page built from the settings must equal the page built with the layout passed
        // directly, which shows that PAPER picked it.
        EXPECT_EQ(print::PageDump(d), print::PageDump(document(Receipt, FlatJob, c.paper)));
        ExpectMatchesGolden(d, golden(QStringLiteral("intake-%1").arg(QLatin1String(c.layout))));
        // No text may run past its box on any layout with the fixture's values.
        EXPECT_EQ(print::OverflowingTexts(d), QStringList());
    }
    // Only the layout with the place carries it on half a page.
    EXPECT_EQ(document(Receipt, FlatJob, 3).texts("place"), QStringList({"บ้านเลขที่ 12/3 ซอยข้างวัด ติดตั้งชั้น 2"}));
    // Layout 4 prints no place item at all.
    EXPECT_TRUE(document(Receipt, FlatJob, 4).items("place").isEmpty());
}

// On a pre-printed form only the data is printed: layouts 1, 2 and 5 for
// BLANK 1 alone, layouts 3 and 4 for anything but 0.
TEST_F(IntakeReceiptTest, APrePrintedFormGetsOnlyTheData)
{
    // BLANK 1 is the one value that also strips layout 1 down to its data.
    settings(QStringLiteral("BLANK = 1"));
    const Document form = document(Receipt, FlatJob, 1);
    ExpectMatchesGolden(form, golden(QStringLiteral("intake-TrIn1-form")));
    // Captions, headings, rules and boxes that the form carries must be absent.
    for (const char* role : {"number.caption", "customer.caption", "stub.heading", "stub.fault.caption", "stub.note",
                             "head.rule", "appointment.box", "signature.staff", "note.caption", "place.caption"})
        EXPECT_TRUE(form.items(role).isEmpty()) << role;
    // Each data item prints exactly once, even on the form.
    for (const char* role : {"title", "job.no", "shop.name", "customer.line1", "place", "note", "stub.fault"})
        EXPECT_EQ(form.items(role).size(), 1) << role;

    // Each case gives BLANK, PAPER and whether customer.caption still prints: BLANK 2 strips
    // layouts 3 and 4 only, BLANK 0 strips none, and BLANK 1 strips layout 4 as well.
    const struct {
        int blank;
        int paper;
        bool captions;
    } cases[] = {{2, 1, true}, {2, 2, true}, {2, 5, true}, {2, 3, false}, {2, 4, false}, {0, 3, true}, {1, 4, false}};
    for (const auto& c : cases) {
        settings(QStringLiteral("BLANK = %1").arg(c.blank));
        // The size is compared to 1 or 0, so a caption printed twice fails as well.
        EXPECT_EQ(document(Receipt, FlatJob, c.paper).items("customer.caption").size(), c.captions ? 1 : 0)
            << "BLANK " << c.blank << " PAPER " << c.paper;
    }
}

// The repair category words the captions; another value keeps the layout's own.
TEST_F(IntakeReceiptTest, TheCategoryWordsTheCaptions)
{
    // One golden page per category value, each built on layout 1.
    for (const char* category : {"0", "1", "9"}) {
        settings(QStringLiteral("CATAGORY = '%1'").arg(QLatin1String(category)));
        ExpectMatchesGolden(document(Receipt, FlatJob, 1),
                            golden(QStringLiteral("intake-TrIn1-category-%1").arg(QLatin1String(category))));
    }
    // With category '0' these three items take the texts below, checked beside the golden page.
    settings(QStringLiteral("CATAGORY = '0'"));
    const Document cars = document(Receipt, FlatJob, 1);
    EXPECT_EQ(cars.texts("number.item.caption"), QStringList({"เลขทะเบียน"}));
    EXPECT_EQ(cars.texts("size.caption"), QStringList({"เลขไมล์"}));
    EXPECT_EQ(cars.texts("stub.note"), QStringList({" ตัดส่วนนี้ติดไว้กับรถ"}));
    settings(QStringLiteral("CATAGORY = '9'"));
    // Category '9' is checked on two layouts: layout 3 for the staff caption and layout 1 for the
    // condition caption.
    EXPECT_EQ(document(Receipt, FlatJob, 3).texts("staff.caption"), QStringList({"พนักงานรับสินค้า"}));
    EXPECT_EQ(document(Receipt, FlatJob, 1).texts("condition.caption"), QStringList({"เงื่อนไขในการเข้าซ่อม-บริการ"}));
}

// The logo is read only when the setting asks for it; a missing or
// unreadable file prints the receipt without it, the name at the left.
TEST_F(IntakeReceiptTest, TheLogoPrintsWhenAskedForAndReadable)
{
    // A readable logo is already in place, so the page without it shows that the LOGO setting
    // decides, not the file.
    picture(QStringLiteral("logo.bmp"));
    const Document off = document(Receipt, FlatJob, 1);
    EXPECT_TRUE(off.items("logo").isEmpty());
    settings(QStringLiteral("LOGO = 1"));
    const Document on = document(Receipt, FlatJob, 1);
    ExpectMatchesGolden(on, golden(QStringLiteral("intake-TrIn1-logo")));
    // With the logo, the shop name starts 43 mm from the left on layout 1 and 37 mm on layout 3.
    EXPECT_DOUBLE_EQ(on.items("shop.name").first().box.left(), 43);
    EXPECT_DOUBLE_EQ(document(Receipt, FlatJob, 3).items("shop.name").first().box.left(), 37);

    {
        // Overwrites the logo with bytes that are not a picture; the block closes the file before
        // the next build reads it.
        QFile damaged(DataFolder + QStringLiteral("logo.bmp"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("BM not a picture");
    }
    // A damaged file, and then a missing one, both give exactly the page without a logo, even with
    // LOGO 1 still set.
    EXPECT_EQ(print::PageDump(document(Receipt, FlatJob, 1)), print::PageDump(off));
    ASSERT_TRUE(QFile::remove(DataFolder + QStringLiteral("logo.bmp")));
    EXPECT_EQ(print::PageDump(document(Receipt, FlatJob, 1)), print::PageDump(off));
}

// Layout 5's map: the customer's own, else temp.jpg, else no map.
TEST_F(IntakeReceiptTest, TheMapIsTheCustomersElseTheSharedOneElseNone)
{
    // Removes any shared map, so the first build has none to find.
    QFile::remove(DataFolder + QStringLiteral("pict_map/temp.jpg"));
    EXPECT_EQ(pictureFile(document(Receipt, FlatJob, 5), "map"), QString());
    picture(QStringLiteral("pict_map/temp.jpg"));
    EXPECT_EQ(pictureFile(document(Receipt, FlatJob, 5), "map"), "temp.jpg");
    picture(QStringLiteral("pict_map/00001.jpg"));
    // 00001.jpg is the flat job's customer's own map, so it wins over temp.jpg, which stays in
    // place.
    EXPECT_EQ(pictureFile(document(Receipt, FlatJob, 5), "map"), "00001.jpg");
    // A walk-in customer without a number gets the shared map.
    EXPECT_EQ(pictureFile(document(Receipt, WalkInJob, 5), "map"), "temp.jpg");
}

TEST_F(IntakeReceiptTest, TheTopOffsetShortensTheBottomMarginNeverBelowZero)
{
    // Each case gives PRN_TOP, PAPER and the expected bottom margin; the offset shortens it,
    // clamped at 0. For example, PRN_TOP 5 leaves 7.5 mm on layout 1 and 17 mm on layouts 3 and 4,
    // while 15 on layout 2 and 30 on layout 4 both give 0.
    const struct {
        double top;
        int paper;
        double bottom;
    } cases[] = {{5, 1, 7.5}, {5, 3, 17}, {5, 4, 17}, {0, 5, 12.5}, {15, 2, 0}, {30, 4, 0}};
    for (const auto& c : cases) {
        // IntakeMargins reads the offsets from a row holding only PRN_TOP and PRN_LEFT, and top
        // and left come back as given.
        print::Row row{{"PRN_TOP", c.top}, {"PRN_LEFT", 3}};
        // The layout pointer is dereferenced without a check; papers 1 to 5 all have layouts.
        const print::Margins m = IntakeMargins(row, *IntakeLayoutOfPaper(c.paper));
        EXPECT_DOUBLE_EQ(m.top, c.top);
        EXPECT_DOUBLE_EQ(m.left, 3);
        EXPECT_DOUBLE_EQ(m.bottom, c.bottom) << "PRN_TOP " << c.top << " PAPER " << c.paper;
    }
    // The print moves down by the offset; the stub stays at the page end.
    settings(QStringLiteral("PRN_TOP = 5, PRN_LEFT = 2"));
    const Document d = document(Receipt, FlatJob, 1);
    // The title's top and left both include the offsets set just above.
    EXPECT_DOUBLE_EQ(d.items("title").first().box.top(), 7);
    EXPECT_DOUBLE_EQ(d.items("title").first().box.left(), 10);
    // The stub's top is figured from the page end: the Letter height 279.4, less layout 1's 7.5 mm
    // bottom margin for PRN_TOP 5 as in the table, then the fixed amounts; the top offset is added
    // again here.
    EXPECT_DOUBLE_EQ(d.items("stub.heading").first().box.top(), 279.4 - 7.5 - 36 + 7);
}

TEST(HeadingLines, EmptyValuesAreLeftOut)
{
    // Blank, space-only and null values are all left out, and the other values keep their inner
    // spacing.
    const print::Row shop{{"OF_ADD1", " 9 ถ.มิตรภาพ "}, {"OF_ADD2", ""}, {"OF_ADD4", "ขอนแก่น"}, {"OF_ZIP", QVariant()},
                          {"OF_TEL", "043-1"}, {"OF_FAX", " "}};
    // With false the line loses its leading space but keeps two spaces between the parts; with
    // true it keeps the leading space and joins the parts with one.
    EXPECT_EQ(ShopAddressLine(shop, false), "9 ถ.มิตรภาพ  ขอนแก่น");
    EXPECT_EQ(ShopAddressLine(shop, true), " 9 ถ.มิตรภาพ ขอนแก่น");
    // The space-only fax is dropped together with its label, and an empty row gives an empty line.
    EXPECT_EQ(ShopContactLine(shop), " Tel. 043-1");
    EXPECT_EQ(ShopContactLine({}), "");
    const print::Row customer{{"CUST_ADD1", "12 ถ.ศรีจันทร์"}, {"CUST_ADD2", " "}, {"CUST_ZIP", "40000"}, {"CUST_TEL", "089"}};
    EXPECT_EQ(CustomerLine1(customer), "12 ถ.ศรีจันทร์");
    EXPECT_EQ(CustomerLine2(customer), "  40000 Tel. 089");
}

// The longest values the columns hold still fit, shrunk where they must,
// on every layout but the design's fixed model and number boxes of layout 1
// (44, 48 and 28 mm), which hold some 30, 30 and 20 characters.
TEST_F(IntakeReceiptTest, TheLongestValuesFit)
{
    // The texts are cut to exactly 45 and 100 characters, which the test takes as the columns'
    // longest values; the ASSERTs check that the sources are long enough.
    const QString longest45 = QStringLiteral("เครื่องปรับอากาศแบบแยกส่วนติดผนังอินเวอร์เตอร์ 18000").left(45);
    ASSERT_EQ(longest45.size(), 45);
    const QString longest100 = QStringLiteral("คอมเพรสเซอร์ไม่ทำงาน มีเสียงดังผิดปกติ น้ำหยดจากตัวเครื่อง "
                                              "รีโมทกดไม่ติด ไฟกะพริบสามครั้งแล้วดับไปเลย").left(100);
    ASSERT_EQ(longest100.size(), 100);
    // One update fills every checked column of the flat job; :t is bound once and used for five
    // columns.
    db::Exec(c,
             QStringLiteral("update service set CUST_NAME = :name, TYPE = :t, BRAND = :t, MODEL = :t, SER_NO1 = :t,"
                            " SER_NO2 = :t, DAMAGE = :long, STATUS = :long where SERV_NO = :no"),
             {{":name", QStringLiteral("ห้างหุ้นส่วนจำกัด ไทยรุ่งเรืองเครื่องเย็นและเครื่องปรับอากาศ เซอร์วิส แอนด์")},
              {":t", longest45}, {":long", longest100}, {":no", FlatJob}});
    // Layouts 2 to 5 must fit every value, shrinking text where they must.
    for (int paper = 2; paper <= 5; ++paper)
        EXPECT_EQ(print::OverflowingTexts(document(Receipt, FlatJob, paper)).join('\n').toStdString(), "")
            << "PAPER " << paper;
    const QStringList layout1 = print::OverflowingTexts(document(Receipt, FlatJob, 1));
    EXPECT_FALSE(layout1.isEmpty());
    // On layout 1, every overflow must be a model, number or size item, matched by its role name
    // followed by a space.
    for (const QString& overflow : layout1)
        EXPECT_TRUE(overflow.contains(QRegularExpression(QStringLiteral("item\\.(model|number|size) ")))) << overflow.toStdString();
    // Cut to 30 and 20 characters, which layout 1's fixed boxes hold, nothing overflows.
    db::Exec(c, QStringLiteral("update service set MODEL = :t, SER_NO1 = :t, SER_NO2 = :s where SERV_NO = :no"),
             {{":t", longest45.left(30)}, {":s", longest45.left(20)}, {":no", FlatJob}});
    EXPECT_EQ(print::OverflowingTexts(document(Receipt, FlatJob, 1)), QStringList());
}

TEST_F(IntakeReceiptTest, NoReceiptForAMissingJobOrAnUnknownLayout)
{
    // A job number with no stored job gives no document, and the problem is NoSuchJob's text.
    const Built missing = build(Receipt, QStringLiteral("AB019999999"));
    EXPECT_FALSE(missing.document);
    EXPECT_EQ(missing.problem, NoSuchJob("AB019999999"));
    // PAPER 0 and 6 lie outside layouts 1 to 5, so the settings' choice fails with NoIntakeLayout
    // naming that value.
    for (int paper : {0, 6}) {
        settings(QStringLiteral("PAPER = %1").arg(paper));
        const Built b = build(Receipt, FlatJob);
        EXPECT_FALSE(b.document);
        EXPECT_EQ(b.problem, NoIntakeLayout(paper));
    }
    // Passing layout 6 directly fails as well.
    EXPECT_FALSE(build(Receipt, FlatJob, 6).document);
}

// Written as PDF and read back: the Thai of the receipt comes out right.
TEST_F(IntakeReceiptTest, APdfOfTheReceiptReadsBack)
{
    // The temporary folder and the PDF in it are removed when `dir` goes out of scope.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("receipt.pdf");
    ASSERT_TRUE(print::WritePdf(document(Receipt, VatJob, 1), pdf));
    const QStringList pages = PdfPagesText(pdf);
    ASSERT_EQ(pages.size(), 1);
    // Both the page text and each expected string go through WithoutBlanks, so spacing in the
    // read-back text does not count.
    const QString text = WithoutBlanks(pages.first());
    for (const char* expected : {"ใบรับซ่อม", "AB012000011", "ร้านช่างดีการช่าง", "บริษัทเย็นฉ่ำจำกัด",
                                 "คอมเพรสเซอร์ไม่ทำงาน", "พนักงานรับเครื่อง", "หมายเหตุ"})
        EXPECT_TRUE(text.contains(WithoutBlanks(QString::fromUtf8(expected)))) << expected << "\n" << text.toStdString();
}

// The command line names a job that is not there: it says so, fails and
// writes no file.
TEST_F(IntakeReceiptTest, TheCommandLineRefusesAMissingJob)
{
    const QString out = folder.path() + QStringLiteral("receipt.pdf");
    QProcess p;
    // Runs the built program on the fixture's data folder, asking for a PDF of a job that does not
    // exist, on layout 3.
    p.start(QStringLiteral(BK_BENCHKEEP),
            {"--data-folder", folder.path(), "--pdf", out, "intake-receipt", "--job", "AB019999999", "--layout", "3"});
    // Waits up to two minutes for the program to end.
    ASSERT_TRUE(p.waitForFinished(120000));
    // The exit code must be exactly 1, and standard error must carry the same NoSuchJob text as
    // the library returns.
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(NoSuchJob("AB019999999")));
    EXPECT_FALSE(QFileInfo::exists(out));

    // The same command for the flat job must succeed and write the file, so the failure above
    // comes from the job alone.
    p.start(QStringLiteral(BK_BENCHKEEP), {"--data-folder", folder.path(), "--pdf", out, "intake-receipt", "--job",
                                           FlatJob, "--layout", "3"});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(out));
}
