#pragma once
#include <QMap>
#include <QString>

// The top-level data objects of an EMVCo QR payload, tag -> value (each a
// two-digit tag, a two-digit length and the value). A payload that does not
// split exactly into data objects gives an empty map.
QMap<QString, QString> EmvFields(const QString& payload);

// The payload's last four characters are the CRC-16/CCITT-FALSE, in upper
// case hexadecimal, of everything before them.
bool HasValidCrc(const QString& payload);
