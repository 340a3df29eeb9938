/*
 * Finds the QR codes in a picture with ZXing-C++. It converts the picture to 8-bit grayscale,
 * reads that as a luminance view, and keeps the text and error correction level of each valid
 * result.
 */
#define ZX_USE_UTF8
#include "QrDecode.h"

#include <ZXing/ReadBarcode.h>

QList<ScannedCode> ScanQrCodes(const QImage& image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The view reads the bits of the grayscale copy, so that copy must stay alive while the codes
    // are read. The stride comes from bytesPerLine because Qt pads each scanline.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    QList<ScannedCode> codes;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        if (result.isValid())
            codes.append({QString::fromStdString(result.text()), QString::fromStdString(result.ecLevel())});
    return codes;
}
