/*
 * Splits an EMVCo QR payload into its top-level tag/value pairs and checks its CRC, for tests on
 * generated PromptPay payloads.
 */
#include "EmvFields.h"
#include "common/PromptPay.h"

QMap<QString, QString> EmvFields(const QString& payload)
{
    QMap<QString, QString> fields;
    qsizetype at = 0;
    while (at < payload.size()) {
        bool ok = false;
        // The length is the two characters after the tag; if they are not a number or run past the
        // end, the whole payload is rejected with an empty map.
        const int length = payload.mid(at + 2, 2).toInt(&ok);
        if (!ok || at + 4 + length > payload.size())
            return {};
        // For example, 000201 gives tag 00, length 2 and value 01, and the next object starts at
        // 6; a repeated tag keeps its last value.
        fields.insert(payload.mid(at, 2), payload.mid(at + 4, length));
        at += 4 + length;
    }
    return fields;
}

bool HasValidCrc(const QString& payload)
{
    // The CRC is taken over everything except the last four characters and written as four
    // zero-padded hex digits, then compared in upper case.
    const QString crc = QStringLiteral("%1").arg(promptpay::Crc16(payload.chopped(4).toLatin1()), 4, 16, QLatin1Char('0'));
    return payload.size() > 4 && payload.right(4) == crc.toUpper();
}
