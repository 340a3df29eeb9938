#pragma once
#include <QDate>
#include <QDateTime>

// "Today" and "now" for the whole program come from here so that tests can
// fix the date.
QDate Today();
QDateTime Now();

// Fixes the clock at `moment` (tests); an invalid value returns to the system clock.
void SetClock(const QDateTime& moment);
