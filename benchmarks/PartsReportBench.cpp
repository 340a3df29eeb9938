// The parts period reports on the generated shop: a month of parts intake
// and of parts usage processed to the shown grid and totals, beside their
// statements run bare; and a year of parts usage exported to CSV (rows/s),
// by the Export command and with the run before it.
#include "BareSql.h"
#include "ReportTiming.h"
#include "Shop.h"
#include "reports/PartsExport.h"
#include "reports/PartsPeriodWindow.h"
#include "reports/ReportRun.h"
#include "ui/DateBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>

namespace {

using reports::PartsSource;

const QString MonthFrom = QStringLiteral("01/06/2560"), MonthTo = QStringLiteral("30/06/2560");
const QString YearFrom = QStringLiteral("01/01/2560"), YearTo = QStringLiteral("31/12/2560");

reports::Criteria criteria(PartsSource source, const QString& from, const QString& to, const db::Connection& c)
{
    const reports::ReportSpec spec = reports::PartsPeriodReport(source);
    reports::Criteria k = {{QStringLiteral("--from"), from}, {QStringLiteral("--to"), to}};
    k.insert(reports::TaxFlag, spec.criteria.at(1).values.value(spec.criteria.at(1).initialFrom(c)));
    return reports::Normalized(spec, k);
}

void processMonth(benchmark::State& state, PartsSource source)
{
    if (!ShopReady(state))
        return;
    std::unique_ptr<ReportScreen> screen(source == PartsSource::Intake ? static_cast<ReportScreen*>(new Trbuy_sale)
                                                                       : new Trpart_service);
    screen->show();
    QApplication::processEvents();
    screen->dateBox(QStringLiteral("--from"))->setText(MonthFrom);
    screen->dateBox(QStringLiteral("--to"))->setText(MonthTo);
    TimeProcessing(state, *screen);
}

void processMonthBare(benchmark::State& state, PartsSource source)
{
    if (!ShopReady(state))
        return;
    BareConnection c;
    const reports::Statement s =
        reports::PartsPeriodReport(source).statement(criteria(source, MonthFrom, MonthTo, c));
    TimeDraining(state, c, s);
}

// A year of parts usage to CSV. `withRun`: the query and its derived
// figures each time, then the file; otherwise the file alone, as the
// window's Export writes the rows its run already holds.
void exportUsageYear(benchmark::State& state, bool withRun)
{
    if (!ShopReady(state))
        return;
    QTemporaryDir dir;
    db::Connection c(QStringLiteral("bench-parts-export"));
    const reports::ReportSpec spec = reports::PartsPeriodReport(PartsSource::Usage);
    const reports::Criteria k = criteria(PartsSource::Usage, YearFrom, YearTo, c);
    std::optional<reports::Result> shown;
    if (!withRun)
        shown = reports::Run(c, spec, k);
    qint64 rows = 0;
    for (auto _ : state) {
        const reports::Result r = withRun ? reports::Run(c, spec, k) : reports::Result{};
        const reports::ReportRows& written = withRun ? r.rows : shown->rows;
        const reports::ExportWritten w =
            reports::WritePartsExport(dir.filePath(QStringLiteral("Report_Use.csv")), PartsSource::Usage, written);
        if (!w.error.isEmpty()) {
            state.SkipWithError(w.error.toStdString().c_str());
            return;
        }
        rows += written.size();
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
    state.counters["rows_per_s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}

const bool registered = [] {
    for (const auto& [name, source] : {std::pair{"Intake", PartsSource::Intake}, std::pair{"Usage", PartsSource::Usage}}) {
        const std::string base = std::string("BM_PartsReport_") + name + "_Month";
        benchmark::RegisterBenchmark(base.c_str(), [source](benchmark::State& s) { processMonth(s, source); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
        benchmark::RegisterBenchmark((base + "_BareSql").c_str(),
                                     [source](benchmark::State& s) { processMonthBare(s, source); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }
    benchmark::RegisterBenchmark("BM_PartsReport_UsageYearToCsv", [](benchmark::State& s) { exportUsageYear(s, false); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_PartsReport_UsageYearRunToCsv", [](benchmark::State& s) { exportUsageYear(s, true); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(3.0)
        ->UseRealTime();
    return true;
}();

} // namespace
