/*
 * Checks the return slip built from the shop fixture's jobs: each PAPER1 layout from 1 to 5
 * against its golden page, and how the tax system, the pre-printed form, the category, the
 * barcode, the appointment and the logo settings change the printed items. Also checks long jobs
 * running over pages, the failures for a missing job or an unknown layout, and a PDF read back.
 * Each test starts from the fixture's freshly loaded shop, rewrites the settings row through
 * settings(), and builds documents by name, job and optional layout. Items are found by their role
 * names. Two standalone tests cover the document-number and tax ID helpers and the extra lines of
 * the trade-document form.
 */
#include "ShopFixture.h"
#include "common/Globals.h"
#include "documents/ReturnSlip.h"
#include "documents/SlipFigures.h"
#include "documents/TradeForm.h"
#include "print/PageDump.h"
#include "print/Renderer.h"
#include "print/TextMetrics.h"
#include "support/Golden.h"
#include "support/PdfText.h"

#include <QImage>
#include <QTemporaryDir>

using namespace documents;
using print::Document;

namespace {
// The registry name that the fixture's build() and document() look the slip up by.
const QString Slip = QStringLiteral("return-slip");

// For example, golden("return-TrOut2") gives tests/documents/golden/return-TrOut2.txt.
QString golden(const QString& name) { return QStringLiteral("tests/documents/golden/%1.txt").arg(name); }

// Joins every text of a role with '|'. Two VAT items "7" and "101.50" compare as "7|101.50", and a
// role with no items compares as "".
QString text(const Document& d, const char* role) { return d.texts(QLatin1String(role)).join(QLatin1Char('|')); }
} // namespace

// Each test gets a new fixture and so a freshly loaded shop; setting changes never reach the next
// test.
class ReturnSlipTest : public ShopFixture {};

