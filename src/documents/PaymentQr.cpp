/*
 * Builds the PromptPay payment QR block that the return slips and other documents print.
 * PaymentQrPayload checks the shop row's per-document switch and its stored PromptPay target, and
 * returns the text to encode, or an empty string when no QR should print. PaymentQr then draws the
 * code, a caption and the amount into a band at the place the layout gives. Callers pass the same
 * satang amount to both calls, so the printed amount matches the encoded one.
 */
#include "documents/PaymentQr.h"
#include "common/Log.h"
#include "common/PromptPay.h"
#include "documents/JobRecord.h"
#include "documents/Sheet.h"
#include "common/Money.h"
#include "print/TextMetrics.h"

namespace documents {

QString PaymentQrPayload(const print::Row& shop, QrDocument document, qint64 satang)
{
    // Indexed by int(document), so the order must follow QrDocument: ReturnSlip, BillingNote,
    // Receipt.
    static const char* flags[] = {"PROMPTPAY_SLIP", "PROMPTPAY_BILL", "PROMPTPAY_RECEIPT"};
    // Only the exact value "1", after trimming, turns the QR on; an empty or any other value
    // leaves it off.
    if (satang <= 0 || JobRecord::text(shop, flags[int(document)]).trimmed() != QLatin1String("1"))
        return {};
    const Outcome<std::optional<promptpay::Target>> target =
        promptpay::ReadTarget(JobRecord::text(shop, "PROMPTPAY_ID"));
    if (!target.ok()) {
        qCWarning(lcBenchkeep) << "no payment QR printed, the stored PromptPay target is none:" << target.message;
        return {};
    }
    // A readable but empty target means the shop stored none, which prints no QR and logs nothing.
    return target.value ? promptpay::Payload(*target.value, satang) : QString();
}

void PaymentQr(print::Band& band, const QString& payload, qint64 satang, const QrPlace& place)
{
    if (payload.isEmpty())
        return;
    band.qrCode(QStringLiteral("promptpay.qr"), place.code, print::Fixed(payload));
    const QString captionText = QStringLiteral("สแกนจ่ายด้วย PromptPay");
    print::TextStyle caption = Font(12, true, place.align);
    double captionHeight = LineHeight(12);
    // Where the line is narrower than the caption, it takes two lines
    // rather than a smaller size.
    if (print::TextWidthMm(captionText, caption) > place.textWidth) {
        captionHeight = print::MemoHeightMm(captionText, place.textWidth, caption);
        band.memo(QStringLiteral("promptpay.caption"), {place.text.x(), place.text.y(), place.textWidth, captionHeight},
                  print::Fixed(captionText), caption);
    } else {
        // Shrinking is used only in the one-line case; the two-line memo keeps the full 12 pt.
        caption.shrinkToFit = true;
        band.text(QStringLiteral("promptpay.caption"), {place.text.x(), place.text.y(), place.textWidth, captionHeight},
                  print::Fixed(captionText), caption);
    }
    print::TextStyle amount = Font(14, true, place.align);
    amount.shrinkToFit = true;
    // The amount sits 0.3 mm below the caption's actual height. Satang are scaled to the money
    // units before formatting, so 12,345 satang prints as 123.45 baht.
    band.text(QStringLiteral("promptpay.amount"),
              {place.text.x(), place.text.y() + captionHeight + 0.3, place.textWidth, LineHeight(14)},
              print::Fixed(money::FormatUnits(satang * (money::UnitsPerBaht / 100), money::MoneyMask)
                           + QStringLiteral(" บาท")),
              amount);
}

} // namespace documents
