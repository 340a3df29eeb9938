#pragma once
#include "data/Database.h"

#include <QString>
#include <exception>

// How a screen tells the user about a failure: the lock message when another
// workstation holds the data, otherwise what could not be done with its cause
// on a line of its own. The engine's own detail goes to the log.
namespace failures {

// Texts of what could not be done, shared by the screens.
inline const QString ReadFailed = QStringLiteral("ไม่สามารถอ่านข้อมูลได้ตอนนี้ กรุณาลองใหม่อีกครั้ง...");

// The cause of `error` in Thai words, from the kind the connection layer
// gave it; for a failure of no known kind, the engine's own words.
QString Cause(const db::Error& error);

// The message for the user: db::LockMessage for a lock; otherwise `what`
// and, below it, "สาเหตุ: " and the cause.
QString Message(const QString& what, const db::Error& error);

// Writes `what` and the error's detail to the log and returns the message,
// for callers that show it later (after their transaction has ended) or
// hand it on to the screen that shows it.
QString Logged(const QString& what, const db::Error& error);
// The same for a failure outside the database (the password library).
QString Logged(const QString& what, const std::exception& error);

// Logs the failure and shows the message.
void Show(const QString& what, const db::Error& error);
void Show(const QString& what, const std::exception& error);

} // namespace failures
