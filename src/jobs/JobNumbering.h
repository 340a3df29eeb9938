#pragma once
#include "jobs/JobTables.h"
#include "data/Database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Running numbers of service jobs and quotations: the 5-character head (a
// 4-character prefix and the tax-system digit) followed by 6 digits, counted
// per head in each pair of tables.
namespace numbering {

inline const QString FirstNumberTitle = QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก");
inline const QString FirstNumberPrompt =
    QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 <ต้องเป็นตัวเลขเท่านั้น> ค่าโดยปริยาย 000001");
inline const QString CannotSetNumber = QStringLiteral("ไม่สามารถกำหนดใบสำคัญได้");
inline const QString NumberNotValid = QStringLiteral("ข้อมูลเลขใบสำคํญไม่ถูกต้อง...");
inline const QString NumberingFailed =
    QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
inline const QString PrefixNotValid =
    QStringLiteral("รหัสนำหน้าใบสำคัญต้องมี 4 ตัวอักษร กรุณาแก้ไขที่ ข้อมูลอ้างอิง > ระบบการทำงานซ่อม");
inline const QString NumbersExhausted =
    QStringLiteral("เลขที่ใบสำคัญของรหัสนำหน้านี้ใช้ครบ 999999 แล้ว กรุณาเปลี่ยนรหัสนำหน้าใบสำคัญ");

// The highest number of `head` among the documents of `tables`, or empty
// when the head has none yet.
QString LastNumber(const db::Connection& connection, const jobs::JobTables& tables, const QString& head);

// The number after `last` (same head, running number + 1), or empty when the
// running part is not a number or would pass 999999.
QString NumberAfter(const QString& last);

// True for an answer to the first-number question: exactly 6 ASCII digits
// ("+00001", "-00001" and Thai digits are refused). Without a screen's own
// refusal, an answer that is not a number is refused with CannotSetNumber
// and NumberNotValid, and a number of another form (another length, a sign)
// with NumberingFailed.
bool IsFirstNumberAnswer(const QString& answer);

// Asks the user for the first running number of `head`, which has no number
// yet (the screen shows FirstNumberTitle and FirstNumberPrompt, offering
// "000001"): the answer as typed, or nothing when the user cancelled.
using FirstNumberQuestion = std::function<std::optional<QString>(const QString& head)>;

// The messages for a first-number answer that was refused (`answer` as
// typed). Empty: the job screens' CannotSetNumber and NumberNotValid.
using AnswerRefusal = std::function<QStringList(const QString& answer)>;

struct Outcome {
    QString number;       // the number given, empty on failure or cancel
    QStringList messages; // what to tell the user, in order (empty: nothing)
};

// Finds the next number of `head` and inserts the new row with it in one
// write transaction, so two workstations never get the same number. The
// first number of a new head is asked through `askFirstNumber` (before the
// transaction: no lock is held while a box is open). A key conflict is
// retried; a lock that outlasts the busy timeout is reported with the lock
// message. `insertRow` writes the row for the number it is given and throws
// db::Error on failure.
Outcome InsertWithNewNumber(const db::Connection& connection, const jobs::JobTables& tables, const QString& head,
                            const FirstNumberQuestion& askFirstNumber,
                            const std::function<void(const QString& number)>& insertRow,
                            const AnswerRefusal& refusal = {});

} // namespace numbering