// Every layout of the flat-rate job as the settings' PAPER1 value gives it:
// 1 the delivery note on the trade-document form, 3 TrOut4, 4 TrOut3.
TEST_F(ReturnSlipTest, EveryLayoutMatchesItsGoldenPage)
{
    // Layouts 3 and 4 are half-page slips, with half the paper height of the others.
    const struct {
        int paper1;
        const char* layout;
        double paperHeight;
    } cases[] = {{1, "TPrnDOPart5", 279.4}, {2, "TrOut2", 279.4}, {3, "TrOut4", 139.7}, {4, "TrOut3", 139.7},
                 {5, "TrOut5", 279.4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        settings(QStringLiteral("PAPER1 = %1").arg(c.paper1));
        // The layout is left out here, so PAPER1 picks it.
        const Document d = document(Slip, FlatJob); // the settings' choice
        EXPECT_EQ(d.pageCount(), 1);
        EXPECT_DOUBLE_EQ(d.paper.height(), c.paperHeight);
        // Comparing with the same layout passed explicitly shows that the settings' choice and the
        // argument give an identical page.
        EXPECT_EQ(print::PageDump(d), print::PageDump(document(Slip, FlatJob, c.paper1)));
        ExpectMatchesGolden(d, golden(QStringLiteral("return-%1").arg(QLatin1String(c.layout))));
        EXPECT_EQ(print::OverflowingTexts(d), QStringList());
        // The three line amounts of the flat job are the same on every layout.
        EXPECT_EQ(d.texts("line.amount"), QStringList({"800.00", "200.00", "350.00"}));
    }
    // The VAT system, with VAT added to the prices and taken out of them,
    // and a pre-printed form.
    settings(QStringLiteral("F_PER1 = '1'"));
    ExpectMatchesGolden(document(Slip, VatJob, 1), golden(QStringLiteral("return-TPrnDOPart5-vat")));
    ExpectMatchesGolden(document(Slip, VatIncludedJob, 3), golden(QStringLiteral("return-TrOut4-vat-included")));
    // F_PER1 is still '1' from above, so this form page is the VAT system on a pre-printed form.
    settings(QStringLiteral("BLANK = 1"));
    ExpectMatchesGolden(document(Slip, VatJob, 2), golden(QStringLiteral("return-TrOut2-vat-form")));
}

// The totals are the job's stored ones (the job screen rewrites them on
// every line save), not recomputed from the lines; the rate printed is the
// job's TAX, the one the VAT amount was computed at.
TEST_F(ReturnSlipTest, TheTotalsAndTheRateAreTheStoredOnes)
{
    settings(QStringLiteral("F_PER1 = '1'"));
    // At the fixture's 7% the VAT of 2,600 would be 182.00. The stored 10, 260 and 2,860 can only
    // appear if the slip prints the job's stored values.
    db::Exec(c, QStringLiteral("update service set TAX = 10, STAX = 260, TOTAL = 2860 where SERV_NO = :n"), {{":n", VatJob}});
    const struct {
        QString job;
        int layout;
        const char* total;
        const char* vatRate;
        const char* vat;
        const char* grand;
    } cases[] = {{VatJob, 1, "2,600.00", "10", "260.00", "2,860.00"},
                 {VatJob, 2, "2,600.00", "10", "260.00", "2,860.00"},
                 {VatJob, 4, "2,600.00", "10", "260.00", "2,860.00"},
                 {VatIncludedJob, 5, "1,500.00", "7", "105.00", "1,605.00"}};
    for (const auto& c : cases) {
        const Document d = document(Slip, c.job, c.layout);
        SCOPED_TRACE(c.layout);
        // Layout 1 prints the rate under the role vat.aside instead of vat.rate.
        const char* rate = c.layout == 1 ? "vat.aside" : "vat.rate";
        const char* grand = "grand.total";
        EXPECT_EQ(text(d, "total"), c.total);
        EXPECT_EQ(text(d, rate), c.vatRate);
        EXPECT_EQ(text(d, "vat"), c.vat);
        EXPECT_EQ(text(d, grand), c.grand);
    }
    // The amount in words is checked on the updated job, whose stored grand total is now 2,860.
    EXPECT_EQ(text(document(Slip, VatJob, 2), "words"), "< สองพัน แปดร้อยหกสิบบาทถ้วน>");
}

// Blank paper prints the captions of the tax system's lines; a form prints
// only data: on layouts 1 to 5, flat-rate with a discount and VAT.
TEST_F(ReturnSlipTest, TheTaxSystemAndTheFormChooseTheFooterLines)
{
    // Each case names the roles that must have at least one item and the roles that must have
    // none, for one layout, tax system and BLANK value.
    const struct {
        int layout;
        const char* fPer1;
        int blank;
        QStringList present, absent;
    } cases[] = {
        {2, "0", 0, {"discount.caption", "discount"}, {"vat.caption", "vat.rate", "vat"}},
        {2, "1", 0, {"vat.caption", "vat.rate", "vat.percent", "vat"}, {"discount.caption", "discount"}},
        {2, "1", 1, {"vat.rate", "vat", "discount"}, {"vat.caption", "vat.percent", "discount.caption", "total.caption"}},
        {2, "0", 1, {"discount"}, {"discount.caption", "vat.rate", "vat"}},
        {3, "0", 0, {"total.caption", "total", "discount.caption", "discount", "net"}, {"vat.caption", "vat"}},
        {4, "0", 1, {"total", "discount", "net"}, {"total.caption", "discount.caption", "net.caption"}},
        {1, "0", 0, {"discount.caption", "discount", "net.caption", "net"}, {"vat.caption", "vat"}},
        {1, "1", 1, {"vat", "discount", "signature.caption"}, {"vat.caption", "vat.percent", "discount.caption", "signature.box"}},
    };
    for (const auto& c : cases) {
        // Both settings are rewritten for every case, so no case inherits the values of the one
        // before.
        settings(QStringLiteral("F_PER1 = '%1', BLANK = %2").arg(QLatin1String(c.fPer1)).arg(c.blank));
        const Document d = document(Slip, FlatJob, c.layout);
        for (const QString& role : c.present)
            EXPECT_FALSE(d.items(role).isEmpty()) << role.toStdString() << " layout " << c.layout << " F_PER1 " << c.fPer1;
        for (const QString& role : c.absent)
            EXPECT_TRUE(d.items(role).isEmpty()) << role.toStdString() << " layout " << c.layout << " F_PER1 " << c.fPer1;
    }
    // Without a discount the half-page slips print neither it nor the net
    // price, and without discount or VAT rate not even the total.
    db::Exec(c, QStringLiteral("update service set DISCOUNT = 0, TOTAL = SUM where SERV_NO = :n"), {{":n", FlatJob}});
    settings(QStringLiteral("F_PER1 = '0', BLANK = 0"));
    const Document half = document(Slip, FlatJob, 3);
    for (const char* role : {"discount", "net", "total", "total.caption"})
        EXPECT_TRUE(half.items(role).isEmpty()) << role;
    EXPECT_EQ(text(half, "grand.total"), "1,350.00");
    // Layout 1 also drops the discount item when the discount is zero.
    EXPECT_TRUE(document(Slip, FlatJob, 1).items("discount").isEmpty());
}

// PRN_BARCODE asks for the job number's barcode on layouts 1, 2 and 5; a
// number Code 39 cannot carry prints the slip without it.
TEST_F(ReturnSlipTest, TheBarcodeOfTheJobNumberWhenAskedAndPossible)
{
    // With the fixture's settings, no layout prints a barcode.
    for (int layout = 1; layout <= 5; ++layout)
        EXPECT_TRUE(document(Slip, FlatJob, layout).items("barcode").isEmpty()) << layout;
    settings(QStringLiteral("PRN_BARCODE = '1'"));
    for (int layout = 1; layout <= 5; ++layout) {
        const QList<print::Item> bars = document(Slip, FlatJob, layout).items("barcode");
        const bool expected = layout == 1 || layout == 2 || layout == 5;
        // The assertion stops before first() is called on an empty list.
        ASSERT_EQ(bars.size(), expected ? 1 : 0) << layout;
        if (expected) {
            EXPECT_EQ(bars.first().text, FlatJob);
        }
    }
    // On layout 5 the barcode's top edge is at 10.
    EXPECT_DOUBLE_EQ(document(Slip, FlatJob, 5).items("barcode").first().box.top(), 10);
    // The job is renumbered in the header table and in the line table, so its lines still belong
    // to it. The Thai character lies outside Code 39's character set.
    db::Exec(c, QStringLiteral("update service set SERV_NO = 'AB01ก000010' where SERV_NO = :n"), {{":n", FlatJob}});
    db::Exec(c, QStringLiteral("update service1 set SERV_NO = 'AB01ก000010' where SERV_NO = :n"), {{":n", FlatJob}});
    for (int layout : {1, 2, 5}) {
        const Document d = document(Slip, QStringLiteral("AB01ก000010"), layout);
        EXPECT_TRUE(d.items("barcode").isEmpty()) << layout;
        // Without the barcode, the slip still prints all three lines.
        EXPECT_EQ(d.texts("line.amount").size(), 3) << layout;
    }
}

// The next appointment prints on layouts 1 and 2 when the job has a date;
// layout 5 never prints it.
TEST_F(ReturnSlipTest, TheNextAppointmentLine)
{
    // The walk-in job's appointment, as layouts 1 and 2 print it.
    const QString line = QStringLiteral("*** นัดครั้งต่อไป วันที่ 07/06/2570  เวลา 10:30  เพื่อ ล้างทำความสะอาดประจำปี");
    EXPECT_EQ(text(document(Slip, WalkInJob, 1), "appointment"), line);
    EXPECT_EQ(text(document(Slip, WalkInJob, 2), "appointment"), line);
    EXPECT_TRUE(document(Slip, WalkInJob, 5).items("appointment").isEmpty());
    // The flat job has no appointment. Whether the item is absent or its text is empty, it joins
    // to "".
    EXPECT_EQ(text(document(Slip, FlatJob, 2), "appointment"), "");
    // A date box stored empty with its mask has no appointment.
    db::Exec(c, QStringLiteral("update service set NEXT_DATE = '  /  /    ' where SERV_NO = :n"), {{":n", WalkInJob}});
    EXPECT_EQ(text(document(Slip, WalkInJob, 2), "appointment"), "");
}

// The repair category words the return-date and item-number captions.
TEST_F(ReturnSlipTest, TheCategoryWordsTheCaptions)
{
    // An unlisted category such as 9 still gets captions. The half-page layouts 3 and 4 word them
    // differently from layout 2 for the same category.
    const struct {
        const char* category;
        int layout;
        const char* returnDate;
        const char* itemNumber;
    } cases[] = {{"0", 2, "วันที่ส่งคืน", "เลขทะเบียน"}, {"1", 2, "วันที่ส่งมอบ", "หมายเลข"},
                 {"2", 5, "วันที่ส่งคืน", "เลขเครื่อง/SN:"}, {"9", 2, "วันที่คืน", "หมายเลข"},
                 {"0", 3, "วันที่คืน", "เลขทะเบียน"}, {"1", 4, "วันที่", "หมายเลข"}, {"2", 3, "วันที่คืน", "หมายเลข"}};
    for (const auto& c : cases) {
        settings(QStringLiteral("CATAGORY = '%1'").arg(QLatin1String(c.category)));
        const Document d = document(Slip, FlatJob, c.layout);
        EXPECT_EQ(text(d, "return.date.caption"), QString::fromUtf8(c.returnDate)) << c.category << " " << c.layout;
        EXPECT_EQ(text(d, "number.item.caption"), QString::fromUtf8(c.itemNumber)) << c.category << " " << c.layout;
    }
}

// Lines beyond a page carry on to the next, each page with the header and
// the footer.
TEST_F(ReturnSlipTest, ManyLinesRunOverPages)
{
    // Twenty extra lines on top of the flat job's three give 23 line amounts across the pages.
    for (int i = 0; i < 20; ++i)
        db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, QTY, DESCRIP, P_PERU, SUM) values (:n, 1, :d, 10, 10)"),
                 {{":n", FlatJob}, {":d", QStringLiteral("รายการที่ %1").arg(i + 1)}});
    for (int layout = 1; layout <= 5; ++layout) {
        const Document d = document(Slip, FlatJob, layout);
        EXPECT_GT(d.pageCount(), 1) << layout;
        EXPECT_EQ(d.texts("line.amount").size(), 23) << layout;
        // One grand total per page, because the footer repeats on every page.
        EXPECT_EQ(d.items("grand.total").size(), d.pageCount()) << layout;
    }
}

