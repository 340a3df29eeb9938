#pragma once
#include "print/Report.h"

#include <QList>
#include <QString>
#include <array>

// ===========================================================================
// The trade-document form: Letter, a page header with the shop, a framed
// party box and framed column captions; one detail band per line; a page
// footer with the totals on the right, the amount in words and the remarks
// on the left and four signature boxes at the bottom. The form is laid out
// once here; each document that prints on it (a job's return document, the
// goods intake of a purchase) is a declaration of what goes where, with
// every caption it leaves out given as an empty text.
// ===========================================================================

namespace documents {

// A caption and its value in the party box.
struct TradeField {
    QString role;      // the value's role; the caption's is role + ".caption"
    QString caption;   // empty: not printed
    QString value;
    double pointSize = 14; // of the value; an address line takes 12
};

// One row of the totals block: caption, an aside printed left of the amount
// (the VAT rate, a discount percent), "%" after the aside, the amount. An
// empty text is not printed.
struct TradeTotal {
    QString role;
    QString caption;
    QString aside;
    QString percent;
    QString amount;
};

struct TradeSignature {
    QString caption;   // empty: neither caption nor box
    bool box = true;
};

struct TradeFormDeclaration {
    QString documentTitle;
    print::Margins margins;
    bool frames = true;            // the frames, rules and boxes

    // Heading.
    QString logo;                  // picture file, empty for none
    double nameLeft = 2.6;         // millimetres; the logo stands left of it
    QString title, subtitle;
    QString barcode;               // Code 39 data at the top right, empty for none
    QString shopName, shopAddress, shopContact, taxIdLine;

    // The party box: up to five rows on the left, five on the right.
    QList<TradeField> party, terms;

    // The columns: item code, description, quantity, unit, unit price,
    // discount, amount. Captions empty on a pre-printed form.
    std::array<QString, 7> columnCaptions;
    std::array<print::Value, 7> columns;
    // Fields printed under the description, one line each; a line's band
    // grows to the last one that holds a value.
    QStringList extraLineFields;
    QList<print::Row> rows;

    // Footer.
    QString appointment;           // the line above the frame
    QList<TradeTotal> totals;      // top to bottom; the last is the grand total
    QString words;                 // the amount in words
    QString remark;
    QStringList paymentLines;
    std::array<TradeSignature, 4> signatures;
    // The PromptPay payment QR and the amount it asks (PaymentQr.h), in the
    // frame beside the payment lines; none for an empty payload.
    QString paymentQr;
    qint64 paymentSatang = 0;
};

// The captions of the columns on blank paper.
std::array<QString, 7> TradeColumnCaptions();

print::Document TradeForm(const TradeFormDeclaration& form);

} // namespace documents
