#include "service/JobDocuments.h"
#include "documents/DocumentRegistry.h"
#include "common/Dialogs.h"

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

JobDocument JobSheetLayout(const QString& prnJob)
{
    return prnJob == QLatin1String("0") ? JobDocument::Trjob1 : JobDocument::Trjob2;
}

namespace {
// The PAPER value of an intake receipt layout (3 and 4 crossed), 0 for
// another document.
int intakePaper(JobDocument document)
{
    switch (document) {
    case JobDocument::TrIn1: return 1;
    case JobDocument::TrIn2: return 2;
    case JobDocument::TrIn4: return 3;
    case JobDocument::TrIn3: return 4;
    case JobDocument::TrIn5: return 5;
    default: return 0;
    }
}
} // namespace

void OpenJobDocument(JobDocument document, const QString& jobNo)
{
    // The return slips and job sheets are laid out with the service
    // documents still to come; until then their choice opens nothing.
    const int paper = intakePaper(document);
    if (paper == 0 || jobNo.isEmpty())
        return;
    const QString problem = documents::Present(QStringLiteral("intake-receipt"), {jobNo, paper});
    if (!problem.isEmpty())
        Dialogs().info(problem);
}
