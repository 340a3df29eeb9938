/*
 * Declares one report window class per line below, each a ReportScreen built from its declaration
 * function: the macro's `Spec` argument is pasted into `reports::Spec()`, so `TfMaster2` is
 * constructed from `reports::IncomeReport()`. No window adds members or behaviour of its own.
 */
#pragma once
#include "reports/HistorySearches.h"
#include "reports/JobReports.h"
#include "reports/ReportScreen.h"

// The report windows over the job headers, each a ReportScreen with its
// declaration (JobReports.h).
#define BENCHKEEP_REPORT_WINDOW(Name, Spec)                                                                            \
    class Name : public ReportScreen {                                                                                 \
    public:                                                                                                            \
        explicit Name(QWidget* parent = nullptr) : ReportScreen(reports::Spec(), parent) {}                           \
    };

// The second argument must name a declaration function in `reports` that takes no arguments and
// returns a ReportSpec; the macro is undefined after the last window so it cannot leak to
// includers.
BENCHKEEP_REPORT_WINDOW(TfMaster2, IncomeReport)
BENCHKEEP_REPORT_WINDOW(TfMaster3, ProgressReport)
BENCHKEEP_REPORT_WINDOW(TfMaster4, OutstandingReport)
BENCHKEEP_REPORT_WINDOW(TfMaster5, CustomerReport)
BENCHKEEP_REPORT_WINDOW(TfMaster6, TechnicianReport)
BENCHKEEP_REPORT_WINDOW(TfMaster7, ProductTypeReport)
BENCHKEEP_REPORT_WINDOW(TsTax_Sv, ServiceTaxReport)
BENCHKEEP_REPORT_WINDOW(Thistory_sn, RepairHistoryByItem)
BENCHKEEP_REPORT_WINDOW(Thistory_na, RepairHistoryByName)
BENCHKEEP_REPORT_WINDOW(Thistory_pt, PartsHistory)

#undef BENCHKEEP_REPORT_WINDOW
