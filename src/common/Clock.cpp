#include "common/Clock.h"

namespace {
QDateTime fixedMoment;
}

// An invalid fixed moment, the default, falls back to the system clock.
QDateTime Now() { return fixedMoment.isValid() ? fixedMoment : QDateTime::currentDateTime(); }

QDate Today() { return Now().date(); }

void SetClock(const QDateTime& moment) { fixedMoment = moment; }
