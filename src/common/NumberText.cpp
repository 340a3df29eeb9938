/*
 * Text helpers for numbers: zero padding, a number check built on ParseStrictNumber, and the Thai
 * words of an amount for printed slips. BahtText rounds through money::Rounded to whole satang,
 * splits the baht into millions, thousands and units, and hands each group to the word helpers
 * below. Those helpers build on one another: twoDigitWords under threeDigitWords, thousandWords
 * for the three places above a thousand, and millionWords recursing for counts of millions.
 */
#include "common/NumberText.h"
#include "common/Money.h"
#include "common/StrictNumber.h"

QString PadZero(const QString& text, int width)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // rightJustified keeps a text already `width` or longer as it is, so a longer code is never
    // cut.
    return t.rightJustified(width, QLatin1Char('0'));
}

bool IsNumberText(const QString& text)
{
    return ParseStrictNumber(text).has_value();
}

namespace {
const QString digitWords[] = {QString(),
                              QStringLiteral("หนึ่ง"), QStringLiteral("สอง"), QStringLiteral("สาม"),
                              QStringLiteral("สี่"),   QStringLiteral("ห้า"), QStringLiteral("หก"),
                              QStringLiteral("เจ็ด"),  QStringLiteral("แปด"), QStringLiteral("เก้า")};

// Words of 0 to 99: digit words below 10, tens and units words above.
QString twoDigitWords(int n)
{
    // Below ten only the digit word is given, so 1 alone or the units of 101 gives the plain word
    // for one; the tens path below gives the special units-one word instead.
    if (n < 10)
        return digitWords[n];
    const int tens = n / 10;
    const int units = n % 10;
    QString words = tens == 1   ? QStringLiteral("สิบ")
                  : tens == 2 ? QStringLiteral("ยี่สิบ")
                              : digitWords[tens] + QStringLiteral("สิบ");
    // A units 1 after any tens takes its own word, as 11 and 21 do; a units 0 adds the empty first
    // entry of digitWords.
    if (units == 1)
        words += QStringLiteral("เอ็ด");
    else
        words += digitWords[units];
    return words;
}

QString threeDigitWords(int n)
{
    QString words;
    // A zero hundreds adds nothing, so 45 gives only its two-digit words.
    if (n / 100 > 0)
        words = digitWords[n / 100] + QStringLiteral("ร้อย");
    return words + twoDigitWords(n % 100);
}

// The hundred-thousands, ten-thousands and thousands of 0 to 999,999.
QString thousandWords(int thousands)
{
    static const QString units[] = {QStringLiteral("แสน"), QStringLiteral("หมื่น"), QStringLiteral("พัน")};
    // For 120 (that is, 120,000) the digits are 1, 2 and 0, giving the hundred-thousands and
    // ten-thousands words and nothing for the zero thousands.
    const int digits[] = {thousands / 100, thousands / 10 % 10, thousands % 10};
    QString words;
    for (int i = 0; i < 3; ++i)
        if (digits[i] != 0)
            words += digitWords[digits[i]] + units[i];
    return words;
}

// Words of a whole number of millions, itself counted in millions above
// 999,999 ("หนึ่งพันห้าร้อย" for 1,500 millions).
QString millionWords(qint64 millions)
{
    QString words;
    // Counts of a million millions or more recurse, so each step handles six digits and the words
    // for a million join the groups.
    if (millions >= 1000000)
        words = millionWords(millions / 1000000) + QStringLiteral("ล้าน");
    const int rest = int(millions % 1000000);
    return words + thousandWords(rest / 1000) + threeDigitWords(rest % 1000);
}
} // namespace

QString BahtText(const QString& amount)
{
    const auto value = ParseStrictNumber(amount);
    return BahtText(value.value_or(0.0));
}

QString BahtText(double amount)
{
    const qint64 satangTotal = money::Rounded(amount, 2);
    // Zero and every negative amount, and so any text BahtText(QString) could not read, give the
    // words for zero baht exactly.
    if (satangTotal <= 0)
        return QStringLiteral("ศูนย์บาทถ้วน");
    const qint64 baht = satangTotal / 100;
    const int satang = int(satangTotal % 100);
    // 1,234.50 gives satangTotal 123450, baht 1234, satang 50, millions 0, thousands 1, units 234.
    const qint64 millions = baht / 1000000;
    const int thousands = int(baht / 1000 % 1000);
    const int units = int(baht % 1000);

    QString result;
    if (millions > 0)
        result = millionWords(millions) + QStringLiteral("ล้าน");

    const QString thousandPart = thousandWords(thousands);
    // With no millions, `result` is empty here, so this blank or the one added at the end opens
    // the text.
    if (!thousandPart.isEmpty())
        result += QLatin1Char(' ') + thousandPart;

    // Baht with no units below a thousand still end in the baht word; a zero satang adds the word
    // for exactly, any other satang its two-digit words.
    QString unitWords = units > 0 ? threeDigitWords(units) + QStringLiteral("บาท") : QStringLiteral("บาท");
    if (satang != 0)
        unitWords += QLatin1Char(' ') + twoDigitWords(satang) + QStringLiteral("สตางค์ ");
    else
        unitWords += QStringLiteral("ถ้วน");
    return result + QLatin1Char(' ') + unitWords;
}

QString MoneyText(double amount) { return money::FormatNumber(amount, money::MoneyMask); }
