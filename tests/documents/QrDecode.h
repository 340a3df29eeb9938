#pragma once
#include <QImage>
#include <QList>
#include <QString>

// A QR code in a picture as a scanner reads it (ZXing-C++): its text and
// its error correction level ("L", "M", "Q", "H").
struct ScannedCode {
    QString text;
    QString ecLevel;
};

// Every QR code the scanner finds in the picture.
QList<ScannedCode> ScanQrCodes(const QImage& image);
