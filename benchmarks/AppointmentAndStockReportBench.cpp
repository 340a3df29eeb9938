// The appointment, reorder-point and service-charge reports on the
// generated shop, each beside its own statement run bare (kept prepared,
// rows drained): a month of appointments processed to the grid (and one
// whole paint of that window, its fixed cost), a month of
// service charges of a prefix and the reorder report over every part, each
// run to the rows its printed list pages.
#include "BareSql.h"
#include "ReportTiming.h"
#include "Shop.h"
#include "reports/AppointmentAndStockReportWindows.h"
#include "reports/ReportRun.h"
#include "ui/DateBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const reports::Criteria June = {{QStringLiteral("--from"), QStringLiteral("01/06/2560")},
                                {QStringLiteral("--to"), QStringLiteral("30/06/2560")}};

reports::Criteria criteriaOf(const reports::ReportSpec& spec, reports::Criteria c)
{
    if (spec.criterion(QStringLiteral("--state")))
        c.insert(QStringLiteral("--state"), QStringLiteral("all"));
    return reports::Normalized(spec, c);
}

// The appointment window with June's criteria set, shown.
std::unique_ptr<Trep_appointment> appointmentWindow()
{
    auto screen = std::make_unique<Trep_appointment>();
    screen->show();
    QApplication::processEvents();
    const reports::Criteria c = criteriaOf(screen->spec(), June);
    screen->dateBox(QStringLiteral("--from"))->setDateText(c.value(QStringLiteral("--from")));
    screen->dateBox(QStringLiteral("--to"))->setDateText(c.value(QStringLiteral("--to")));
    screen->choice(QStringLiteral("--state"))->button(3)->setChecked(true);
    return screen;
}

void appointmentsMonth(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    const auto screen = appointmentWindow();
    TimeProcessing(state, *screen);
}

// The least the month's processing can cost on screen, reading nothing:
// one whole paint of the window showing the month's rows.
void appointmentsMonthPaintOnly(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    const auto screen = appointmentWindow();
    screen->process();
    QApplication::processEvents();
    for (auto _ : state)
        screen->repaint();
    state.counters["rows"] = screen->result().rows.size();
}

// The report's run: its statement, derived fields and sums.
void run(benchmark::State& state, const reports::ReportSpec& spec, const reports::Criteria& given)
{
    if (!ShopReady(state))
        return;
    db::Connection c(QStringLiteral("bench-stock-report"));
    const reports::Criteria criteria = criteriaOf(spec, given);
    int rows = 0;
    for (auto _ : state)
        rows = reports::Run(c, spec, criteria).rows.size();
    state.counters["rows"] = rows;
}

void bare(benchmark::State& state, const reports::ReportSpec& spec, const reports::Criteria& given)
{
    if (!ShopReady(state))
        return;
    BareConnection c;
    const reports::Statement s = spec.statement(criteriaOf(spec, given));
    TimeDraining(state, c, s);
}

// `minTime`: a run of half a second needs a few seconds for more than one
// iteration, so that one slow first run does not stand for the report.
void add(const char* name, benchmark::internal::Benchmark* mine, const reports::ReportSpec& spec,
         const reports::Criteria& criteria, double minTime = 0.2)
{
    mine->Unit(benchmark::kMillisecond)->MinTime(minTime);
    benchmark::RegisterBenchmark((std::string(name) + "_BareSql").c_str(), [spec, criteria](benchmark::State& s) {
        bare(s, spec, criteria);
    })->Unit(benchmark::kMillisecond)->MinTime(minTime);
}

const bool registered = [] {
    add("BM_Report_Appointments_Month", benchmark::RegisterBenchmark("BM_Report_Appointments_Month", appointmentsMonth),
        reports::AppointmentReport(), June);
    benchmark::RegisterBenchmark("BM_Report_Appointments_Month_PaintOnly", appointmentsMonthPaintOnly)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
    reports::Criteria charges = June;
    charges.insert(QStringLiteral("--prefix"), QStringLiteral("00"));
    const reports::ReportSpec chargeSpec = reports::ServiceChargeReport();
    add("BM_Report_ServiceCharges_Month",
        benchmark::RegisterBenchmark("BM_Report_ServiceCharges_Month",
                                     [chargeSpec, charges](benchmark::State& s) { run(s, chargeSpec, charges); }),
        chargeSpec, charges);
    const reports::ReportSpec reorderSpec = reports::ReorderReport();
    add("BM_Report_Reorder_AllParts",
        benchmark::RegisterBenchmark("BM_Report_Reorder_AllParts",
                                     [reorderSpec](benchmark::State& s) { run(s, reorderSpec, {}); }),
        reorderSpec, {}, 2.0);
    return true;
}();

} // namespace
