/*
 * Checks the customer documents built for printing. FillLines turns a customer row into the
 * address lines the layouts use. The LabelSheet and CustomerList layouts are compared with golden
 * text files, and no text may overflow its box. The last test goes through the exporter registry
 * the way the command line does, and checks page counts, refused arguments and the Thai text of a
 * PDF that is written out and read back.
 */
#include "LabelsFixture.h"
#include "labels/CustomerDocuments.h"
#include "print/Exporters.h"
#include "print/Renderer.h"
#include "print/TextMetrics.h"
#include "support/Golden.h"
#include "support/PdfText.h"
#include "common/Clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace labels;
using print::Document;
using print::Item;
using print::Row;

namespace {
// Builds a row keyed by the six customer column names the documents read.
Row customer(const QString& no, const QString& name, const QString& add1, const QString& add2,
             const QString& province, const QString& zip)
{
    return Row{{"CUST_NO", no}, {"CUST_NAME", name}, {"CUST_ADD1", add1}, {"CUST_ADD2", add2},
               {"CUST_ADD4", province}, {"CUST_ZIP", zip}};
}

// Makes count customers numbered from 1 who share one address and differ only by the number in
// their names.
QList<Row> rows(int count)
{
    QList<Row> list;
    for (int i = 1; i <= count; ++i)
        list.append(customer(QString::number(i), QStringLiteral("นาย ประเสริฐ รุ่งเรืองกิจ %1").arg(i),
                             QStringLiteral("435/8 หมู่ 10 ถ.พหลโยธิน"), QStringLiteral("แขวงจอมพล เขตจตุจักร"),
                             QStringLiteral("กรุงเทพมหานคร"), QStringLiteral("10900")));
    return list;
}

// OverflowingTexts lists each text too big for its box, so an empty list means all of them fit.
void expectEveryTextFits(const Document& d)
{
    EXPECT_EQ(print::OverflowingTexts(d), QStringList());
}
} // namespace

TEST(FillLines, AddressLinesOfOneCustomer)
{
    // From the cases: fields are trimmed; last is the province and zip joined by two spaces, kept
    // even when either is empty; listAddress joins the two address lines with one space and drops
    // a blank one; address2 is the trimmed second line.
    struct Case {
        Row row;
        const char* last;
        const char* listAddress;
        const char* address2;
    } cases[] = {
        {customer("1", "ก", "12 ถ.มิตรภาพ", "  ต.ในเมือง  ", " ขอนแก่น ", " 40000 "), "ขอนแก่น  40000",
         "12 ถ.มิตรภาพ ต.ในเมือง", "ต.ในเมือง"},
        {customer("2", "ก", "12 ถ.มิตรภาพ", "   ", "ขอนแก่น", ""), "ขอนแก่น  ", "12 ถ.มิตรภาพ", ""},
        {customer("3", "ก", "", "ต.ในเมือง", "", "40000"), "  40000", "ต.ในเมือง", "ต.ในเมือง"},
        {Row{{"CUST_NAME", QVariant()}}, "  ", "", ""},
    };
    for (const Case& c : cases) {
        const AddressLines l = FillLines(c.row);
        EXPECT_EQ(l.last, QString::fromUtf8(c.last));
        EXPECT_EQ(l.listAddress, QString::fromUtf8(c.listAddress));
        EXPECT_EQ(l.address2, QString::fromUtf8(c.address2));
    }
}

// Twelve labels a page, two across then down, with the page number and the
// guide marks on every page.
TEST(LabelSheet, TwelveLabelsAPageAcrossThenDown)
{
    // Thirteen customers fill one page of twelve and put one label on a second page.
    const Document d = LabelSheet(rows(13));
    ExpectMatchesGolden(d, "tests/labels/golden/label-sheet.txt");
    expectEveryTextFits(d);
}

// Nine entries a page numbered on across pages; the page footer sits at the
// bottom margin on the last page too.
TEST(CustomerList, NineEntriesAPageNumberedAcrossPages)
{
    // The clock is fixed so the printed date matches the golden file, and it is cleared right
    // after building so later tests see the real clock.
    SetClock(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    // Ten entries make a full first page of nine and put one entry on the second.
    const Document d = CustomerList(rows(10));
    SetClock({});
    ExpectMatchesGolden(d, "tests/labels/golden/customer-list.txt");
    expectEveryTextFits(d);
}

TEST(CustomerList, LongNamesShrinkToTheirBox)
{
    const QString longName = QStringLiteral(
        "ห้างหุ้นส่วนจำกัด ไทยรุ่งเรืองเครื่องเย็นและเครื่องปรับอากาศ เซอร์วิส แอนด์ ซัพพลาย");
    const Document labels = LabelSheet({customer("1", longName, "", "", "", "")});
    const Item name = labels.items("customer.name").first();
    EXPECT_EQ(name.text, longName);
    // The name is kept whole at 14 points and is fitted by a shrink factor below 1 rather than
    // being cut.
    EXPECT_EQ(name.style.pointSize, 14);
    EXPECT_LT(name.style.shrink, 1.0);
    expectEveryTextFits(labels);
}

TEST(Export, CommandLineDocumentsComeFromTheRegistry)
{
    TempDataFolder folder;
    AddCustomers(NumberedCustomers(30));
    RegisterExporters();
    const print::Exporter* labelsExporter = print::FindExporter("labels");
    ASSERT_NE(labelsExporter, nullptr);
    QString problem;
    // The reversed range still picks codes 00001 to 00025: 25 names at twelve a page take 3 pages.
    auto d = labelsExporter->build({"--from", "00025", "--to", "00001"}, problem);
    ASSERT_TRUE(d.has_value()) << problem.toStdString();
    EXPECT_EQ(d->pageCount(), 3);
    EXPECT_EQ(d->texts("customer.name").size(), 25);

    d = print::FindExporter("customer-list")->build({"--mode", "name", "--to", "ไม่มีชื่อนี้"}, problem);
    EXPECT_FALSE(d.has_value());
    EXPECT_EQ(problem, "ไม่พบข้อมูล");
    d = print::FindExporter("customer-list")->build({"--mode", "colour"}, problem);
    EXPECT_FALSE(d.has_value());
    EXPECT_TRUE(problem.contains("colour"));

    // Written as PDF and read back: the Thai comes out right, page by page.
    d = print::FindExporter("customer-list")->build({"--from", "00001", "--to", "00010"}, problem);
    ASSERT_TRUE(d.has_value());
    QTemporaryDir dir;
    ASSERT_TRUE(print::WritePdf(*d, dir.filePath("list.pdf")));
    // Text is compared without blanks, so word spacing in the extracted text does not matter; ten
    // customers at nine a page put customer 10 and the fixture's joined default address on page 2.
    const QStringList pages = PdfPagesText(dir.filePath("list.pdf"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(WithoutBlanks(pages.at(0)).contains("รายงานข้อมูลลูกค้า"));
    EXPECT_TRUE(WithoutBlanks(pages.at(0)).contains("ลูกค้า9")) << pages.at(0).toStdString();
    EXPECT_TRUE(WithoutBlanks(pages.at(1)).contains("ลูกค้า10"));
    EXPECT_TRUE(WithoutBlanks(pages.at(1)).contains("12/3หมู่4ถ.มิตรภาพต.ในเมืองอ.เมือง")) << pages.at(1).toStdString();
    EXPECT_TRUE(WithoutBlanks(pages.at(1)).contains("หน้า2"));
}
