/*
 * Builds the PromptPay QR payload from a target and an amount, and reads a typed target.
 * ReadTarget strips the text to digits and picks the kind by its length, checking the 13-digit
 * ID's check digit; Payload joins tag-length-value fields through field(), nesting the PromptPay
 * application ID and the account inside tag 29, and ends with the CRC that Crc16 computes over
 * everything before it.
 */
#include "common/PromptPay.h"

namespace promptpay {

namespace {

const QString PromptPayApplication = QStringLiteral("A000000677010111");

// One data object: the tag, its length in two digits, the value.
QString field(const char* tag, const QString& value)
{
    // The length is the value's character count padded to two digits, so "TH" becomes "5802TH".
    return QLatin1String(tag) + QStringLiteral("%1").arg(value.size(), 2, 10, QLatin1Char('0')) + value;
}

// The check digit of a 13-digit Thai national or tax ID: the first twelve
// digits weighted 13 down to 2, then (11 - sum mod 11) mod 10.
int checkDigit(const QString& digits)
{
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits.at(i).digitValue() * (13 - i);
    // For 123456789012 the weighted sum is 352, which is 0 mod 11, so the check digit is (11 - 0)
    // mod 10 = 1 and 1234567890121 is accepted.
    return (11 - sum % 11) % 10;
}

QString account(const Target& target)
{
    switch (target.kind) {
    // The leading 0 is dropped for the country code: 0812345678 becomes 0066812345678, 13
    // characters.
    case TargetKind::Phone: return field("01", QStringLiteral("0066") + target.digits.mid(1));
    case TargetKind::TaxId: return field("02", target.digits);
    case TargetKind::EWallet: return field("03", target.digits);
    }
    return {};
}

} // namespace

Outcome<std::optional<Target>> ReadTarget(const QString& typed)
{
    QString digits;
    // Only ASCII digits pass; any other character, including a letter or a digit of another
    // script, stops the read with a message that quotes the typed text.
    for (const QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {std::nullopt, QStringLiteral("เลขพร้อมเพย์ \"%1\" ต้องเป็นตัวเลขเท่านั้น "
                                                 "(เบอร์มือถือ 10 หลัก เลขประจำตัว 13 หลัก หรือเลขอีวอลเล็ต 15 หลัก)")
                                      .arg(typed.trimmed())};
        digits += c;
    }
    // A blank or all-dash text gives no target and an empty message, so ok() holds and no QR is
    // printed.
    if (digits.isEmpty())
        return {};
    // The digit count alone picks the kind; any count other than 10, 13 or 15 is refused with the
    // count in the message.
    switch (digits.size()) {
    case 10:
        if (!digits.startsWith(QLatin1Char('0')))
            return {std::nullopt, QStringLiteral("เบอร์มือถือพร้อมเพย์ %1 ต้องขึ้นต้นด้วย 0").arg(digits)};
        return {Target{TargetKind::Phone, digits}, {}};
    case 13: {
        const int check = checkDigit(digits);
        if (digits.at(12).digitValue() != check)
            return {std::nullopt, QStringLiteral("เลขประจำตัว 13 หลัก %1 ไม่ถูกต้อง: หลักสุดท้ายควรเป็น %2 "
                                                 "กรุณาตรวจเลขอีกครั้ง")
                                      .arg(digits)
                                      .arg(check)};
        return {Target{TargetKind::TaxId, digits}, {}};
    }
    case 15: return {Target{TargetKind::EWallet, digits}, {}};
    default:
        return {std::nullopt, QStringLiteral("เลขพร้อมเพย์มี %1 หลัก ต้องเป็นเบอร์มือถือ 10 หลัก "
                                             "เลขประจำตัวประชาชนหรือผู้เสียภาษี 13 หลัก หรือเลขอีวอลเล็ต 15 หลัก")
                                  .arg(digits.size())};
    }
}

QString Payload(const Target& target, qint64 satang)
{
    QString amount;
    if (satang > 0) {
        // 12345 satang gives "123.45"; the satang part is always two digits, so 5 satang gives
        // "0.05".
        amount = QStringLiteral("%1.%2").arg(satang / 100).arg(satang % 100, 2, 10, QLatin1Char('0'));
        if (amount.size() > 13)
            return {};
    }
    // The point of initiation, tag 01, is 12 when an amount follows and 11 when the payload
    // carries none.
    QString payload = field("00", QStringLiteral("01"))
        + field("01", amount.isEmpty() ? QStringLiteral("11") : QStringLiteral("12"))
        + field("29", field("00", PromptPayApplication) + account(target)) + field("53", QStringLiteral("764"));
    if (!amount.isEmpty())
        payload += field("54", amount);
    // "6304" is the CRC tag and its length; it is appended before the CRC is computed because the
    // CRC covers those four characters too.
    payload += field("58", QStringLiteral("TH")) + QStringLiteral("6304");
    // The CRC goes in as four upper-case hex digits, left-filled with zeros.
    return payload + QStringLiteral("%1").arg(Crc16(payload.toLatin1()), 4, 16, QLatin1Char('0')).toUpper();
}

quint16 Crc16(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (const char byte : bytes) {
        // Each byte enters the high half of the register, then eight shifts apply the polynomial
        // whenever the top bit falls out.
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

} // namespace promptpay
