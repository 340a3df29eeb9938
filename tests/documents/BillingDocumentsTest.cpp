#include "BillingFixture.h"
#include "Golden.h"
#include "common/NumberText.h"
#include "documents/BillingDocuments.h"
#include "print/Exporters.h"

using namespace documents;

class BillingDocumentsTest : public BillingFixture {
protected:
    // A document as the command line builds it from its options.
    documents::Built fromOptions(const QString& name, const QStringList& args)
    {
        RegisterExporters();
        QString problem;
        const print::Exporter* e = print::FindExporter(name);
        if (!e)
            return {std::nullopt, QStringLiteral("no exporter ") + name};
        std::optional<print::Document> d = e->build(args, problem);
        return {d, problem};
    }

    print::Document expectBuilt(const QString& name, const QStringList& args)
    {
        documents::Built b = fromOptions(name, args);
        if (!b.document) {
            ADD_FAILURE() << name.toStdString() << ": " << b.problem.toStdString();
            return {};
        }
        return *b.document;
    }

    QStringList novemberGroup(const QString& state = QStringLiteral("0"))
    {
        return {QStringLiteral("--group"), NovemberGroup, QStringLiteral("--from"), QStringLiteral("01/12/2569"),
                QStringLiteral("--to"),    QStringLiteral("31/12/2569"), QStringLiteral("--state"), state};
    }
};

// The three documents of the fixture, page by page.
TEST_F(BillingDocumentsTest, GoldenPages)
{
    const print::Document note = expectBuilt(QStringLiteral("billing-note"), novemberGroup());
    ExpectMatchesGolden(note, QStringLiteral("tests/documents/golden/billing-TprnBill1.txt"));
    const print::Document receipt = expectBuilt(QStringLiteral("receipt"), novemberGroup());
    ExpectMatchesGolden(receipt, QStringLiteral("tests/documents/golden/billing-TReceipt.txt"));
    const print::Document report =
        expectBuilt(QStringLiteral("billing-report"),
                    {QStringLiteral("--from"), QStringLiteral("01/12/2569"), QStringLiteral("--to"),
                     QStringLiteral("31/12/2569"), QStringLiteral("--type"), QStringLiteral("1"),
                     QStringLiteral("--state"), QStringLiteral("0")});
    ExpectMatchesGolden(report, QStringLiteral("tests/documents/golden/billing-TrBillRE.txt"));
}

