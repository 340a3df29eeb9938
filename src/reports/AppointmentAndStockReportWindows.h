#pragma once
#include "reports/AppointmentAndStockReports.h"
#include "reports/ReportScreen.h"

// The appointment, reorder-point and service-charge report windows, each a
// ReportScreen with its declaration (AppointmentAndStockReports.h).
class Trep_appointment : public ReportScreen {
public:
    explicit Trep_appointment(QWidget* parent = nullptr) : ReportScreen(reports::AppointmentReport(), parent) {}
};

class TPoint : public ReportScreen {
public:
    explicit TPoint(QWidget* parent = nullptr) : ReportScreen(reports::ReorderReport(), parent) {}
};

class Trep_service : public ReportScreen {
public:
    explicit Trep_service(QWidget* parent = nullptr) : ReportScreen(reports::ServiceChargeReport(), parent) {}
};
