#pragma once
#include <QtGlobal>

// A stored amount of baht in whole satang, rounded once, half away from
// zero, from the stored double itself (never through a rounded 4-decimal
// form, which would carry 1.00495 up to 1.01). A value that is not a finite
// number, or beyond a trillion baht, gives 0.
qint64 ToSatang(double baht);
