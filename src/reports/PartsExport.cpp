/*
 * Writes a parts period report's rows as the export's CSV. writeExport lays out the banner lines,
 * the column titles for parts usage and one record per row, and it is used with two writers: one
 * yields the text and one yields Windows-874 bytes for the file. WritePartsExport saves those
 * bytes through QSaveFile and returns both any write failure and the characters the code page
 * lacked. The message functions word each outcome for the clerk.
 */
#include "reports/PartsExport.h"
#include "common/CsvWriter.h"
#include "common/Money.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <iterator>

namespace reports {

namespace {

// The record's fields in the file's order. Amounts are written as they are
// shown (to the satang), so the file adds up to the report; quantities and
// discount percents as stored.
enum class FieldKind { Text, Number, Amount };
struct ExportField {
    const char* name;
    FieldKind kind;
};
// The index of DISC in Fields, which is the slot parts usage replaces with UsageDiscount. It must
// change if Fields is reordered.
constexpr int DiscountField = 8;
const ExportField Fields[] = {
    {"DOC_NO", FieldKind::Text},   {"DOC_DATE", FieldKind::Text},      {"PARTY", FieldKind::Text},
    {"ITEM_NO", FieldKind::Text},  {"ITEM_NAME", FieldKind::Text},     {"QTY", FieldKind::Number},
    {"UNIT", FieldKind::Text},     {"AMOUNT", FieldKind::Amount},      {"DISC", FieldKind::Number},
    {"LINE_TOTAL", FieldKind::Amount}, {"TAX", FieldKind::Amount},     {"NET", FieldKind::Amount}};
// Parts usage writes the job's whole discount where a purchase line has its
// discount percent (once a job, as the report counts it).
const ExportField UsageDiscount = {"DOC_DISCOUNT", FieldKind::Amount};

// The file into either writer (csv::Writer, csv::Cp874Writer), each row's
// cells read where they are kept, without a map per row.
template <typename CsvWriter>
void writeExport(CsvWriter& w, PartsSource source, const ReportRows& rows)
{
    w.line(QStringLiteral("<Norva BENCHKEEP 7.0>"));
    w.line(source == PartsSource::Intake ? QStringLiteral("Report_Buy ..") : QStringLiteral("Report_Use .."));
    w.line({});
    // Only the usage file has a line of column titles; the purchase file goes from the blank line
    // straight to the records.
    if (source == PartsSource::Usage)
        w.line(QStringLiteral("ใบสำคัญ , วันที่ , รหัสลูกค้า , รหัสสินค้าค้า , ชื่อสินค้า , จำนวน , หน่วยนับ , เป็นเงิน ,"
                              " ลด % , รวม , มูลค่าภาษี , รวมสุทธิ "));
    constexpr int count = int(std::size(Fields));
    // The fields are copied to a local array, so the usage swap never changes the shared table.
    ExportField fields[count];
    std::copy(std::begin(Fields), std::end(Fields), fields);
    if (source == PartsSource::Usage)
        fields[DiscountField] = UsageDiscount;
    QString names[count];
    int columns[count];
    for (int f = 0; f < count; ++f) {
        names[f] = QLatin1String(fields[f].name);
        // Each field's column is looked up once. A negative column means the field is not kept
        // stored, and each row then reads it by name through value().
        columns[f] = rows.storedColumn(names[f]);
    }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (int f = 0; f < count; ++f) {
            const QVariant value = columns[f] >= 0 ? rows.stored(r, columns[f]) : rows.value(r, names[f]);
            switch (fields[f].kind) {
            case FieldKind::Text: w.textCell(value.toString()); break;
            case FieldKind::Number: w.numberCell(value.toDouble()); break;
            case FieldKind::Amount: w.numberCell(money::ShownAmount(value.toDouble())); break;
            }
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
    // Any of the three steps failing sets the error, and a short write counts as a failure.
    // QSaveFile only replaces the target on commit, so a failure leaves any earlier file as it
    // was. The unencodable characters are returned even when the write fails.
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
        // A high surrogate with a unit after it is kept with that unit as one character, so a
        // character outside the basic plane is listed once, not split. For example, "a" followed
        // by a surrogate pair gives two entries.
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
