/*
 * Gives Qt's own dialogs and menus Thai texts. translate looks the English source text up in a
 * fixed table, and InstallThaiQtTexts puts one such translator on the application. The table
 * covers the standard dialog buttons, the file and folder choosers, the print, page setup and
 * print preview dialogs, and a text box's context menu. Lookup ignores context, disambiguation and
 * count, so an English text gets the same Thai wherever Qt uses it.
 */
#include "app/ThaiQtTexts.h"

#include <QCoreApplication>
#include <QHash>

namespace {
// The table is built once, on the first call, as a function-local static, and only read after
// that.
const QHash<QByteArray, QString>& texts()
{
    static const QHash<QByteArray, QString> table = [] {
        // Keys must match Qt's source texts byte for byte, mnemonic & included, which is why "&OK"
        // and "OK" are listed apart. The Thai side carries no &, so such buttons lose their
        // keyboard accelerator.
        const std::pair<const char*, const char*> pairs[] = {
            // Dialog buttons.
            {"OK", "ตกลง"}, {"&OK", "ตกลง"}, {"Cancel", "ยกเลิก"}, {"&Cancel", "ยกเลิก"},
            {"&Yes", "ใช่"}, {"Yes", "ใช่"}, {"&No", "ไม่ใช่"}, {"No", "ไม่ใช่"},
            {"Yes to &All", "ใช่ทั้งหมด"}, {"N&o to All", "ไม่ใช่ทั้งหมด"},
            {"Save", "บันทึก"}, {"&Save", "บันทึก"}, {"Save All", "บันทึกทั้งหมด"}, {"Open", "เปิด"},
            {"&Open", "เปิด"}, {"Close", "ปิด"}, {"&Close", "ปิด"}, {"Discard", "ไม่บันทึก"},
            {"Abort", "ยุติ"}, {"Retry", "ลองใหม่"}, {"Ignore", "ข้าม"}, {"Help", "วิธีใช้"},
            {"Apply", "ใช้ค่านี้"}, {"Reset", "ตั้งใหม่"}, {"Restore Defaults", "คืนค่าเดิม"},
            // The folder and file choosers.
            {"Look in:", "ดูใน:"}, {"File &name:", "ชื่อแฟ้ม:"}, {"Files of type:", "ชนิดแฟ้ม:"},
            {"Directory:", "โฟลเดอร์:"}, {"&Choose", "เลือก"}, {"Find Directory", "เลือกโฟลเดอร์"},
            {"Save As", "บันทึกเป็น"}, {"Directories", "โฟลเดอร์"}, {"All Files (*)", "ทุกแฟ้ม (*)"},
            {"Back", "ย้อนกลับ"}, {"Forward", "ไปข้างหน้า"}, {"Parent Directory", "โฟลเดอร์แม่"},
            {"Create New Folder", "สร้างโฟลเดอร์ใหม่"}, {"Create a New Folder", "สร้างโฟลเดอร์ใหม่"},
            {"List View", "แสดงเป็นรายการ"}, {"Detail View", "แสดงรายละเอียด"},
            {"Change to list view mode", "แสดงเป็นรายการ"}, {"Change to detail view mode", "แสดงรายละเอียด"},
            {"Go back", "ย้อนกลับ"}, {"Go forward", "ไปข้างหน้า"}, {"Go to the parent directory", "ไปยังโฟลเดอร์แม่"},
            {"New Folder", "โฟลเดอร์ใหม่"}, {"&New Folder", "โฟลเดอร์ใหม่"}, {"&Rename", "เปลี่ยนชื่อ"},
            {"&Delete", "ลบ"}, {"Show &hidden files", "แสดงแฟ้มที่ซ่อนไว้"}, {"Recent Places", "ที่ใช้ล่าสุด"},
            {"Sidebar", "แถบข้าง"}, {"Computer", "คอมพิวเตอร์"}, {"Name", "ชื่อ"}, {"Size", "ขนาด"},
            {"Type", "ชนิด"}, {"Date Modified", "วันที่แก้ไข"}, {"Folder", "โฟลเดอร์"},
            {"Are you sure you want to delete '%1'?", "ต้องการลบ '%1' จริงหรือไม่?"},
            {"%1 already exists.\nDo you want to replace it?", "มี %1 อยู่แล้ว\nต้องการเขียนทับหรือไม่?"},
            // The print dialog.
            {"Print", "พิมพ์"}, {"&Print", "พิมพ์"}, {"Printer", "เครื่องพิมพ์"}, {"&Name:", "ชื่อ:"},
            {"P&roperties", "คุณสมบัติ"}, {"Printer Properties", "คุณสมบัติเครื่องพิมพ์"},
            {"Location:", "ที่ตั้ง:"}, {"Type:", "ชนิด:"}, {"Output &file:", "แฟ้มผลลัพธ์:"},
            {"&Options >>", "ตัวเลือก >>"}, {"&Options <<", "ตัวเลือก <<"},
            {"Print to File (PDF)", "พิมพ์ลงแฟ้ม (PDF)"}, {"Print To File ...", "พิมพ์ลงแฟ้ม ..."},
            {"Local file", "แฟ้มในเครื่อง"}, {"Write PDF file", "เขียนแฟ้ม PDF"},
            {"Copies", "จำนวนชุด"}, {"Copies:", "จำนวนชุด:"}, {"Collate", "เรียงชุด"}, {"Reverse", "กลับลำดับ"},
            {"Print range", "ช่วงที่พิมพ์"}, {"Print all", "พิมพ์ทุกหน้า"}, {"Pages from", "หน้า"},
            {"to", "ถึง"}, {"Selection", "ส่วนที่เลือก"}, {"Current Page", "หน้าปัจจุบัน"}, {"Pages", "หน้า"},
            {"Output Settings", "การตั้งค่าการพิมพ์"}, {"Options", "ตัวเลือก"}, {"Color Mode", "สี"},
            {"Color", "สี"}, {"Grayscale", "ขาวดำ"}, {"Duplex Printing", "พิมพ์สองหน้า"}, {"None", "ไม่ใช้"},
            {"Long side", "พลิกด้านยาว"}, {"Short side", "พลิกด้านสั้น"}, {"Page Set:", "ชุดหน้า:"},
            {"All Pages", "ทุกหน้า"}, {"Odd Pages", "หน้าคี่"}, {"Even Pages", "หน้าคู่"},
            {"Job Options", "ตัวเลือกงานพิมพ์"}, {"Advanced", "ขั้นสูง"},
            // Page setup.
            {"Paper", "กระดาษ"}, {"Page size:", "ขนาดกระดาษ:"}, {"Width:", "กว้าง:"}, {"Height:", "สูง:"},
            {"Paper source:", "ถาดกระดาษ:"}, {"Orientation", "การวางกระดาษ"}, {"Portrait", "แนวตั้ง"},
            {"Landscape", "แนวนอน"}, {"Reverse landscape", "แนวนอนกลับหัว"}, {"Reverse portrait", "แนวตั้งกลับหัว"},
            {"Margins", "ระยะขอบ"}, {"top margin", "ขอบบน"}, {"left margin", "ขอบซ้าย"},
            {"right margin", "ขอบขวา"}, {"bottom margin", "ขอบล่าง"}, {"Page Layout", "การจัดหน้า"},
            {"Page order:", "ลำดับหน้า:"}, {"Pages per sheet:", "จำนวนหน้าต่อแผ่น:"}, {"Custom", "กำหนดเอง"},
            {"Millimeters (mm)", "มิลลิเมตร (mm)"}, {"Inches (in)", "นิ้ว (in)"}, {"Points (pt)", "พอยต์ (pt)"},
            {"Page Setup", "ตั้งค่าหน้ากระดาษ"}, {"Page setup", "ตั้งค่าหน้ากระดาษ"},
            // The print preview's tool bar.
            {"Print Preview", "ตัวอย่างก่อนพิมพ์"}, {"Next page", "หน้าถัดไป"}, {"Previous page", "หน้าก่อน"},
            {"First page", "หน้าแรก"}, {"Last page", "หน้าสุดท้าย"}, {"Fit width", "พอดีความกว้าง"},
            {"Fit page", "พอดีหน้า"}, {"Zoom in", "ขยาย"}, {"Zoom out", "ย่อ"},
            {"Show single page", "แสดงทีละหน้า"}, {"Show facing pages", "แสดงสองหน้าคู่"},
            {"Show overview of all pages", "แสดงทุกหน้า"}, {"Export to PDF", "ส่งออกเป็น PDF"},
            // A text box's context menu.
            {"&Undo", "เลิกทำ"}, {"&Redo", "ทำซ้ำ"}, {"Cu&t", "ตัด"}, {"&Copy", "คัดลอก"}, {"&Paste", "วาง"},
            {"Delete", "ลบ"}, {"Select All", "เลือกทั้งหมด"},
        };
        QHash<QByteArray, QString> t;
        // Keys keep the English bytes as they are, while values are decoded from UTF-8, so the
        // Thai literals must be UTF-8 in this file. A key listed twice would keep its later pair.
        for (const auto& [english, thai] : pairs)
            t.insert(QByteArray(english), QString::fromUtf8(thai));
        return t;
    }();
    return table;
}
} // namespace

// The context, disambiguation and count parameters are unnamed and unused. A text not in the
// table, or a null sourceText, gives an empty string, which Qt reads as no translation, so the
// English text stays.
QString ThaiQtTexts::translate(const char*, const char* sourceText, const char*, int) const
{
    return sourceText ? texts().value(QByteArray(sourceText)) : QString();
}

void InstallThaiQtTexts()
{
    // Kept so that a second call returns at once instead of stacking another translator.
    static ThaiQtTexts* installed = nullptr;
    if (installed)
        return;
    // Parented to the application object, which deletes it when the application object is
    // destroyed. That object must exist before this is called.
    installed = new ThaiQtTexts(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
}
