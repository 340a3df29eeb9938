#pragma once
#include "reports/ReportDeclaration.h"

// The reports over the job headers (`service`): repair progress and
// outstanding items, the income summary, the customer, technician and
// product-type reports, and the service tax report.
namespace reports {

ReportSpec ProgressReport();     // TfMaster3
ReportSpec OutstandingReport();  // TfMaster4
ReportSpec IncomeReport();       // TfMaster2
ReportSpec CustomerReport();     // TfMaster5
ReportSpec TechnicianReport();   // TfMaster6
ReportSpec ProductTypeReport();  // TfMaster7
ReportSpec ServiceTaxReport();   // TsTax_Sv

// Every report above, made once.
const QList<ReportSpec>& JobReports();

// Shared by the declarations.
namespace job {
// The item description: TYPE / BRAND / MODEL / SER_NO1 as stored ("ITEM",
// the grids), and with each part trimmed ("ITEM_PRINTED", the printed lists).
void DeriveItem(print::Row& row);
// The columns every job list reads.
inline const QString ListColumns = QStringLiteral(
    "SERV_NO, SERV_DATE, RECV_DATE, EVAL_DATE, TYPE, BRAND, MODEL, SER_NO1, LOCATE, TOTAL, PROCESS");
// "YmdSql(column) between :from and :to", with the range's parameters.
QString DateRange(const QString& column);
QVariantMap DateRangeParams(const Criteria& criteria);
// A condition on `column` that the date range's rows are filtered by, worded
// so that no index of the column serves it: the range of the date index is
// the bounded read (a month of jobs), whereas one state or one walk-in
// customer may hold most jobs of fifteen years.
inline QString Filtered(const QString& column) { return QStringLiteral("(%1 || '')").arg(column); }
// The date range of the job reports ("วันที่รับเครื่องตั้งแต่" ... by category).
ReportCriterion IntakeRange();
} // namespace job

} // namespace reports