// A group of three jobs: numbered 1 to 3, the total and its words; the
// billing-note number as 0-69-11-1-00001; the receipt's address line.
TEST_F(BillingDocumentsTest, AGroupOfThreeJobsWithItsNumberTotalAndWords)
{
    const print::Document note = expectBuilt(QStringLiteral("billing-note"), novemberGroup());
    EXPECT_EQ(note.texts("line.no"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(note.texts("line.job"), QStringList({"AB011000101", "AB011000102", "AB011000109"}));
    EXPECT_EQ(note.texts("number"), QStringList({"0-69-11-1-00001"}));
    EXPECT_EQ(note.texts("customer.name"), QStringList({"นาย สมชาย ใจดี"}));
    EXPECT_EQ(note.texts("total"), QStringList({"1,850.25"}));
    EXPECT_EQ(note.texts("total.words"), QStringList({"<" + BahtText(QStringLiteral("1850.25")) + ">"}));

    const print::Document receipt = expectBuilt(QStringLiteral("receipt"), novemberGroup());
    EXPECT_EQ(receipt.texts("customer.address"),
              QStringList({"12/3 หมู่ 4 ถ.ศรีจันทร์ ต.ในเมือง อ.เมือง ขอนแก่น 40000"}));
    EXPECT_EQ(receipt.texts("heading.1"), QStringList({"เลขที่ใบส่งของ/ใบกำกับภาษี"}));
}

TEST_F(BillingDocumentsTest, NumbersAndMonthCaptions)
{
    EXPECT_EQ(collection::BillingNoteNumber(QStringLiteral("06703100012")), QStringLiteral("0-67-03-1-00012"));
    const struct {
        const char* key;
        const char* caption;
    } cases[] = {
        {"06701100001", "เดือน มกราคม พ.ศ. 2567"},  {"06711100001", "เดือน พฤศจิกายน พ.ศ. 2567"},
        {"06812100001", "เดือน ธันวาคม พ.ศ. 2568"}, {"06813100001", "เดือน ธันวาคม พ.ศ. 2568"},
        {"06800100001", "เดือน ธันวาคม พ.ศ. 2568"}, {"", "เดือน ธันวาคม พ.ศ. 25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(collection::BillingMonthCaption(QString::fromUtf8(c.key)), QString::fromUtf8(c.caption)) << c.key;
}

// The contact line leaves out what the shop does not have.
TEST_F(BillingDocumentsTest, AShopWithAFaxButNoTelephone)
{
    db::Exec(c, QStringLiteral("update shopsys set OF_TEL = '', OF_EMAIL = ''"));
    const print::Document note = expectBuilt(QStringLiteral("billing-note"), novemberGroup());
    EXPECT_EQ(note.texts("shop.contact"), QStringList({" Fax. 043-123457"}));
}

// Totals a hair below a half satang print as the billing screen lists them,
// each rounded once, and add up as listed: 9,561.40 (9,561.404974999997) +
// 100.00 (100.00495) + 0.13 (0.125) = 9,661.53, in words too; the report
// adds the other flat-rate jobs due in January, 1,300.00 and 640.00:
// 11,601.53.
TEST_F(BillingDocumentsTest, AmountsPrintAndAddUpAsListed)
{
    runScript(QStringLiteral("tests/documents/fixture-billing-halves.sql"));
    const QStringList group = {"--group", "07001100003", "--from", "01/01/2570", "--to", "31/01/2570", "--state", "0"};
    const QString words = QStringLiteral("< เก้าพัน หกร้อยหกสิบเอ็ดบาท ห้าสิบสามสตางค์ >");
    const struct {
        const char* document;
        QStringList args;
        QStringList amounts, total, totalWords;
    } cases[] = {
        {"billing-note", group, {"9,561.40", "100.00", "0.13"}, {"9,661.53"}, {words}},
        {"receipt", group, {"9,561.40", "100.00", "0.13"}, {"9,661.53"}, {words}},
        {"billing-report",
         {"--from", "01/01/2570", "--to", "31/01/2570", "--type", "1", "--state", "0"},
         {"1,300.00", "640.00", "9,561.40", "100.00", ".13"},
         {"11,601.53"},
         {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.document);
        const print::Document d = expectBuilt(QLatin1String(t.document), t.args);
        EXPECT_EQ(d.texts("line.amount"), t.amounts);
        EXPECT_EQ(d.texts("total"), t.total);
        EXPECT_EQ(d.texts("total.words"), t.totalWords);
    }
}

// The report's month caption is that of the group row current when it
// starts, whatever months the other rows have.
TEST_F(BillingDocumentsTest, TheReportTakesItsMonthFromTheCurrentRow)
{
    BillingLists lists;
    lists.listed = collection::ListJobs(c, December());
    ASSERT_EQ(lists.listed.size(), 6);
    for (int row : {0, 5}) {
        lists.current = row;
        Request r;
        r.shown = lists;
        const Built b = Build(c, QStringLiteral("billing-report"), r);
        ASSERT_TRUE(b.document) << b.problem.toStdString();
        EXPECT_EQ(b.document->texts("month"),
                  QStringList({row == 0 ? "เดือน พฤศจิกายน พ.ศ. 2569" : "เดือน ธันวาคม พ.ศ. 2569"}));
        EXPECT_EQ(b.document->texts("line.no").size(), 6);
        EXPECT_EQ(b.document->texts("total"), QStringList({"2,220.25"}));
    }
}

// What the screen shows is what prints: jobs just marked paid still print
// on the receipt of their group, though a fresh read by the listing's state
// would find none.
TEST_F(BillingDocumentsTest, TheScreensRowsPrintAsShown)
{
    BillingLists lists;
    lists.listed = collection::ListJobs(c, December());
    lists.current = 0;
    lists.group = collection::GroupJobs(c, December(), NovemberGroup);
    collection::SaveState(c, lists.group, collection::NotHandled, collection::Received);
    EXPECT_EQ(fromOptions(QStringLiteral("receipt"), novemberGroup()).problem, NoBillingData);

    Request r;
    r.shown = lists;
    const Built receipt = Build(c, QStringLiteral("receipt"), r);
    ASSERT_TRUE(receipt.document) << receipt.problem.toStdString();
    EXPECT_EQ(receipt.document->texts("line.job"), QStringList({"AB011000101", "AB011000102", "AB011000109"}));
}

// No note or receipt of an empty job list; options checked before reading.
TEST_F(BillingDocumentsTest, RefusalsNameTheirReason)
{
    BillingLists empty;
    empty.listed = collection::ListJobs(c, December());
    empty.current = 0;
    Request r;
    r.shown = empty;
    EXPECT_EQ(Build(c, QStringLiteral("receipt"), r).problem, NoBillingData);
    EXPECT_EQ(Build(c, QStringLiteral("billing-note"), r).problem, NoBillingData);

    const struct {
        const char* document;
        QStringList args;
        const char* problem;
    } cases[] = {
        {"receipt", {"--group", "06911100001", "--from", "01/12/2569", "--to", "31/12/2569"}, "ระบุสถานะเงินด้วย --state"},
        {"receipt", {"--group", "06911100001", "--from", "1/12/2569", "--to", "31/12/2569", "--state", "0"},
         "--from ต้องเป็นวันที่ วว/ดด/ปปปป (ได้ \"1/12/2569\")"},
        {"billing-note", {"--group", "06911100001", "--from", "01/12/2569", "--to", "31/12/2569", "--state", "3"},
         "--state ต้องเป็นเลข 0 ถึง 2 (ได้ \"3\")"},
        {"billing-report", {"--from", "01/12/2569", "--to", "31/12/2569", "--type", "3", "--state", "0"},
         "--type ต้องเป็นเลข 1 หรือ 2 (ได้ \"3\")"},
        {"billing-report", {"--from", "01/12/2569", "--to", "31/12/2569", "--type", "1", "--state", "0", "--group", "0"},
         "ไม่พบข้อมูลการวางบิลนี้.."},
    };
    for (const auto& k : cases) {
        const Built b = fromOptions(QString::fromUtf8(k.document), k.args);
        EXPECT_FALSE(b.document) << k.document;
        EXPECT_EQ(b.problem, QString::fromUtf8(k.problem)) << k.document;
    }
}
