#pragma once
#include "documents/DocumentRegistry.h"
#include "documents/JobRecord.h"
#include "print/Document.h"

namespace documents {

// The message of a job or quotation without lines to list.
inline const QString NoLinesToPrint = QStringLiteral("ไม่มีรายการพิมพ์...");

// The parts requisition of one job or quotation ("พิมพ์รายการอะไหล่"): the
// number, the technician, and one row per stored line.
print::Document PartsRequisition(const JobRecord& job);

// "parts-requisition": key the job number; the request's table pair makes
// the same list for a quotation.
Definition PartsRequisitionDefinition();

} // namespace documents
