#pragma once
#include <QDate>
#include <QString>
#include "common/Outcome.h"

// Dates are held as Buddhist-era text "dd/mm/yyyy" (Gregorian year + 543);
// a blank date is "  /  /    ". A null QDate stands for "no date".

inline const QString BlankDateText = QStringLiteral("  /  /    ");
inline const QString BlankTimeText = QStringLiteral("  :  ");

// "dd/mm/yyyy" in the Buddhist era, or "  /  /    " for a null date.
QString ThaiDateText(const QDate& date);

inline const QString DateIncompleteMessage = QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ");
inline const QString DateWrongMessage = QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");

// Reads a date text: the date, or a null date and the message to show when
// the text is incomplete or not a date.
Outcome<QDate> ThaiTextToDate(const QString& text);

// The last year a date may be typed with: the furthest due date (6 months)
// and warranty end (3 years) after it still have a four-digit year.
inline constexpr int LastEnteredYear = 9996;

// True when the text is a complete, real date, exactly "dd/mm/yyyy" with
// digits and a year up to LastEnteredYear (day 1 to the month's length,
// month 1 to 12; February has 29 days when the Gregorian year divides by 4).
// Anything else, including non-digits, is false.
bool IsThaiDate(const QString& text);

// Payment due date of a credit job or document from its start date and
// payment term ("สด", "3 ว." ... "120 ว.", "0 ด." ... "6 ด."). Returns an
// empty text when the start is not a date: the caller keeps its own value.
QString DueDateText(const QString& start, const QString& term);

// Warranty end date from the start date and a warranty term ("3 ว." ...
// "180 ว.", "1 ด." ... "6 ด.", "1 ป." ... "3 ป."); other terms give the start.
QString WarrantyEndText(const QString& start, const QString& term);

// First and last day of a month of a Buddhist year, as date texts.
QString MonthFirstDayText(int month, int buddhistYear);
QString MonthLastDayText(int month, int buddhistYear);

// Days in a month of a Buddhist year, with the program's leap rule
// (Gregorian year divisible by 4, no century rule).
int ThaiMonthLength(int month, int buddhistYear);

// The SQL expression that turns a date text column into "yyyymmdd" for range
// comparisons. The same text is used for the index and for the queries, so
// the planner uses the index.
QString YmdSql(const QString& column);

// "yyyymmdd" of a date text, the value compared with YmdSql().
QString YmdOf(const QString& dateText);

// The least "yyyymmdd" of any date whose text begins with `typed` (for a
// search typed into a list in date order): the date itself once the year is
// whole, the year typed so far before that, and an empty text while no year
// digit has been typed.
QString YmdSeekFrom(const QString& typed);
