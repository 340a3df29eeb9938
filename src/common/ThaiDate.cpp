/*
 * Converts dates written "dd/mm/yyyy" in the Buddhist era to and from QDate and computes due and
 * warranty end dates from term texts. splitDate reads the three digit groups, isRealDate and
 * IsThaiDate decide whether the parts form a real date, and dateText writes parts back with zero
 * padding. DueDateText and WarrantyEndText first check the start date, then look the term up among
 * day, month or year terms; day terms go through QDate, month and year terms through the parts.
 * Also gives text keys and an SQL expression that order these texts as yyyymmdd.
 */
#include "common/ThaiDate.h"

#include <QMap>
#include <optional>

namespace {
constexpr int BuddhistOffset = 543;

struct DateParts {
    int day;
    int month;
    int year; // Buddhist
};

// Only ASCII digits count; an empty group or a blank inside one gives nothing.
std::optional<int> digitsValue(const QString& t)
{
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toInt();
}

// Day, month and year of a date text "dd/mm/yyyy", or nothing when a
// position holds anything but a digit ("15/1 /2567" is not a date: it would
// fall out of every month range and into a wrong billing key).
std::optional<DateParts> splitDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() != 10 || t[2] != QLatin1Char('/') || t[5] != QLatin1Char('/'))
        return std::nullopt;
    const auto d = digitsValue(t.mid(0, 2));
    const auto m = digitsValue(t.mid(3, 2));
    const auto y = digitsValue(t.mid(6, 4));
    if (!d || !m || !y)
        return std::nullopt;
    return DateParts{*d, *m, *y};
}

bool isRealDate(const DateParts& p)
{
    // The year must be above 543, that is Gregorian year 1 or later, and no later than
    // LastEnteredYear.
    return p.month >= 1 && p.month <= 12 && p.day >= 1 && p.day <= ThaiMonthLength(p.month, p.year)
        && p.year > BuddhistOffset && p.year <= LastEnteredYear;
}

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString dateText(int day, int month, int buddhistYear)
{
    // The year is padded to four digits, so every text made here is ten characters long.
    return two(day) + QLatin1Char('/') + two(month) + QLatin1Char('/')
        + QStringLiteral("%1").arg(buddhistYear, 4, 10, QLatin1Char('0'));
}

QString plusDays(const QString& start, int days)
{
    // Callers check the start with IsThaiDate first; the result goes through QDate, so month ends
    // and leap days follow its calendar.
    return ThaiDateText(ThaiTextToDate(start).value.addDays(days));
}

// Month terms count whole months forward, wrapping past December.
void addMonths(DateParts& p, int months)
{
    // Only forward terms are used, so only the wrap past December is handled: month 11 plus 3
    // gives month 2 of the next year.
    p.month += months;
    while (p.month > 12) {
        p.month -= 12;
        p.year += 1;
    }
}
} // namespace

int ThaiMonthLength(int month, int buddhistYear)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // The leap test is on the Gregorian year: 2567 is 2024, so its February has 29 days.
    if (month == 2 && (buddhistYear - BuddhistOffset) % 4 == 0)
        return 29;
    return lengths[month - 1];
}

QString ThaiDateText(const QDate& date)
{
    // QDate(1899, 12, 30), like an invalid date, is written as BlankDateText.
    if (!date.isValid() || date == QDate(1899, 12, 30))
        return BlankDateText;
    return dateText(date.day(), date.month(), date.year() + BuddhistOffset);
}

Outcome<QDate> ThaiTextToDate(const QString& text)
{
    // A text of the wrong length gets the incomplete message; a ten-character text that does not
    // split or is no valid QDate gets the wrong-date message. Unlike IsThaiDate, LastEnteredYear
    // is not checked here.
    if (text.trimmed().size() != 10)
        return {QDate(), DateIncompleteMessage};
    const auto parts = splitDate(text);
    const QDate date = parts ? QDate(parts->year - BuddhistOffset, parts->month, parts->day) : QDate();
    if (!date.isValid())
        return {QDate(), DateWrongMessage};
    return {date, QString()};
}

bool IsThaiDate(const QString& text)
{
    const auto parts = splitDate(text);
    // Both the program's own ranges and QDate's validity must agree.
    return parts && isRealDate(*parts)
        && QDate(parts->year - BuddhistOffset, parts->month, parts->day).isValid();
}

QString DueDateText(const QString& start, const QString& term)
{
    const auto parts = splitDate(start);
    // An unreadable start gives an empty text rather than the start itself.
    if (!parts || !IsThaiDate(start))
        return {};
    static const QMap<QString, int> dayTerms = {
        {QStringLiteral("3 ว."), 3},   {QStringLiteral("7 ว."), 7},   {QStringLiteral("15 ว."), 15},
        {QStringLiteral("30 ว."), 30}, {QStringLiteral("45 ว."), 45}, {QStringLiteral("60 ว."), 60},
        {QStringLiteral("90 ว."), 90}, {QStringLiteral("120 ว."), 120}};
    static const QMap<QString, int> monthTerms = {
        {QStringLiteral("0 ด."), 0}, {QStringLiteral("1 ด."), 1}, {QStringLiteral("2 ด."), 2},
        {QStringLiteral("3 ด."), 3}, {QStringLiteral("4 ด."), 4}, {QStringLiteral("5 ด."), 5},
        {QStringLiteral("6 ด."), 6}};
    if (dayTerms.contains(term))
        return plusDays(start, dayTerms.value(term));
    if (monthTerms.contains(term)) {
        DateParts p = *parts;
        addMonths(p, monthTerms.value(term));
        // A month term ends on the last day of the month reached: 15/01/2567 with one month gives
        // 29/02/2567, and zero months gives the end of the start month. A term in neither map
        // returns the start unchanged.
        return dateText(ThaiMonthLength(p.month, p.year), p.month, p.year);
    }
    return start;
}

