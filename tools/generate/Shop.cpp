/*
 * Turns a day count from 1 January 2007 into the Buddhist-era dd/mm/yyyy text and the month index
 * the generator dates by, and hands due dates and warranty ends to the shared date routines.
 */
#include "Shop.h"
#include "common/ThaiDate.h"

std::string Pad(long long value, int width)
{
    std::string s = std::to_string(value);
    // Numbers already as wide as width come back unchanged: Pad(7, 2) gives "07", Pad(123, 2)
    // gives "123".
    return s.size() >= size_t(width) ? s : std::string(size_t(width) - s.size(), '0') + s;
}

namespace {
struct Ymd {
    int year, month, day; // Gregorian year, month 0-11, day 0-based
};
Ymd split(int day)
{
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 2007;
    for (;;) {
        // Every fourth year counts as leap, which matches the Gregorian calendar from 1901 to
        // 2099.
        const int length = year % 4 == 0 ? 366 : 365;
        if (day < length)
            break;
        day -= length;
        ++year;
    }
    int month = 0;
    for (;; ++month) {
        const int length = monthDays[month] + (month == 1 && year % 4 == 0 ? 1 : 0);
        if (day < length)
            break;
        day -= length;
    }
    return {year, month, day};
}
} // namespace

std::string DateText(int day)
{
    const Ymd d = split(day);
    // Day 59 passes 31 January days and 28 February days of 2007 to day 0 of March, giving
    // "01/03/2550".
    return Pad(d.day + 1, 2) + "/" + Pad(d.month + 1, 2) + "/" + std::to_string(d.year + 543);
}

int MonthOf(int day)
{
    const Ymd d = split(day);
    return (d.year - 2007) * 12 + d.month;
}

std::string DueDate(const std::string& date, const std::string& terms)
{
    return DueDateText(QString::fromStdString(date), QString::fromStdString(terms)).toStdString();
}

std::string WarrantyEnd(const std::string& date, const std::string& term)
{
    return WarrantyEndText(QString::fromStdString(date), QString::fromStdString(term)).toStdString();
}
