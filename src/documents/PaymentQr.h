#pragma once
#include "print/Report.h"

#include <QString>

// The payment QR of the shop's PromptPay target and the amount due, printed
// on the documents the shop chooses (shopsys PROMPTPAY_SLIP, _BILL,
// _RECEIPT) so that the customer pays the exact sum from a bank app.
namespace documents {

enum class QrDocument { ReturnSlip, BillingNote, Receipt };

// The payload to print on `document` for `satang` due; empty, and no QR,
// when the shop has no target, the document is not chosen, nothing is due
// (0 or less) or the amount is beyond what the code carries. A stored
// target that is none (written past the shop screen) prints no QR either,
// and is logged.
QString PaymentQrPayload(const print::Row& shop, QrDocument document, qint64 satang);

// Where a layout puts the QR: the code's square (its quiet zone inside),
// and the top-left corner, width and alignment of the two lines
// "สแกนจ่ายด้วย PromptPay" and the amount in baht; millimetres in the band.
struct QrPlace {
    QRectF code;
    QPointF text;
    double textWidth;
    print::Align align = print::Align::Left;
};

// The QR code with its two lines; nothing for an empty payload.
void PaymentQr(print::Band& band, const QString& payload, qint64 satang, const QrPlace& place);

} // namespace documents
