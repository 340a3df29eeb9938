#pragma once
#include <QString>

// Which layout prints each document of a job, chosen by the settings.
// Values 3 and 4 open the layouts in crossed order.
enum class JobDocument { None, TrIn1, TrIn2, TrIn3, TrIn4, TrIn5, TPrnDOPart5, TrOut2, TrOut3, TrOut4, TrOut5, Trjob1, Trjob2,
                         TrQuotation };

JobDocument IntakeReceiptLayout(int paper);
JobDocument ReturnSlipLayout(int paper1);
JobDocument JobSheetLayout(const QString& prnJob);

// The message when the settings name no layout (PAPER or PAPER1 outside 1-5).
inline const QString NoDocumentLayout =
    QStringLiteral("รูปแบบเอกสารในระบบการทำงานไม่ใช่แบบที่ 1 ถึง 5 จึงไม่มีเอกสารให้พิมพ์");

// Opens the layout of the stored job (or quotation) `jobNo` in a print preview, built by
// the document registry. No layout (None) opens nothing and says so; so
// does a job that is not stored, or one without what the document lists.
void OpenJobDocument(JobDocument document, const QString& jobNo);
