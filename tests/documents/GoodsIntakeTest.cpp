/*
 * Tests the goods-intake document of two stored purchases, PO663000001 and PO664000001, in three
 * ways: against golden pages, against totals figured again from their lines, and for which
 * captions and items each shop setting prints. The last test goes through the registered
 * command-line exporter instead of document(). Each test changes the shop row with shop() before
 * it builds, so a setting only reaches documents built after that call.
 */
#include "ShopFixture.h"
#include "documents/GoodsIntake.h"
#include "print/Exporters.h"
#include "support/Golden.h"

using print::Document;

namespace {
const QString Intake = QStringLiteral("goods-intake");
const QString FlatPurchase = QStringLiteral("PO663000001");
const QString VatPurchase = QStringLiteral("PO664000001");

// Path of a golden page text in the source tree, e.g. golden("intake-TPrnIN8") gives
// tests/documents/golden/intake-TPrnIN8.txt.
QString golden(const QString& name) { return QStringLiteral("tests/documents/golden/%1.txt").arg(name); }
// Joins the texts of every item of one role with '|', so a role printed twice compares as "a|b"
// and a role with no items as an empty string.
QString text(const Document& d, const char* role) { return d.texts(QLatin1String(role)).join(QLatin1Char('|')); }
} // namespace

class GoodsIntakeTest : public ShopFixture {
protected:
    // Has no where clause, so it changes every shopsys row; `assignments` is pasted into the SQL
    // as given.
    void shop(const QString& assignments) { db::Exec(c, QStringLiteral("update shopsys set ") + assignments); }
};

TEST_F(GoodsIntakeTest, EachFormMatchesItsGoldenPage)
{
    // The three pages are built in order: default settings, then TYPE_VAT '1' for the VAT
    // purchase, then LINE1 '0' with TYPE_VAT set back to '0' for the form page.
    ExpectMatchesGolden(document(Intake, FlatPurchase), golden(QStringLiteral("intake-TPrnIN8")));
    shop(QStringLiteral("TYPE_VAT = '1'"));
    ExpectMatchesGolden(document(Intake, VatPurchase), golden(QStringLiteral("intake-TPrnIN8-vat-included")));
    shop(QStringLiteral("LINE1 = '0', TYPE_VAT = '0'"));
    ExpectMatchesGolden(document(Intake, FlatPurchase), golden(QStringLiteral("intake-TPrnIN8-form")));
}

// The totals are figured again from the lines, with the stored discount
// (kind 3) or the shop's VAT form (kind 4).
TEST_F(GoodsIntakeTest, TheTotalsAreFiguredFromTheLines)
{
    // Every purchase's stored TOTAL, SUM_TOTAL and TAX become 1, so the expected figures below can
    // only come from the lines.
    db::Exec(c, QStringLiteral("update order0 set TOTAL = 1, SUM_TOTAL = 1, TAX = 1"));
    shop(QStringLiteral("TYPE_VAT = '1'"));
    const struct {
        QString number;
        const char *total, *discount, *net, *vat, *grand, *words;
    } cases[] = {{FlatPurchase, "800.00", "50.00", "750.00", "", "750.00", "< เจ็ดร้อยห้าสิบบาทถ้วน>"},
                 {VatPurchase, "100.00", "", "", "7.00", "107.00", "< หนึ่งร้อยเจ็ดบาทถ้วน>"}};
    // Worked cases: the flat purchase's lines give 800.00, and its stored 50.00 discount leaves
    // 750.00 with no VAT; the VAT purchase adds 7.00 to 100.00 for 107.00. An expected "" means
    // that role prints no item.
    for (const auto& k : cases) {
        const Document d = document(Intake, k.number);
        SCOPED_TRACE(k.number.toStdString());
        EXPECT_EQ(text(d, "total"), k.total);
        EXPECT_EQ(text(d, "discount"), k.discount);
        EXPECT_EQ(text(d, "net"), k.net);
        EXPECT_EQ(text(d, "vat"), k.vat);
        EXPECT_EQ(text(d, "grand.total"), k.grand);
        EXPECT_EQ(text(d, "words"), QString::fromUtf8(k.words));
    }
}

