#pragma once
#include "data/Database.h"

#include <QString>

// The two kinds of purchase the purchase screen records, fixed from the
// shop's tax system (shopsys.HAVE_VAT) when it opens: kind 3 under flat-rate
// tax (numbered under PREFIX3, with a header discount in baht) and kind 4
// under VAT (PREFIX4, tax on each line). The kind is the fifth character of
// the document number and is stored as INV_TYPE.
namespace purchases {

inline const QString FlatRateTitle = QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ");
inline const QString VatTitle = QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม");

struct PurchaseKind {
    QChar digit = QLatin1Char('3'); // '3' flat-rate, '4' VAT
    QString prefix;                 // PREFIX3 or PREFIX4, trimmed
    QString typeVat;                // shopsys.TYPE_VAT: "0" VAT on top, "1" included

    bool vat() const { return digit == QLatin1Char('4'); }
    QString head() const { return prefix + digit; }
    QString title() const { return vat() ? VatTitle : FlatRateTitle; }
    double taxRate() const { return vat() ? 7.0 : 0.0; } // the header's TAX_RATE
};

// HAVE_VAT "1" gives kind 4; any other value kind 3.
PurchaseKind KindOf(const QString& haveVat, const QString& prefix3, const QString& prefix4, const QString& typeVat);

// Reads the shop settings row and chooses the kind. Throws db::Error.
PurchaseKind LoadKind(const db::Connection& connection);

// The kind of a stored document: its INV_TYPE, else the fifth character of
// its number; the VAT form is the shop's.
PurchaseKind KindOfDocument(const QString& invType, const QString& invNo, const QString& typeVat);

} // namespace purchases
