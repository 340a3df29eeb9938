#pragma once
#include "documents/DocumentRegistry.h"
#include "documents/JobRecord.h"
#include "print/Document.h"

// The job sheet ("ใบงาน"): the work order handed to the technician with the
// job's work items, on half a Letter page. sevrsys.PRN_JOB "0" prints the
// first layout (its own half-Letter page), any other value the second (the
// printer's paper, a half-Letter body, with the technician and customer).
namespace documents {

enum class JobSheetKind { Trjob1, Trjob2 };

JobSheetKind JobSheetKindOf(const QString& prnJob);

print::Document JobSheetDocument(const JobRecord& job, JobSheetKind kind);

// "job-sheet": key the job number, --layout the PRN_JOB value 0 or 1. A job
// without work items has no sheet (NoLinesToPrint).
Definition JobSheetDefinition();

} // namespace documents
