#pragma once
#include "jobs/JobTables.h"
#include "data/Database.h"

#include <QString>

// Deleting a job (or quotation), and the rows of a job's job sheet (table
// job: the work to be done).
namespace jobsheet {

inline const QString HasLines = QStringLiteral("มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน...");
// A job that another workstation holds cannot be deleted now.
inline const QString DeleteFailed =
    QStringLiteral("ไม่สามารถบันทึกข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ ");
inline const QString EnterWorkFirst = QStringLiteral("ใส่งานที่จะต้องดำเนินการก่อนก่อน...");

// True when the document has lines.
bool HasJobLines(const db::Connection& connection, const jobs::JobTables& tables, const QString& jobNo);

// Deletes the document (with its job-sheet rows, where the tables have a job
// sheet) in one transaction, after checking again inside it that no line
// was added meanwhile. Returns an empty text on success, else the message to
// show: DeleteFailed for a lock, the general save message for any other
// failure (such as a job another workstation already deleted).
QString DeleteJob(const db::Connection& connection, const jobs::JobTables& tables, const QString& jobNo);

// Adds (jobAuto 0) or changes a job-sheet row; the work code is looked up
// from the standard job names (empty when the text is typed freely).
// Returns an empty text on success, else the message to show (the lock
// message only for a lock).
QString SaveWork(const db::Connection& connection, const QString& jobNo, int jobAuto, const QString& workName);

// Deletes one job-sheet row; empty text on success, else the message (the
// lock message only for a lock).
QString DeleteWork(const db::Connection& connection, int jobAuto);

} // namespace jobsheet
