#pragma once
#include "reports/PartsPeriodReports.h"
#include "reports/ReportScreen.h"

// The parts period windows: the report screen with the other three printed
// forms and "Export" beside "รายงาน 1", all hidden until a run returns lines.
namespace reports {
void ExtendPartsWindow(PartsSource source, ReportScreen& screen);
// Asks where to write the last run's lines (proposing the file in the data
// folder), writes them and says so.
void ExportPartsLines(PartsSource source, ReportScreen& screen);
} // namespace reports

class Trbuy_sale : public ReportScreen {
public:
    explicit Trbuy_sale(QWidget* parent = nullptr)
        : ReportScreen(reports::PartsPeriodReport(reports::PartsSource::Intake), parent)
    {
    }
};

class Trpart_service : public ReportScreen {
public:
    explicit Trpart_service(QWidget* parent = nullptr)
        : ReportScreen(reports::PartsPeriodReport(reports::PartsSource::Usage), parent)
    {
    }
};
