#pragma once
#include "reports/ReportDeclaration.h"

// The next-appointment report over the job headers, the parts at their
// reorder point, and the service-charge lines of a code prefix.
namespace reports {

ReportSpec AppointmentReport();   // Trep_appointment
ReportSpec ReorderReport();       // TPoint
ReportSpec ServiceChargeReport(); // Trep_service

// Every report above, made once.
const QList<ReportSpec>& AppointmentAndStockReports();

} // namespace reports
