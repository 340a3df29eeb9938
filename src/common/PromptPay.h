#pragma once
#include "common/Outcome.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The Thai QR payment code (PromptPay) a customer scans with a bank app to
// pay the shop the amount due: the EMVCo merchant-presented payload, built
// from the shop's PromptPay target and an amount in satang. No widgets, no
// database: the documents draw what this returns.
namespace promptpay {

enum class TargetKind {
    Phone,   // a mobile number, 10 digits from 0
    TaxId,   // a national or tax ID, 13 digits with its check digit
    EWallet, // an e-wallet ID, 15 digits
};

struct Target {
    TargetKind kind = TargetKind::Phone;
    QString digits; // 10, 13 or 15 digits, as stored
};

// A target as the clerk typed it or as stored: blanks and dashes between
// the digits are dropped. Blank gives no target (no QR is printed); a text
// that is none of the three gives the Thai message that says why.
Outcome<std::optional<Target>> ReadTarget(const QString& typed);

// The payload: format 01, point of initiation 12 with an amount (11
// without), merchant account 29 (the PromptPay application ID and the
// target: 01 a phone as 0066 and its last 9 digits, 02 the 13-digit ID, 03
// the e-wallet), currency 764, the amount (tag 54, only when `satang` > 0),
// country TH, and the CRC of all of it including "6304". Empty when the
// amount is longer than tag 54 carries (13 characters).
QString Payload(const Target& target, qint64 satang);

// CRC-16/CCITT-FALSE: polynomial 0x1021, initial value 0xFFFF, no
// reflection, no final XOR.
quint16 Crc16(const QByteArray& bytes);

} // namespace promptpay
