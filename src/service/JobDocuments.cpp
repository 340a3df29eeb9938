#include "service/JobDocuments.h"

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

void OpenJobDocument(JobDocument, const QString&)
{
    // The intake receipts, return slips and job sheets are laid out with
    // the service documents; until then the choice above opens nothing.
}
