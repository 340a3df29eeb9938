/*
 * Computes the EAN-13 check digit and applies it to a part code, keeping any characters after the
 * 13th.
 */
#include "registers/Ean13.h"

int Ean13CheckDigit(const QString& twelveDigits)
{
    if (twelveDigits.size() != 12)
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = twelveDigits.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        // The weights run 1, 3, 1, 3… from the left. For 400638133393 the sum is 89.
        sum += (c.unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    }
    // A sum of 89 gives (10 − 9) % 10 = 1. A sum of 90 gives 10 % 10 = 0.
    return (10 - sum % 10) % 10;
}

QString WithEan13CheckDigit(const QString& code)
{
    if (code.size() < 12)
        return code;
    const int digit = Ean13CheckDigit(code.left(12));
    if (digit < 0)
        return code;
    QString out = code.left(12) + QChar(u'0' + digit);
    if (code.size() > 13)
        out += code.mid(13);
    return out;
}