TEST_F(ReturnSlipTest, NoSlipForAMissingJobOrAnUnknownLayout)
{
    EXPECT_EQ(build(Slip, QStringLiteral("AB019999999")).problem, NoSuchJob("AB019999999"));
    // 0 and 6 lie just outside layouts 1 to 5; both give no document and NoReturnSlipLayout's
    // message for that value.
    for (int paper1 : {0, 6}) {
        settings(QStringLiteral("PAPER1 = %1").arg(paper1));
        const Built b = build(Slip, FlatJob);
        EXPECT_FALSE(b.document);
        EXPECT_EQ(b.problem, NoReturnSlipLayout(paper1));
    }
}

// Written as PDF and read back: the amount in words and the Thai around it.
TEST_F(ReturnSlipTest, APdfOfTheSlipReadsBackTheAmountInWords)
{
    settings(QStringLiteral("F_PER1 = '1'"));
    // The temporary folder and the PDF in it are removed when the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("slip.pdf");
    ASSERT_TRUE(print::WritePdf(document(Slip, VatJob, 1), pdf));
    const QStringList pages = PdfPagesText(pdf);
    ASSERT_EQ(pages.size(), 1);
    // Blanks are removed from both sides of the comparison, so the spacing of the extracted text
    // does not matter.
    const QString text = WithoutBlanks(pages.first());
    // AB01-2-000011 is VatJob's number in the form FormattedDocumentNo gives it.
    for (const char* expected : {"<สองพันเจ็ดร้อยแปดสิบสองบาทถ้วน>", "ใบเสร็จรับเงิน/ใบกำกับภาษี", "AB01-2-000011",
                                 "รีเลย์คอมเพรสเซอร์", "2,782.00"})
        EXPECT_TRUE(text.contains(WithoutBlanks(QString::fromUtf8(expected)))) << expected << "\n" << text.toStdString();
}

