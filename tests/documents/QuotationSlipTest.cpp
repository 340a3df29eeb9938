#include "ShopFixture.h"
#include "documents/QuotationSlip.h"
#include "documents/SlipFigures.h"
#include "print/Exporters.h"
#include "print/PageDump.h"
#include "print/TextMetrics.h"
#include "support/Golden.h"

using namespace documents;
using print::Document;

namespace {
const QString Slip = QStringLiteral("quotation");
const QString FlatQuotation = QStringLiteral("QUOT1000005");
const QString VatQuotation = QStringLiteral("QUOT2000003");

QString golden(const QString& name) { return QStringLiteral("tests/documents/golden/%1.txt").arg(name); }

QString text(const Document& d, const char* role) { return d.texts(QLatin1String(role)).join(QLatin1Char('|')); }
} // namespace

class QuotationSlipTest : public ShopFixture {};

// The flat-rate quotation of a car workshop and the VAT quotation of an
// air-conditioning service, on their golden pages.
TEST_F(QuotationSlipTest, BothSeriesMatchTheirGoldenPages)
{
    settings(QStringLiteral("CATAGORY = '0'"));
    const Document flat = document(Slip, FlatQuotation);
    EXPECT_EQ(flat.pageCount(), 1);
    ExpectMatchesGolden(flat, golden(QStringLiteral("quotation-flat")));
    EXPECT_EQ(print::OverflowingTexts(flat), QStringList());
    EXPECT_EQ(flat.texts("line.amount"), QStringList({"900.00", "270.00", "200.00"}));

    settings(QStringLiteral("CATAGORY = '1', F_PER1 = '1'"));
    const Document vat = document(Slip, VatQuotation);
    ExpectMatchesGolden(vat, golden(QStringLiteral("quotation-vat")));
    EXPECT_EQ(print::OverflowingTexts(vat), QStringList());
}

// What the footer and the item block print, by the quotation's series (its
// fifth character, whatever the settings' tax system) and the shop's kind
// of goods.
TEST_F(QuotationSlipTest, TheSeriesDecidesDiscountOrVatAndTheCategoryTheCaptions)
{
    db::Exec(c, QStringLiteral("insert into quo_serv (SERV_NO, CUST_NO, CUST_NAME, DAMAGE, SUM, TOTAL, DISCOUNT)"
                               " values ('QUOT1000006', '', 'ลูกค้าหน้าร้าน', 'ไม่ติด', 500, 500, 0)"));
    const struct {
        QString number;
        const char* fPer1;
        const char* category;
        const char* discount; // the discount amount printed ("" none)
        const char* vat;      // the VAT rate and amount printed ("" none)
        const char* grand;
        const char* numberCaption;
        bool brandCaption, fault;
    } cases[] = {
        {FlatQuotation, "1", "0", "70.00", "", "1,300.00", "เลขทะเบียน", true, true},
        {VatQuotation, "0", "1", "", "7|101.50", "1,551.50", "หมายเลข", false, true},
        {QStringLiteral("QUOT1000006"), "0", "2", "", "", "500.00", "เลขเครื่อง/SN:", true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.number.toStdString());
        settings(QStringLiteral("F_PER1 = '%1', CATAGORY = '%2'").arg(QLatin1String(k.fPer1), QLatin1String(k.category)));
        const Document d = document(Slip, k.number);
        EXPECT_EQ(text(d, "discount"), QLatin1String(k.discount));
        EXPECT_EQ(d.texts("discount.caption").isEmpty(), QLatin1String(k.discount).isEmpty());
        EXPECT_EQ(text(d, "vat.rate") + (text(d, "vat").isEmpty() ? QString() : QStringLiteral("|") + text(d, "vat")),
                  QLatin1String(k.vat));
        EXPECT_EQ(text(d, "grand.total"), QLatin1String(k.grand));
        EXPECT_EQ(text(d, "number.item.caption"), QString::fromUtf8(k.numberCaption));
        EXPECT_EQ(d.texts("brand.caption").isEmpty(), !k.brandCaption);
        EXPECT_EQ(d.texts("item.fault").isEmpty(), !k.fault);
    }
    // A walk-in quotation prints no one's address.
    const Document walkIn = document(Slip, QStringLiteral("QUOT1000006"));
    EXPECT_EQ(text(walkIn, "customer.line1") + text(walkIn, "customer.line2"), QString());
    EXPECT_EQ(text(walkIn, "words"), AmountInWords(500));
}

// benchkeep --pdf OUT.pdf quotation --number QUOT1000005: the key option is
// the quotation number, read from the quotation tables (never a job's).
TEST_F(QuotationSlipTest, TheCommandLineTakesTheQuotationNumber)
{
    documents::RegisterExporters();
    const print::Exporter* e = print::FindExporter(Slip);
    ASSERT_NE(e, nullptr);
    QString problem;
    EXPECT_FALSE(e->build({}, problem));
    EXPECT_EQ(problem, QStringLiteral("ระบุเลขที่ใบเสนอราคาด้วย --number"));
    problem.clear();
    const std::optional<Document> d = e->build({QStringLiteral("--number"), FlatQuotation}, problem);
    ASSERT_TRUE(d) << problem.toStdString();
    EXPECT_EQ(text(*d, "quotation.no"), FlatQuotation);
    problem.clear();
    EXPECT_FALSE(e->build({QStringLiteral("--number"), FlatJob}, problem));
    EXPECT_EQ(problem, NoSuchQuotation(FlatJob));
}
