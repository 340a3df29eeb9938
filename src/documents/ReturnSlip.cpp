/*
 * Maps the PAPER1 setting to one of five return-slip layouts and dispatches to the function that
 * builds each one. It also holds the pieces the layouts share: the seven printed values of a job
 * line, the line band built from them, and the barcode switch. ReturnSlipDefinition loads the job,
 * takes the layout from the request or from PAPER1, and reports a message when the value is
 * outside 1 to 5.
 */
#include "documents/ReturnSlip.h"
#include "documents/Sheet.h"

namespace documents {

// PAPER1 3 maps to TrOut4 and 4 maps to TrOut3, so the numbers do not follow the enum's order.
std::optional<ReturnSlipLayout> ReturnSlipLayoutOfPaper1(int paper1)
{
    switch (paper1) {
    case 1: return ReturnSlipLayout::TPrnDOPart5;
    case 2: return ReturnSlipLayout::TrOut2;
    case 3: return ReturnSlipLayout::TrOut4;
    case 4: return ReturnSlipLayout::TrOut3;
    case 5: return ReturnSlipLayout::TrOut5;
    default: return std::nullopt;
    }
}

QString ReturnSlipLayoutName(ReturnSlipLayout layout)
{
    // Indexed by the enum value, so the names must keep the enum's order.
    static const char* names[] = {"TPrnDOPart5", "TrOut2", "TrOut3", "TrOut4", "TrOut5"};
    return QLatin1String(names[int(layout)]);
}

std::array<print::Value, 7> JobLineValues(print::Value first)
{
    using namespace print;
    return {std::move(first),
            Field(QStringLiteral("DESCRIP")),
            Number(QStringLiteral("QTY"), QuantityMask),
            Field(QStringLiteral("U_NAME")),
            Number(QStringLiteral("P_PERU"), LineAmountMask),
            Number(QStringLiteral("DISC"), DiscountMask),
            Number(QStringLiteral("SUM"), LineAmountMask)};
}

// Stops at whichever is shorter, the column list or the seven values. Missing columns print
// nothing, and columns beyond the seventh are ignored.
void SlipLineBand(print::Band& detail, double height, double top, const QList<SlipColumn>& columns)
{
    detail.height = height;
    const std::array<print::Value, 7> values = JobLineValues(print::RowNumber());
    for (qsizetype i = 0; i < columns.size() && i < qsizetype(values.size()); ++i) {
        print::TextStyle style = Font(14, false, columns[i].align);
        style.shrinkToFit = true;
        detail.text(QStringLiteral("line.") + columns[i].role, {columns[i].x, top, columns[i].w, LineHeight(14)},
                    values[i], style);
    }
}

QString NoReturnSlipLayout(int paper1)
{
    return QStringLiteral("รูปแบบใบคืนในระบบการทำงาน (%1) ไม่ใช่แบบที่ 1 ถึง 5 จึงไม่มีใบคืนให้พิมพ์").arg(paper1);
}

// An empty or "0" setting prints no barcode; "1", "Y" or any other text asks for one.
bool BarcodeWanted(const JobRecord& job)
{
    const QString setting = JobRecord::text(job.settings, "PRN_BARCODE").trimmed();
    return !setting.isEmpty() && setting != QLatin1String("0");
}

print::Document ReturnSlip(const JobRecord& job, ReturnSlipLayout layout)
{
    switch (layout) {
    case ReturnSlipLayout::TPrnDOPart5: return DeliveryNote(job);
    case ReturnSlipLayout::TrOut2: return FullPageReturnSlip(job, false);
    case ReturnSlipLayout::TrOut5: return FullPageReturnSlip(job, true);
    // TrOut4 (PAPER1 3) builds without layout4 set, and TrOut3 (PAPER1 4) builds with it set.
    case ReturnSlipLayout::TrOut4: return HalfPageReturnSlip(job, false);
    case ReturnSlipLayout::TrOut3: return HalfPageReturnSlip(job, true);
    }
    return {};
}

Definition ReturnSlipDefinition()
{
    Definition d;
    d.name = QStringLiteral("return-slip");
    d.caption = QStringLiteral("ใบคืน");
    d.firstLayout = 1;
    d.lastLayout = 5;
    d.layoutUsage = QStringLiteral("PAPER1, 3 TrOut4, 4 TrOut3");
    d.build = [](const db::Connection& connection, const Request& request) -> Built {
        QString problem;
        const std::optional<JobRecord> job = LoadJob(connection, request.tables, request.key, problem);
        if (!job)
            return {std::nullopt, problem};
        // A --layout given on the request overrides the stored PAPER1 value. Either way, a value
        // outside 1 to 5 returns the NoReturnSlipLayout message instead of a document.
        const int paper1 = request.layout ? *request.layout : int(JobRecord::number(job->settings, "PAPER1"));
        const std::optional<ReturnSlipLayout> layout = ReturnSlipLayoutOfPaper1(paper1);
        if (!layout)
            return {std::nullopt, NoReturnSlipLayout(paper1)};
        return {ReturnSlip(*job, *layout), {}};
    };
    return d;
}

} // namespace documents