TEST(SlipFigures, DocumentNumbersAndTaxIdLine)
{
    // The number is split after its fourth and fifth characters. A four-character number has
    // nothing after the head and comes back unchanged.
    EXPECT_EQ(FormattedDocumentNo(QStringLiteral("PO663000001")), "PO66-3-000001");
    EXPECT_EQ(FormattedDocumentNo(QStringLiteral("AB01")), "AB01");
    EXPECT_EQ(TaxIdLine({{"OF_TAXID", " 0405551234567 "}}), "เลขประจำตัวผู้เสียภาษี  0405551234567");
    // An empty tax ID gives no line at all, not a bare caption.
    EXPECT_EQ(TaxIdLine({{"OF_TAXID", ""}}), "");
    EXPECT_EQ(AmountInWords(750), "< เจ็ดร้อยห้าสิบบาทถ้วน>");
}

// The trade-document form grows a line for the extra fields under the
// description that hold a value.
TEST(TradeForm, ExtraLinesUnderTheDescriptionGrowTheLine)
{
    TradeFormDeclaration f;
    // Seven columns: the first two take the fields NO and NAME, and the other five are fixed and
    // empty.
    f.columns = {print::Field("NO"), print::Field("NAME"), print::Fixed({}), print::Fixed({}),
                 print::Fixed({}),   print::Fixed({}),     print::Fixed({})};
    f.extraLineFields = {QStringLiteral("ATTRIB"), QStringLiteral("ATTRIB2")};
    // Row 1 has no extra values, row 2 has one in ATTRIB, and row 3 has one in ATTRIB2.
    f.rows = {{{"NO", "1"}, {"ATTRIB", ""}, {"ATTRIB2", ""}},
              {{"NO", "2"}, {"ATTRIB", "สีขาว"}, {"ATTRIB2", ""}},
              {{"NO", "3"}, {"ATTRIB", ""}, {"ATTRIB2", "12000 BTU"}}};
    const Document d = TradeForm(f);
    const QList<print::Item> numbers = d.items("line.code");
    ASSERT_EQ(numbers.size(), 3);
    // Row 1 has no extras, so row 2 starts one plain line (6.6) below it. Row 2's ATTRIB value
    // adds a line, so row 3 starts 13.5 below row 2.
    EXPECT_NEAR(numbers[1].box.top() - numbers[0].box.top(), 6.6, 1e-9);
    EXPECT_NEAR(numbers[2].box.top() - numbers[1].box.top(), 13.5, 1e-9);
    // line.extra2 has one item per row, with empty text where ATTRIB2 is empty.
    EXPECT_EQ(d.texts("line.extra2"), QStringList({"", "", "12000 BTU"}));
}

