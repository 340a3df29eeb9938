#pragma once
#include "documents/DocumentRegistry.h"
#include "print/Document.h"
#include "print/Report.h"

#include <QList>
#include <optional>

// The goods intake document ("ใบนำเข้าสินค้า", layout TPrnIN8) of a purchase,
// on the trade-document form. Its totals are figured again from the stored
// lines with the document's kind and the shop's VAT form.
namespace documents {

struct PurchaseRecord {
    print::Row header;        // order0
    QList<print::Row> lines;  // order1, in line order
    print::Row supplier;      // supply of the header's CUST_NO (empty when none)
    print::Row shop;          // shopsys
};

QString NoSuchPurchase(const QString& invNo);

// Reads the purchase `invNo` with its rows; nothing, with the message in
// `problem`, when there is no such document or it cannot be read.
std::optional<PurchaseRecord> LoadPurchase(const db::Connection& connection, const QString& invNo, QString& problem);

print::Document GoodsIntake(const PurchaseRecord& purchase);

// "goods-intake": key --number, the document number.
Definition GoodsIntakeDefinition();

} // namespace documents