TEST_F(GoodsIntakeTest, NumberDiscountTaxAndExtraLinesPrintAsTheFormWants)
{
    const Document flat = document(Intake, FlatPurchase);
    // The stored number PO663000001 prints split after its fourth and fifth characters, as
    // PO66-3-000001.
    EXPECT_EQ(text(flat, "number"), "PO66-3-000001");
    // The supplier's discount is baht: no "%" beside it.
    EXPECT_EQ(text(flat, "discount.aside"), "50.00");
    EXPECT_TRUE(flat.items("discount.percent").isEmpty());
    EXPECT_TRUE(flat.items("vat.caption").isEmpty());
    EXPECT_TRUE(flat.items("vat.aside").isEmpty());
    // A serial alone is one extra line; a second detail alone prints under
    // an empty first one.
    EXPECT_EQ(flat.texts("line.extra1"), (QStringList{"SN-CP-5521", ""}));
    // Compared as whole lists so the empty entries count: the first line's serial fills extra1
    // with an empty extra2, and the second line's detail fills extra2 with an empty extra1.
    EXPECT_EQ(flat.texts("line.extra2"), (QStringList{"", "ม้วนละ 15 เมตร"}));
    EXPECT_EQ(text(flat, "staff"), "S01");
    // The supplier's second line starts with a space and puts the Tel. and Fax. labels before
    // their numbers.
    EXPECT_EQ(text(flat, "supplier.line2"), " ขอนแก่น 40000 Tel. 043-222333 Fax. 043-222334");
    // The shop's tax id line is absent with the default settings; the form page below must print
    // it.
    EXPECT_TRUE(flat.items("shop.taxid").isEmpty());

    const Document vat = document(Intake, VatPurchase);
    EXPECT_EQ(text(vat, "vat.caption"), "ภาษี [VAT]");
    EXPECT_EQ(text(vat, "vat.aside"), "7");
    EXPECT_EQ(text(vat, "vat.percent"), "%");
    EXPECT_TRUE(vat.items("discount.caption").isEmpty());

    // On a pre-printed form: data, title, tax id line, remark and signature
    // captions only.
    shop(QStringLiteral("LINE1 = '0'"));
    const Document form = document(Intake, FlatPurchase);
    // Roles the form must still print, checked one at a time so a failure names the role.
    for (const char* role : {"title", "number", "shop.taxid", "remark", "signature.caption", "discount", "net"})
        EXPECT_FALSE(form.items(role).isEmpty()) << role;
    // Captions, boxes and frames that the pre-printed form already carries must be absent.
    for (const char* role : {"number.caption", "total.caption", "discount.caption", "signature.box", "party.frame",
                             "heading.code", "supplier.no.caption"})
        EXPECT_TRUE(form.items(role).isEmpty()) << role;
}

TEST_F(GoodsIntakeTest, TheCommandLineTakesTheNumberAndNamesAMissingDocument)
{
    // Registers the exporters so that FindExporter can find goods-intake by its name.
    documents::RegisterExporters();
    const print::Exporter* e = print::FindExporter(Intake);
    ASSERT_NE(e, nullptr);
    QString problem;
    // With no arguments the exporter refuses and names the --number option it needs.
    EXPECT_FALSE(e->build({}, problem));
    EXPECT_EQ(problem, QStringLiteral("ระบุเลขที่ใบสำคัญด้วย --number"));
    EXPECT_TRUE(e->build({QStringLiteral("--number"), FlatPurchase}, problem)) << problem.toStdString();
    // A well-formed number with no stored purchase fails, and the problem is exactly
    // NoSuchPurchase's text for that number.
    EXPECT_FALSE(e->build({QStringLiteral("--number"), QStringLiteral("PO663999999")}, problem));
    EXPECT_EQ(problem, documents::NoSuchPurchase(QStringLiteral("PO663999999")));
}