// The longest values the columns hold fit their boxes, shrunk where they
// must, on every slip and job sheet.
TEST_F(ReturnSlipTest, TheLongestValuesFit)
{
    // longest(n) repeats a long Thai phrase and cuts it to n characters, the width of the column
    // it fills, for example 80 for CUST_NAME.
    const auto longest = [](int n) {
        return QStringLiteral("เครื่องปรับอากาศแบบแยกส่วนติดผนังอินเวอร์เตอร์ประหยัดไฟเบอร์ห้าดาว ").repeated(4).left(n);
    };
    db::Exec(c,
             QStringLiteral("update service set CUST_NAME = :c80, TYPE = :t45, BRAND = :t45, MODEL = :t45, SER_NO1 = :t45,"
                            " REM2 = :r150, MAKER_NAME = :t45, CUST_CRE = '365', NEXT_SERV = :n40 where SERV_NO = :no"),
             {{":c80", longest(80)}, {":t45", longest(45)}, {":r150", longest(150)}, {":n40", longest(40)},
              {":no", WalkInJob}});
    db::Exec(c, QStringLiteral("update service set CUST_NO = '00001' where SERV_NO = :no"), {{":no", WalkInJob}});
    db::Exec(c, QStringLiteral("update customer set CUST_ADD1 = :a, CUST_ADD2 = :a, CUST_ADD4 = :a, CUST_TEL = :p,"
                               " CUST_MOBILE = :p where CUST_NO = '00001'"),
             {{":a", longest(40)}, {":p", QStringLiteral("081-2345678, 089-8765432")}});
    // One line with the widest quantity, part number, unit, price, discount and sum the columns
    // hold.
    db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM) values"
                               " (:no, 99999, '123456789012345', :d, 'กล่องใหญ่ๆ', 9999999.99, 99.5, 99999999.99)"),
             {{":no", WalkInJob}, {":d", longest(45)}});
    db::Exec(c, QStringLiteral("update job set JOB_NAME = :j where SERV_NO = :no"), {{":no", WalkInJob}, {":j", longest(100)}});
    db::Exec(c, QStringLiteral("update service set SUM = 99999999.99, DISCOUNT = 9999999.99, STAX = 9999999.99,"
                               " TOTAL = 99999999.99, TAX = 10 where SERV_NO = :no"), {{":no", WalkInJob}});
    // Both tax systems are checked, because they print different footer items.
    for (const char* fPer1 : {"0", "1"}) {
        settings(QStringLiteral("F_PER1 = '%1'").arg(QLatin1String(fPer1)));
        for (int layout = 1; layout <= 5; ++layout)
            EXPECT_EQ(print::OverflowingTexts(document(Slip, WalkInJob, layout)).join('\n').toStdString(), "")
                << "layout " << layout << " F_PER1 " << fPer1;
    }
    // Job sheet layouts 0 and 1 must fit the same values.
    for (int layout : {0, 1})
        EXPECT_EQ(print::OverflowingTexts(document(QStringLiteral("job-sheet"), WalkInJob, layout)).join('\n').toStdString(), "")
            << "job sheet " << layout;
    // The work done stays within its box of layout 2.
    const print::Item work = document(Slip, WalkInJob, 2).items("work").first();
    // The number of wrapped lines times the height of one line must not exceed the box height.
    EXPECT_LE(work.lines.size() * print::MemoHeightMm(QStringLiteral("ก"), work.box.width(), work.style), work.box.height());
}

