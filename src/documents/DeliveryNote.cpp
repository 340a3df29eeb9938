/*
 * Builds a job's return-slip document on the trade-document form. It takes the slip figures from
 * FiguresOf and fills one TradeFormDeclaration with the shop heading, the customer and terms
 * fields, the job's lines, the totals, the payment lines, the QR payload and the signatures, then
 * hands it to TradeForm for layout. The BLANK setting decides whether captions and frames print on
 * blank paper or are left to a pre-printed form. The VAT system and a discount decide which total
 * rows carry values.
 */
#include "documents/DocumentPictures.h"
#include "common/Money.h"
#include "documents/HeadingLines.h"
#include "documents/PaymentQr.h"
#include "documents/ReturnSlip.h"
#include "documents/Sheet.h"
#include "documents/SlipFigures.h"
#include "documents/TradeForm.h"

using namespace print;

namespace documents {

namespace {
// Layout units of 1/96 inch, as the form's shop-name positions are given.
constexpr double Unit = 25.4 / 96;

// Returns `text` when `print` is true and an empty string otherwise, so one declaration serves
// both the blank-paper form and the pre-printed form.
QString when(bool print, const QString& text) { return print ? text : QString(); }
} // namespace

Document DeliveryNote(const JobRecord& job)
{
    const SlipFigures figures = FiguresOf(job);
    // BLANK "1" is the pre-printed form; "0" and any other value print
    // every caption and frame.
    const bool blank = JobRecord::text(job.settings, "BLANK").trimmed() != QLatin1String("1");
    const bool vat = figures.vatSystem;
    const bool discount = figures.hasDiscount();
    const QString no = job.jobNo();

    TradeFormDeclaration f;
    f.documentTitle = QStringLiteral("ใบคืน %1").arg(no);
    f.margins = JobDocumentMargins(job.settings, false);
    f.margins.bottom = 10;
    f.frames = blank;
    f.logo = LogoPicture(JobRecord::number(job.settings, "LOGO") != 0);
    // The shop name starts after the logo when there is one: 83 units is about 21.96 mm from the
    // left, against 9 units (about 2.38 mm) without a logo.
    f.nameLeft = (f.logo.isEmpty() ? 9 : 83) * Unit;
    f.title = SlipTitle(job, figures);
    // The barcode carries the job number only when BarcodeWanted says so; otherwise the field
    // stays empty.
    if (BarcodeWanted(job))
        f.barcode = no;
    f.shopName = JobRecord::text(job.shop, "OF_NAME").trimmed();
    f.shopAddress = ShopAddressLine(job.shop, true);
    f.shopContact = ShopContactLine(job.shop);
    // ShopContactLine opens each part with a blank. When the telephone leads, that first blank is
    // dropped, so " Tel. 02 123" becomes "Tel. 02 123"; a line led by Fax or Email keeps its
    // blank.
    if (f.shopContact.startsWith(QLatin1String(" Tel. ")))
        f.shopContact.remove(0, 1);
    f.taxIdLine = TaxIdLine(job.shop);

    // Reads a column of the job's header row as text, untrimmed.
    const auto value = [&job](const char* column) { return JobRecord::text(job.header, column); };
    // Captions print only on blank paper. The second address line has no caption and joins
    // address, zip, telephone and mobile.
    f.party = {{QStringLiteral("customer.no"), when(blank, QStringLiteral("รหัสลูกค้า")), value("CUST_NO")},
               {QStringLiteral("customer.name"), when(blank, QStringLiteral("ชื่อลูกค้า")), value("CUST_NAME")},
               {QStringLiteral("customer.line1"), when(blank, QStringLiteral("ที่อยู่")), CustomerLine1(job.customer), 12},
               {QStringLiteral("customer.line2"), {}, CustomerLine2(job.customer) + CustomerMobile(job.customer), 12},
               {QStringLiteral("reference"), when(blank, QStringLiteral("อ้างถึง")), value("SER_NO1")}};
    f.terms = {{QStringLiteral("date"), when(blank, QStringLiteral("วันที่")), value("RECV_DATE")},
               {QStringLiteral("job.no"), when(blank, QStringLiteral("เลขที่")), FormattedDocumentNo(no)},
               {QStringLiteral("technician"), when(blank, QStringLiteral("ช่าง")), value("MAKER_NO")},
               {QStringLiteral("credit"), when(blank, QStringLiteral("กำหนดชำระเงิน")), value("CUST_CRE")},
               {QStringLiteral("due"), when(blank, QStringLiteral("วันครบกำหนด")), value("DUE_DATE")}};

    if (blank)
        f.columnCaptions = TradeColumnCaptions();
    f.columns = JobLineValues(Field(QStringLiteral("SPR_NO")));
    f.rows = job.lines;

    f.appointment = AppointmentLine(job.header);
    // Discount and net rows carry amounts only when the figures have a discount, and the VAT row
    // carries its rate and amount only under the VAT system. The total and grand total rows always
    // print their amounts, while every caption still follows `blank`.
    f.totals = {{QStringLiteral("total"), when(blank, QStringLiteral("รวมเงิน ")), {}, {}, Amount(figures.sum)},
                {QStringLiteral("discount"), when(blank && discount, QStringLiteral("ส่วนลด")), {}, {},
                 when(discount, Amount(figures.discount))},
                {QStringLiteral("net"), when(blank && discount, QStringLiteral("ราคาหลังหักส่วนลด")), {}, {},
                 when(discount, Amount(figures.net()))},
                {QStringLiteral("vat"), when(blank && vat, QStringLiteral("ภาษี")), when(vat, RateText(figures.vatRate)),
                 when(blank && vat, QStringLiteral("%")), when(vat, Amount(figures.vat))},
                {QStringLiteral("grand.total"), when(blank, QStringLiteral("รวมเงินทั้งสิ้น")), {}, {},
                 Amount(figures.total)}};
    f.words = AmountInWords(figures.total);
    f.paymentLines = {QStringLiteral("ชำระเงินโดย"), QStringLiteral("(  ) เงินสด"),
                      QStringLiteral("(  ) บัตรเครดิต  ..."),
                      QStringLiteral("(  ) เช็คธนาคาร ..."),
                      QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )")};
    f.paymentSatang = money::Rounded(figures.total, 2);
    // The amount stored in paymentSatang is the one handed to the QR payload, so the printed
    // payment figure and the QR amount agree.
    f.paymentQr = PaymentQrPayload(job.shop, QrDocument::ReturnSlip, f.paymentSatang);
    // The first three signatures print their captions on both forms and take `blank` as their
    // flag. The fourth keeps its flag true while its caption prints only on blank paper.
    f.signatures = {TradeSignature{QStringLiteral("ผู้รับของ"), blank},
                    TradeSignature{QStringLiteral("ผู้ส่งของ"), blank},
                    TradeSignature{QStringLiteral("ผู้มีอำนาจ"), blank},
                    TradeSignature{when(blank, QStringLiteral("ผู้รับเงิน")), true}};
    return TradeForm(f);
}

} // namespace documents
