#pragma once
#include "documents/DocumentRegistry.h"
#include "reports/ReportDeclaration.h"

namespace reports {

// The registry's definition of a report's printed list: no key, one option
// per criterion (the date range and the month required, choices and the
// one-pick name optional), built by checking the criteria, running the
// report and laying its rows out with the declaration's layout.
documents::Definition DocumentFor(const ReportSpec& spec);

// Builds the printed list of the criteria (as DocumentFor's build does).
documents::Built BuildDocument(const db::Connection& connection, const ReportSpec& spec, const Criteria& criteria);

// The report of `name` among the program's reports, or null.
const ReportSpec* FindReport(const QString& name);

// Adds every report's printed list to the document registry (idempotent).
void RegisterDocuments();

} // namespace reports
