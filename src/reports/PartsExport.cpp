#include "reports/PartsExport.h"
#include "common/CsvWriter.h"

#include <QDir>
#include <QSaveFile>
#include <iterator>

namespace reports {

namespace {

// The record's fields in the file's order; a number is written bare.
struct ExportField {
    const char* name;
    bool number;
};
const ExportField Fields[] = {{"DOC_NO", false}, {"DOC_DATE", false}, {"PARTY", false},     {"ITEM_NO", false},
                              {"ITEM_NAME", false}, {"QTY", true},    {"UNIT", false},      {"AMOUNT", true},
                              {"DISC", true},     {"LINE_TOTAL", true}, {"TAX", true},      {"NET", true}};

// The file into either writer (csv::Writer, csv::Cp874Writer), each row's
// cells read where they are kept, without a map per row.
template <typename CsvWriter>
void writeExport(CsvWriter& w, PartsSource source, const ReportRows& rows)
{
    w.line(QStringLiteral("<Norva BENCHKEEP 7.0>"));
    w.line(source == PartsSource::Intake ? QStringLiteral("Report_Buy ..") : QStringLiteral("Report_Use .."));
    w.line({});
    if (source == PartsSource::Usage)
        w.line(QStringLiteral("ใบสำคัญ , วันที่ , รหัสลูกค้า , รหัสสินค้าค้า , ชื่อสินค้า , จำนวน , หน่วยนับ , เป็นเงิน ,"
                              " ลด % , รวม , มูลค่าภาษี , รวมสุทธิ "));
    constexpr int count = int(std::size(Fields));
    QString names[count];
    int columns[count];
    for (int f = 0; f < count; ++f) {
        names[f] = QLatin1String(Fields[f].name);
        columns[f] = rows.storedColumn(names[f]);
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (int f = 0; f < count; ++f) {
            const QVariant value = columns[f] >= 0 ? rows.stored(r, columns[f]) : rows.value(r, names[f]);
            if (Fields[f].number)
                w.numberCell(value.toDouble());
            else
                w.textCell(value.toString());
        }
        w.endRecord();
    }
    w.line(QStringLiteral(" "));
    w.line(QStringLiteral(" "));
}

} // namespace

QString PartsExportFileName(PartsSource source)
{
    return source == PartsSource::Intake ? QStringLiteral("Report_Buy.csv") : QStringLiteral("Report_Use.csv");
}

QString PartsExportText(PartsSource source, const ReportRows& rows)
{
    csv::Writer w;
    writeExport(w, source, rows);
    return w.text();
}

ExportWritten WritePartsExport(const QString& path, PartsSource source, const ReportRows& rows)
{
    csv::Cp874Writer w;
    writeExport(w, source, rows);
    const csv::Encoded& encoded = w.encoded();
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
