/*
 * Picks the item, staff, condition and stub captions of the intake receipts from the CATAGORY
 * value. The three known codes "0", "1" and "2" each return a fixed set of Thai captions. Any
 * other value returns the layout's own captions unchanged. The comparison is exact, so callers
 * pass the category already trimmed.
 */
#include "documents/ReceiptCaptions.h"

namespace documents {

ReceiptCaptions ReceiptCaptionsFor(const QString& category, const ReceiptCaptions& design)
{
    if (category == QLatin1String("0"))
        return {QStringLiteral("เลขทะเบียน"), QStringLiteral("เลขไมล์"), QStringLiteral("พนักงานรับรถ"),
                QStringLiteral("สภาพ / อุปกรณ์อื่น ๆ"), QStringLiteral("ชื่อผู้ส่งซ่อม"),
                QStringLiteral("รายละเอียดสินค้าที่นำมาซ่อม"), QStringLiteral("วันนัดรับ"),
                QStringLiteral(" ตัดส่วนนี้ติดไว้กับรถ")};
    if (category == QLatin1String("1"))
        return {QStringLiteral("หมายเลข"), QStringLiteral("BTU."), QStringLiteral("พนักงานรับแจ้ง"),
                QStringLiteral("เงื่อนไขในการเข้าซ่อม"), QStringLiteral("ชื่อผู้สั่งซ่อม"),
                QStringLiteral("รายละเอียดสินค้าที่แจ้งซ่อม"), QStringLiteral("วันนัด"),
                QStringLiteral("ตัดส่วนนี้ติดไว้กับเครื่อง")};
    if (category == QLatin1String("2"))
        return {QStringLiteral("หมายเลข"), QStringLiteral("อื่น ๆ"), QStringLiteral("พนักงานรับเครื่อง"),
                QStringLiteral("สภาพ / อุปกรณ์อื่น ๆ"), QStringLiteral("ชื่อผู้ส่งซ่อม"),
                QStringLiteral("รายละเอียดสินค้าที่นำมาซ่อม"), QStringLiteral("วันนัดรับ"),
                QStringLiteral("ตัดส่วนนี้ติดไว้กับเครื่อง")};
    // This covers an empty category, a padded category such as " 1", and any code above 2.
    return design;
}

} // namespace documents
