#pragma once
#include <QString>

// The captions of the intake receipts that follow the kind of goods the
// shop repairs (sevrsys.CATAGORY): "0" cars and motorcycles, "1" air
// conditioning and refrigeration, "2" others. Any other value keeps the
// layout's own design captions.
namespace documents {

struct ReceiptCaptions {
    QString itemNumber;  // the item's number ("หมายเลข")
    QString extraDetail; // size/CC (layout 1 only)
    QString staff;       // receiving staff, under the second signature line
    QString condition;   // condition and accessories
    QString signer;      // under the first signature line
    QString heading;     // heading of the item block
    QString appointment; // the date agreed for collection
    QString stubNote;    // the note on the tear-off stub
};

// `design`: the layout's captions, kept for a category other than 0-2.
ReceiptCaptions ReceiptCaptionsFor(const QString& category, const ReceiptCaptions& design);

} // namespace documents
