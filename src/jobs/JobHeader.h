#pragma once
#include "jobs/JobNumbering.h"
#include "jobs/JobSettings.h"
#include "jobs/JobTables.h"
#include "jobs/JobTotals.h"
#include "data/Database.h"

#include <QString>

// Saving the header of a job or quotation (the header table of a
// JobTables): a new one with its number, or the columns the screen owns on
// an existing one.
namespace jobheader {

inline const QString DateWrong = QStringLiteral("ข้อมูลวันที่ผิด...");
inline const QString ReturnDateNeeded = QStringLiteral("ข้อมูลวันที่ ผิด แก้ไขด้วย");
inline const QString TimeWrong =
    QStringLiteral("เวลานัดไม่ถูกต้อง... ช่อง \"เวลา\" ต้องเป็น ชั่วโมง:นาที ตั้งแต่ 00:00 ถึง 23:59");

// An appointment time: blank ("  :  ") or hh:mm from 00:00 to 23:59.
bool IsAppointmentTime(const QString& time);

// What the boxes of the job screen hold.
struct Header {
    QString servDate, evalDate, finiDate, recvDate, dueDate, nextDate, nextTime, nextServ;
    QString makerName;
    QString custCre;
    QString custNo, custName;
    QString custAdd1, custAdd2, custAdd4, custTel, custMobile; // for a walk-in customer's row
    QString serNo1, type, brand, model, serNo2, status, damage, rem;
    QString rem2; // inspection notes (kept where the tables keep them)
    int process = 0;
    double discount = 0; // whole-job discount (flat-rate)
};

struct SaveContext {
    TaxSystem tax;           // as fixed when the screen opened
    QString typeVat;         // as read when the screen opened
    QString ofNo;            // shopsys.OF_NO
    double lastDiscountPercent = 0; // SDISC: the last line discount entered on the screen
};

struct Outcome {
    bool saved = false;
    QString jobNo;       // the job saved
    QString custNo;      // the customer code used (a walk-in gets a new one)
    QString dueDate;     // as stored
    JobTotalsResult totals;
    QStringList messages; // what to tell the user, in order (when not saved)
    // The server connection broke at the commit: the job may or may not be
    // stored, and the screen shows what is.
    bool outcomeUnknown = false;
};

// Checks the boxes before anything is written; an empty text when they may
// be saved, else the message to show.
QString CheckHeader(const Header& header);

// The next customer code: the highest 5-digit code of `customer` plus 1;
// empty when 99999 is taken.
QString NextCustomerCode(const db::Connection& connection);

// Adds a document (`jobNo` empty; numbered under the context's head, whose
// first number is asked through `askFirstNumber`) or saves the header of
// `jobNo`. On failure nothing is written and the outcome holds the messages
// to show.
Outcome SaveHeader(const db::Connection& connection, const jobs::JobTables& tables, const QString& jobNo,
                   const Header& header, const SaveContext& context,
                   const numbering::FirstNumberQuestion& askFirstNumber = {});

} // namespace jobheader
