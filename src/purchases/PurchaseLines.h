#pragma once
#include "purchases/PurchaseKind.h"
#include "jobs/JobLines.h"
#include "jobs/JobTotals.h"
#include "data/Database.h"

#include <QString>

// Saving and deleting the lines of a purchase (order1, posted 4: each adds
// its quantity to its part's stock on hand). A line and its document's
// stored totals are written in one transaction; the stock check is made in
// that transaction with the part's row held, as on jobs.
namespace purchases {

using joblines::NotEnoughStock;
inline const QString NoItem = QStringLiteral("ไม่มีรายการสินค้า...");
using joblines::BadNumber;
inline const QString NothingToEdit = QStringLiteral("ไม่มีรายการให้แก้ไข...");
inline const QString NothingToDelete = QStringLiteral("ไม่มีรายการให้ลบ...");

struct Line {
    int autoId = 0; // 0 for a new line
    // From the chosen part.
    QString proNo, proName, proBrand, proModel, proBtu, unit;
    QString cutStock; // "0": not kept in stock, never checked
    double taxRate = 0;
    // From the boxes.
    QString attrib, attrib2, warnDate;
    double qty = 0, unitPrice = 0, discountPercent = 0;
};

// The stock rule of a purchase line: the part's on hand after the change,
// `onHand` − (`before` − `qty`), may not go below 0. `before` is the line's
// stored quantity of the same part (0 for a new line or a changed part).
bool StockAllows(double onHand, double before, double qty);

// As a job line's: saved, the message when not, totals, the line's AUTO,
// and whether the connection broke at the commit.
using Result = joblines::Result;

// Adds (autoId 0) or changes a line of `invNo`. The header discount of the
// totals is the document's stored DISCOUNT.
Result SaveLine(const db::Connection& connection, const PurchaseKind& kind, const QString& invNo, const Line& line);

// Deletes a line (no stock check) and rewrites the document's totals.
Result DeleteLine(const db::Connection& connection, const PurchaseKind& kind, const QString& invNo, int autoId);

} // namespace purchases
