/*
 * Maps the settings' paper values to job document layouts and opens a chosen layout in the
 * document registry's print preview. IntakeReceiptLayout, ReturnSlipLayout and JobSheetLayout turn
 * settings into a JobDocument. OpenJobDocument uses registered to turn that document back into a
 * registry name and layout number, and reports any problem in a dialog.
 */
#include "service/JobDocuments.h"
#include "documents/DocumentRegistry.h"
#include "common/Dialogs.h"

#include <optional>

// Paper values 1 to 5 pick the five intake layouts, with 3 and 4 crossed. Any other value gives
// None, which OpenJobDocument answers with NoDocumentLayout.
JobDocument IntakeReceiptLayout(int paper)
{
    switch (paper) {
    case 1: return JobDocument::TrIn1;
    case 2: return JobDocument::TrIn2;
    case 3: return JobDocument::TrIn4;
    case 4: return JobDocument::TrIn3;
    case 5: return JobDocument::TrIn5;
    default: return JobDocument::None;
    }
}

JobDocument ReturnSlipLayout(int paper1)
{
    switch (paper1) {
    case 1: return JobDocument::TPrnDOPart5;
    case 2: return JobDocument::TrOut2;
    case 3: return JobDocument::TrOut4;
    case 4: return JobDocument::TrOut3;
    case 5: return JobDocument::TrOut5;
    default: return JobDocument::None;
    }
}

// Only the setting "0" gives the first job sheet; any other text, empty included, gives the
// second.
JobDocument JobSheetLayout(const QString& prnJob)
{
    return prnJob == QLatin1String("0") ? JobDocument::Trjob1 : JobDocument::Trjob2;
}

namespace {
// The registry's document and the settings' value of its layout.
struct Opened {
    QString name;
    int layout = 0;
};

// The layout number passed to the registry equals the paper value that chose the document, so the
// crossed names map back: TrIn4 is layout 3. None gives no entry.
std::optional<Opened> registered(JobDocument document)
{
    const QString intake = QStringLiteral("intake-receipt"), slip = QStringLiteral("return-slip"),
                  sheet = QStringLiteral("job-sheet");
    switch (document) {
    case JobDocument::TrIn1: return Opened{intake, 1};
    case JobDocument::TrIn2: return Opened{intake, 2};
    case JobDocument::TrIn4: return Opened{intake, 3};
    case JobDocument::TrIn3: return Opened{intake, 4};
    case JobDocument::TrIn5: return Opened{intake, 5};
    case JobDocument::TPrnDOPart5: return Opened{slip, 1};
    case JobDocument::TrOut2: return Opened{slip, 2};
    case JobDocument::TrOut4: return Opened{slip, 3};
    case JobDocument::TrOut3: return Opened{slip, 4};
    case JobDocument::TrOut5: return Opened{slip, 5};
    case JobDocument::Trjob1: return Opened{sheet, 0};
    case JobDocument::Trjob2: return Opened{sheet, 1};
    case JobDocument::TrQuotation: return Opened{QStringLiteral("quotation"), 0};
    case JobDocument::None: break;
    }
    return std::nullopt;
}
} // namespace

void OpenJobDocument(JobDocument document, const QString& jobNo)
{
    // An empty job number opens nothing and shows no message.
    if (jobNo.isEmpty())
        return;
    const std::optional<Opened> opened = registered(document);
    if (!opened) {
        Dialogs().info(NoDocumentLayout);
        return;
    }
    // An empty problem text means the preview opened; any other text is shown as it stands.
    const QString problem = documents::Present(opened->name, {jobNo, opened->layout});
    if (!problem.isEmpty())
        Dialogs().info(problem);
}
