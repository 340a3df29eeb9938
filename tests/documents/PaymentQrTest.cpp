#include "BillingFixture.h"
#include "EmvFields.h"
#include "QrDecode.h"
#include "print/Renderer.h"
#include "print/TextMetrics.h"

using print::Document;

namespace {
const QString Slip = QStringLiteral("return-slip");

// The data objects a bank app must read from the shop's code: its phone
// 081-234-5678 and the amount due.
QMap<QString, QString> expectedFields(const char* amount)
{
    return {{"00", "01"},
            {"01", "12"},
            {"29", "0016A00000067701011101130066812345678"},
            {"53", "764"},
            {"54", QLatin1String(amount)},
            {"58", "TH"}};
}
} // namespace

class PaymentQrTest : public BillingFixture {
protected:
    void shop(const QString& assignments) { db::Exec(c, QStringLiteral("update shopsys set ") + assignments); }

    Document billing(const QString& name, const QString& group)
    {
        documents::Request r;
        r.options = {{QStringLiteral("--group"), group},
                     {QStringLiteral("--from"), QStringLiteral("01/12/2569")},
                     {QStringLiteral("--to"), QStringLiteral("31/12/2569")},
                     {QStringLiteral("--state"), QStringLiteral("0")}};
        documents::Built b = documents::Build(c, name, r);
        if (!b.document) {
            ADD_FAILURE() << name.toStdString() << ": " << b.problem.toStdString();
            return {};
        }
        return *b.document;
    }
};

// The printed page scanned as a customer's bank app reads it: one code,
// the shop's target, the amount due to the satang (each job of a group
// rounded on its own, as the group total prints: 100.004 + 200.004 is
// 300.00), the caption and the amount beside it, nothing printed over it.
TEST_F(PaymentQrTest, TheScannedCodeAsksTheAmountDueOfTheShopsTarget)
{
    const struct {
        const char* what;
        Document document;
        const char* amount;
        const char* printed;
    } cases[] = {
        {"return slip 1", document(Slip, FlatJob, 1), "1300.00", "1,300.00 บาท"},
        {"return slip 2", document(Slip, FlatJob, 2), "1300.00", "1,300.00 บาท"},
        {"return slip 5, VAT", document(Slip, VatJob, 5), "2782.00", "2,782.00 บาท"},
        {"billing note", billing(QStringLiteral("billing-note"), NovemberGroup), "1850.25", "1,850.25 บาท"},
        {"receipt", billing(QStringLiteral("receipt"), NovemberGroup), "1850.25", "1,850.25 บาท"},
        {"billing note, amounts below a satang", billing(QStringLiteral("billing-note"), DecemberGroup), "300.00",
         "300.00 บาท"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const QList<ScannedCode> scanned = ScanQrCodes(print::RenderPageImage(t.document, 0, 150));
        ASSERT_EQ(scanned.size(), 1);
        EXPECT_EQ(scanned.first().ecLevel, "M");
        const QString payload = scanned.first().text;
        EXPECT_TRUE(HasValidCrc(payload));
        QMap<QString, QString> fields = EmvFields(payload);
        fields.remove(QStringLiteral("63"));
        EXPECT_EQ(fields, expectedFields(t.amount));
        EXPECT_EQ(t.document.texts(QStringLiteral("promptpay.caption")), QStringList{"สแกนจ่ายด้วย PromptPay"});
        EXPECT_EQ(t.document.texts(QStringLiteral("promptpay.amount")),
                  QStringList{QString::fromUtf8(t.printed)});
        for (const QString& overflowing : print::OverflowingTexts(t.document)) {
            EXPECT_FALSE(overflowing.contains(QStringLiteral("PromptPay"))) << overflowing.toStdString();
            EXPECT_FALSE(overflowing.contains(QString::fromUtf8(t.printed))) << overflowing.toStdString();
        }
        // The page without the code leaves its square, quiet zone and all, white.
        const QRectF code = t.document.items(QStringLiteral("promptpay.qr")).first().box;
        print::Page others = t.document.pages.first();
        others.items.removeIf([](const print::Item& i) { return i.role == QLatin1String("promptpay.qr"); });
        const QImage rest = print::RenderPageImage(others, t.document.paper, 150);
        const double pixelsPerMm = 150 / 25.4;
        int inked = 0;
        for (int y = int(code.top() * pixelsPerMm); y <= int(code.bottom() * pixelsPerMm); ++y)
            for (int x = int(code.left() * pixelsPerMm); x <= int(code.right() * pixelsPerMm); ++x)
                inked += qGray(rest.pixel(x, y)) < 250;
        EXPECT_EQ(inked, 0);
    }
}

// No code where nothing is to be paid by it: no target, a document the shop
// left out, nothing due, a target that is none; and none on the half-page
// slips, which have no room for it.
TEST_F(PaymentQrTest, NoCodeWithoutATargetAChosenDocumentOrAnAmountDue)
{
    const struct {
        const char* shop;
        const char* jobTotal; // of the flat-rate job
        const char* document;
        int layout;           // the return slip's
        bool printed;
    } cases[] = {
        {"PROMPTPAY_ID = ''", "1300", "return-slip", 2, false},
        {"PROMPTPAY_ID = ''", "1300", "billing-note", 0, false},
        {"PROMPTPAY_ID = '12345'", "1300", "return-slip", 1, false},
        {"PROMPTPAY_SLIP = '0'", "1300", "return-slip", 1, false},
        {"PROMPTPAY_SLIP = '0'", "1300", "billing-note", 0, true},
        {"PROMPTPAY_BILL = '0'", "1300", "billing-note", 0, false},
        {"PROMPTPAY_BILL = '0'", "1300", "receipt", 0, true},
        {"PROMPTPAY_RECEIPT = '0'", "1300", "receipt", 0, false},
        {"PROMPTPAY_RECEIPT = '0'", "1300", "return-slip", 5, true},
        {"", "0", "return-slip", 2, false},
        {"", "-20", "return-slip", 1, false},
        {"", "0.004", "return-slip", 5, false},
        {"", "0.005", "return-slip", 5, true},
        {"", "1300", "return-slip", 3, false},
        {"", "1300", "return-slip", 4, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.shop) + " " + t.jobTotal + " " + t.document + " " + std::to_string(t.layout));
        shop(QStringLiteral("PROMPTPAY_ID = '0812345678', PROMPTPAY_SLIP = '1', PROMPTPAY_BILL = '1', "
                            "PROMPTPAY_RECEIPT = '1'"));
        if (*t.shop)
            shop(QLatin1String(t.shop));
        db::Exec(c, QStringLiteral("update service set TOTAL = %1 where SERV_NO = :n").arg(QLatin1String(t.jobTotal)),
                 {{QStringLiteral(":n"), FlatJob}});
        const QString name = QLatin1String(t.document);
        const Document d = name == Slip ? document(Slip, FlatJob, t.layout) : billing(name, NovemberGroup);
        EXPECT_EQ(d.items(QStringLiteral("promptpay.qr")).size(), t.printed ? 1 : 0);
        EXPECT_EQ(d.items(QStringLiteral("promptpay.caption")).size(), t.printed ? 1 : 0);
    }
}
