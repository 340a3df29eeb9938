#pragma once
#include "data/Database.h"

#include <QString>

// Deleting a job, and the rows of its job sheet (the work to be done).
namespace jobsheet {

inline const QString HasLines = QStringLiteral("มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน...");
inline const QString DeleteFailed =
    QStringLiteral("ไม่สามารถบันทึกข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ ");
inline const QString EnterWorkFirst = QStringLiteral("ใส่งานที่จะต้องดำเนินการก่อนก่อน...");

// True when the job has lines.
bool HasJobLines(const db::Connection& connection, const QString& jobNo);

// Deletes the job with its job-sheet rows in one transaction, after checking
// again inside it that no line was added meanwhile. Returns an empty text on
// success, else the message to show.
QString DeleteJob(const db::Connection& connection, const QString& jobNo);

// Adds (jobAuto 0) or changes a job-sheet row; the work code is looked up
// from the standard job names (empty when the text is typed freely).
// Returns an empty text on success, else the message to show.
QString SaveWork(const db::Connection& connection, const QString& jobNo, int jobAuto, const QString& workName);

// Deletes one job-sheet row; empty text on success, else the message.
QString DeleteWork(const db::Connection& connection, int jobAuto);

} // namespace jobsheet
