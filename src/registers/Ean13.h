#pragma once
#include <QString>

// The EAN-13 check digit of the first 12 digits of a code: weights 1 and 3
// from the left, 10 minus the sum modulo 10, 0 when that is 10. -1 when the
// text is not exactly 12 digits.
int Ean13CheckDigit(const QString& twelveDigits);

// A part code in EAN-13 form: 12 characters get the check digit appended;
// 13 or more have their 13th character replaced by the check digit of the
// first 12. Shorter codes, and codes whose first 12 characters are not all
// digits, are returned unchanged.
QString WithEan13CheckDigit(const QString& code);
