#include "reports/PartsExport.h"
#include "common/CsvWriter.h"

#include <QDir>
#include <QSaveFile>

namespace reports {

namespace {
QVariant text(const print::Row& row, const char* field) { return row.value(QLatin1String(field)).toString(); }
QVariant number(const print::Row& row, const char* field) { return row.value(QLatin1String(field)).toDouble(); }
} // namespace

QString PartsExportFileName(PartsSource source)
{
    return source == PartsSource::Intake ? QStringLiteral("Report_Buy.csv") : QStringLiteral("Report_Use.csv");
}

QString PartsExportText(PartsSource source, const QList<print::Row>& rows)
{
    csv::Writer w;
    w.line(QStringLiteral("<Norva BENCHKEEP 7.0>"));
    w.line(source == PartsSource::Intake ? QStringLiteral("Report_Buy ..") : QStringLiteral("Report_Use .."));
    w.line({});
    if (source == PartsSource::Usage)
        w.line(QStringLiteral("ใบสำคัญ , วันที่ , รหัสลูกค้า , รหัสสินค้าค้า , ชื่อสินค้า , จำนวน , หน่วยนับ , เป็นเงิน ,"
                              " ลด % , รวม , มูลค่าภาษี , รวมสุทธิ "));
    for (const print::Row& r : rows)
        w.record({text(r, "DOC_NO"), text(r, "DOC_DATE"), text(r, "PARTY"), text(r, "ITEM_NO"), text(r, "ITEM_NAME"),
                  number(r, "QTY"), text(r, "UNIT"), number(r, "AMOUNT"), number(r, "DISC"), number(r, "LINE_TOTAL"),
                  number(r, "TAX"), number(r, "NET")});
    w.line(QStringLiteral(" "));
    w.line(QStringLiteral(" "));
    return w.text();
}

ExportWritten WritePartsExport(const QString& path, PartsSource source, const QList<print::Row>& rows)
{
    const csv::Encoded encoded = csv::ToCp874(PartsExportText(source, rows));
    ExportWritten written;
    written.unencodable = encoded.unencodable;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded.bytes) != encoded.bytes.size() || !file.commit())
        written.error = file.errorString();
    return written;
}

QString ExportDoneMessage(const QString& path)
{
    return QStringLiteral("Export ข้อมูล TO : %1 เรียบร้อยแล้ว...").arg(QDir::toNativeSeparators(path));
}

QString UnencodableMessage(const QString& characters)
{
    QStringList each;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const bool pair = characters.at(i).isHighSurrogate() && i + 1 < characters.size();
        each << characters.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return QStringLiteral("คำเตือน: ตัวอักษรต่อไปนี้ไม่มีในรหัสภาษาไทยของแฟ้ม (Windows-874) จึงถูกบันทึกเป็น \"?\" : %1")
        .arg(each.join(QStringLiteral(" ")));
}

QString ExportFailedMessage(const QString& path, const QString& cause)
{
    return QStringLiteral("บันทึกแฟ้ม %1 ไม่ได้\nสาเหตุ: %2").arg(QDir::toNativeSeparators(path), cause);
}

} // namespace reports
