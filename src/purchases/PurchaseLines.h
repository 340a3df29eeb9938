#pragma once
#include "purchases/PurchaseKind.h"
#include "jobs/JobTotals.h"
#include "data/Database.h"

#include <QString>

// Saving and deleting the lines of a purchase (order1, posted 4: each adds
// its quantity to its part's stock on hand). A line and its document's
// stored totals are written in one transaction; the stock check is made in
// that transaction with the part's row held, as on jobs.
namespace purchases {

inline const QString NotEnoughStock = QStringLiteral("จำนวนไม่พอ...");
inline const QString NoItem = QStringLiteral("ไม่มีรายการสินค้า...");
inline const QString BadNumber = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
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

struct Result {
    bool saved = false;
    QString message;
    JobTotalsResult totals;
    int autoId = 0;
    bool outcomeUnknown = false; // the connection broke at the commit
};

// Adds (autoId 0) or changes a line of `invNo`. The header discount of the
// totals is the document's stored DISCOUNT.
Result SaveLine(const db::Connection& connection, const PurchaseKind& kind, const QString& invNo, const Line& line);

// Deletes a line (no stock check) and rewrites the document's totals.
Result DeleteLine(const db::Connection& connection, const PurchaseKind& kind, const QString& invNo, int autoId);

} // namespace purchases