QString WarrantyEndText(const QString& start, const QString& term)
{
    const auto parts = splitDate(start);
    // An empty term or an unreadable start returns the start as it is.
    if (term.isEmpty() || !parts || !IsThaiDate(start))
        return start;
    static const QMap<QString, int> dayTerms = {
        {QStringLiteral("3 ว."), 3},   {QStringLiteral("7 ว."), 7},   {QStringLiteral("15 ว."), 15},
        {QStringLiteral("30 ว."), 30}, {QStringLiteral("45 ว."), 45}, {QStringLiteral("60 ว."), 60},
        {QStringLiteral("90 ว."), 90}, {QStringLiteral("120 ว."), 120}, {QStringLiteral("180 ว."), 180}};
    static const QMap<QString, int> monthTerms = {
        {QStringLiteral("1 ด."), 1}, {QStringLiteral("2 ด."), 2}, {QStringLiteral("3 ด."), 3},
        {QStringLiteral("4 ด."), 4}, {QStringLiteral("5 ด."), 5}, {QStringLiteral("6 ด."), 6}};
    static const QMap<QString, int> yearTerms = {
        {QStringLiteral("1 ป."), 1}, {QStringLiteral("2 ป."), 2}, {QStringLiteral("3 ป."), 3}};

    // Day terms count the start day itself.
    if (dayTerms.contains(term))
        return plusDays(start, dayTerms.value(term) - 1);

    if (monthTerms.contains(term)) {
        DateParts p = *parts;
        addMonths(p, monthTerms.value(term));
        const int length = ThaiMonthLength(p.month, p.year);
        // 01/01/2567 with one month gives 31/01/2567, the day before the same day of the next
        // month.
        if (parts->day == 1) {
            // The last day of the month before the new month.
            int month = p.month - 1;
            int year = p.year;
            if (month == 0) {
                month = 12;
                year -= 1;
            }
            return dateText(ThaiMonthLength(month, year), month, year);
        }
        // Days 2 to 27 end the day before in the month reached: 15/01/2567 with one month gives
        // 14/02/2567.
        if (parts->day <= 27)
            return dateText(parts->day - 1, p.month, p.year);
        // Day 28 ends on the last day of the month reached: 28/01/2567 with one month gives
        // 29/02/2567.
        if (parts->day == 28)
            return dateText(length, p.month, p.year);
        // Days 29 to 31 keep their day, cut to the month's length: 31/01/2567 with one month gives
        // 29/02/2567.
        return dateText(qMin(parts->day, length), p.month, p.year);
    }

    if (yearTerms.contains(term)) {
        const int year = parts->year + yearTerms.value(term);
        // 01/01/2567 with one year gives 31/12/2567, the day before the new year starts.
        if (parts->day == 1 && parts->month == 1)
            return dateText(31, 12, year - 1);
        int day = parts->day;
        // 29/02/2567 with one year gives 28/02/2568, as that February has 28 days.
        if (parts->month == 2 && day == 29 && ThaiMonthLength(2, year) == 28)
            day = 28;
        return dateText(day, parts->month, year);
    }
    return start;
}

QString MonthFirstDayText(int month, int buddhistYear) { return dateText(1, month, buddhistYear); }

QString MonthLastDayText(int month, int buddhistYear)
{
    return dateText(ThaiMonthLength(month, buddhistYear), month, buddhistYear);
}

QString YmdSql(const QString& column)
{
    // substr counts from 1, so the column's "dd/mm/yyyy" text becomes "yyyymmdd", which sorts and
    // compares as dates.
    return QStringLiteral("(substr(%1, 7, 4) || substr(%1, 4, 2) || substr(%1, 1, 2))").arg(column);
}

QString YmdSeekFrom(const QString& typed)
{
    // A typed text needs at least the day, the month and one year digit, with slashes at positions
    // 2 and 5.
    if (typed.size() < 7 || typed.at(2) != QLatin1Char('/') || typed.at(5) != QLatin1Char('/'))
        return {};
    const QString year = typed.mid(6, 4);
    for (const QChar c : year)
        if (!c.isDigit() || c.unicode() > '9')
            return {};
    // A full year gives yyyymmdd; a shorter one gives only the year digits typed, such as "25" for
    // "15/01/25".
    return year.size() == 4 ? year + typed.mid(3, 2) + typed.left(2) : year;
}

QString YmdOf(const QString& text)
{
    // The text is reordered by position only; its characters are not checked.
    if (text.size() != 10)
        return {};
    return text.mid(6, 4) + text.mid(3, 2) + text.mid(0, 2);
}