// The logo prints on every slip and job sheet when the setting asks for it
// and the file reads, the shop's name beside it; without the file, the
// document prints without it.
TEST_F(ReturnSlipTest, TheLogoWhenAskedForAndReadable)
{
    // A 40 by 40 bitmap is saved under the file name the documents read the logo from.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(DataFolder + QStringLiteral("logo.bmp")));
    const struct {
        const char* document;
        int layout;
        // The left edge of the shop name with and without the logo. On layout 2, for example, the
        // logo moves it from 15 to 35.
        double nameWithout, nameWith;
    } cases[] = {{"return-slip", 1, 12.38, 31.96}, {"return-slip", 2, 15, 35}, {"return-slip", 3, 10, 33},
                 {"return-slip", 4, 10, 33},      {"return-slip", 5, 15, 35}, {"job-sheet", 0, 12, 37},
                 {"job-sheet", 1, 12, 37}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.document) + " " + std::to_string(k.layout));
        // Job sheets use the walk-in job, and slips use the flat job.
        const QString job = QLatin1String(k.document) == QLatin1String("job-sheet") ? WalkInJob : FlatJob;
        settings(QStringLiteral("LOGO = 0"));
        const Document off = document(QLatin1String(k.document), job, k.layout);
        EXPECT_TRUE(off.items("logo").isEmpty());
        EXPECT_NEAR(off.items("shop.name").first().box.left(), k.nameWithout, 0.01);
        settings(QStringLiteral("LOGO = 1"));
        const Document on = document(QLatin1String(k.document), job, k.layout);
        ASSERT_EQ(on.items("logo").size(), 1);
        EXPECT_NEAR(on.items("shop.name").first().box.left(), k.nameWith, 0.01);
        // With the file renamed away, the page must equal the LOGO = 0 page exactly. The file is
        // renamed back before the next case needs it.
        ASSERT_TRUE(QFile::rename(DataFolder + QStringLiteral("logo.bmp"), DataFolder + QStringLiteral("logo.old")));
        EXPECT_EQ(print::PageDump(document(QLatin1String(k.document), job, k.layout)), print::PageDump(off));
        ASSERT_TRUE(QFile::rename(DataFolder + QStringLiteral("logo.old"), DataFolder + QStringLiteral("logo.bmp")));
    }
}
