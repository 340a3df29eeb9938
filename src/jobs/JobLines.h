#pragma once
#include "jobs/JobTables.h"
#include "jobs/JobTotals.h"
#include "data/Database.h"

#include <QString>

// Saving and deleting the lines of a job or quotation (the lines table of a
// JobTables). A line and the document's stored totals are written in one
// transaction, so no workstation ever sees a line without the matching
// header totals; where the tables check stock, the check is made inside
// that transaction, so two workstations cannot both take the last unit.
namespace joblines {

inline const QString NotEnoughStock = QStringLiteral("จำนวนไม่พอ...");
inline const QString NoCode = QStringLiteral("ใส่รหัสสินค้าก่อน...");
inline const QString BadNumber = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");

struct Line {
    int autoId = 0;          // 0 for a new line
    QString code;            // SPR_NO
    QString name;            // DESCRIP
    QString unit;            // U_NAME
    double qty = 0;
    double price = 0;
    double discountPercent = 0;
    double taxRate = 0;
    QString cutStock;        // the part's CUT_STOCK: "1" counts in stock
};

// How the job screen figures its totals.
struct TotalsRule {
    bool vatSystem = false;
    QString typeVat;  // "0" VAT on top, "1" VAT included
};

// Numbers a line must hold: quantity above 0, price 0 or more, discount 0 to
// 100. False (the caller shows BadNumber) otherwise.
bool AreValidLineNumbers(double qty, double price, double discountPercent);

// The document's lines, in line order, as figures for the totals.
QList<JobLineFigures> LineFigures(const db::Connection& connection, const jobs::JobTables& tables,
                                  const QString& jobNo);

// Totals of a document from its stored lines and its stored whole-job discount.
JobTotalsResult StoredJobTotals(const db::Connection& connection, const jobs::JobTables& tables, const QString& jobNo,
                                const TotalsRule& rule);

struct Result {
    bool saved = false;
    QString message;  // the message to show when not saved
    JobTotalsResult totals;
    int autoId = 0;   // the saved line
    // The connection broke at the commit: stored or not, the screen reads
    // the lines again and shows what is stored.
    bool outcomeUnknown = false;
};

// A line not saved: `message` shown; a failure whose commit may have
// landed says so (outcomeUnknown).
Result Failed(const QString& message);
Result Failed(const db::Error& e);

// Inserts a line (autoId 0; `insert` returns the new AUTO) or updates line
// `autoId` (`update` names it as :pauto) with `values`; the line's AUTO.
int InsertOrUpdate(const db::Connection& connection, int autoId, const QString& insert, const QString& update,
                   const QVariantMap& values);

// Adds (autoId 0) or changes a line of `jobNo` and rewrites the header
// columns the tables' rules name. `lastDiscountPercent` is the SDISC the
// screen last wrote. A lock is reported with the lock message, any other
// failure with the general save message.
Result SaveLine(const db::Connection& connection, const jobs::JobTables& tables, const QString& jobNo,
                const Line& line, const TotalsRule& rule, double lastDiscountPercent);

// Deletes a line and rewrites the document's stored totals in the same
// transaction (billing, reports and slips read them).
Result DeleteLine(const db::Connection& connection, const jobs::JobTables& tables, const QString& jobNo, int autoId,
                  const TotalsRule& rule, double lastDiscountPercent);

} // namespace joblines
