#pragma once
#include <QString>

// Which layout prints each document of a job, chosen by the settings.
// Values 3 and 4 open the layouts in crossed order.
enum class JobDocument { None, TrIn1, TrIn2, TrIn3, TrIn4, TrIn5, TPrnDOPart5, TrOut2, TrOut3, TrOut4, TrOut5, Trjob1, Trjob2 };

JobDocument IntakeReceiptLayout(int paper);
JobDocument ReturnSlipLayout(int paper1);
JobDocument JobSheetLayout(const QString& prnJob);

// Opens the layout of the job `jobNo` in a print preview. Layouts not yet
// made open nothing.
void OpenJobDocument(JobDocument document, const QString& jobNo);
