#pragma once
#include "purchases/PurchaseKind.h"
#include "jobs/JobNumbering.h"
#include "jobs/JobTotals.h"
#include "data/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

// Saving and deleting the header of a purchase (a row of order0). A new
// header gets its number in the same write transaction that inserts it; an
// existing one is saved with its row held and its totals figured from its
// lines inside that transaction, so a line saved on another workstation at
// the same moment is never left out of the stored totals.
namespace purchases {

inline const QString DateWrong = QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ...");
inline const QString TermsMissing = QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...");
inline const QString StaffMissing = QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ...");
inline const QString TermsNotListed = QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้");
inline const QString SupplierMissing = QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ");
inline const QString SupplierNotFound = QStringLiteral("ไม่พบ รหัสลูกค้านี้..");
inline const QString NotSaved = QStringLiteral("ไม่บันทึกข้อมูล...");
inline const QString AnswerNotValid = QStringLiteral("ข้อมูลไม่ถูกต้อง...");
inline const QString HasLines = QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");
inline const QString DeleteQuestion = QStringLiteral(
    "การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ");
inline const QString DeleteConfirm = QStringLiteral("ยืนยันการลบใบสำคัญ .. ");
inline const QString Cash = QStringLiteral("สด");

// What the header boxes hold (the supplier's columns as copied from supply).
struct Header {
    QString date;      // INV_DATE, dd/mm/yyyy Buddhist era
    QString terms;     // CUST_CRE
    QString saleName;  // SALE_NAME; SALE_NO is looked up by it
    QString refOrder;  // REF_ORDER
    double discount = 0; // the header discount box (baht; kind 3)
    QString custNo, custName, custCard, custBirth;
};

// The checks made before anything is written, in the screen's order (the
// screen checks the terms against its list between the staff and the
// supplier): empty when the header may be saved, else the message.
QString CheckHeader(const Header& header);

// "0", the due year's last two digits, the due month, the kind digit (5th
// character of the number) and the supplier code.
QString PurchaseBillingKey(const QString& dueDate, const QString& invNo, const QString& custNo);

// The messages for a refused first-number answer: one that is not a whole
// number also says it cannot be set and that the data is wrong.
QStringList RefusedFirstNumber(const QString& answer);

struct Outcome {
    bool saved = false;
    QString invNo;
    QString dueDate;
    JobTotalsResult totals;
    QStringList messages; // to show, in order, when not saved
    bool outcomeUnknown = false; // the connection broke at the commit
};

// Adds a document (`invNo` empty: numbered under the kind's head, the first
// number asked through `askFirstNumber`) or saves the header of `invNo`.
Outcome SaveHeader(const db::Connection& connection, const PurchaseKind& kind, const QString& invNo,
                   const Header& header, const numbering::FirstNumberQuestion& askFirstNumber = {});

// The supply row of a supplier chosen by code (exactly), or by name: the
// first by code whose name is the text as typed, "%" and "_" matching only
// themselves. Empty when there is none. Throws db::Error.
enum class SupplierBy { Code, Name };
QSqlRecord FindSupplier(const db::Connection& connection, const QString& text, SupplierBy by);

struct Deleted {
    bool deleted = false;
    QString message; // HasLines, or the cause of a failure
};

// Deletes the header of `invNo` while it has no lines (checked inside the
// delete's transaction, so a line added meanwhile keeps its header).
Deleted DeleteHeader(const db::Connection& connection, const QString& invNo);

} // namespace purchases
