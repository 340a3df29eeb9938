// The reports of jobs on the generated shop: a month and a year of each
// report processed to the shown grid and totals, beside the report's own
// statement run bare (kept prepared, rows drained); the outstanding list;
// and a month of the progress report printed to PDF.
#include "BareSql.h"
#include "ReportTiming.h"
#include "Shop.h"
#include "documents/DocumentRegistry.h"
#include "print/Renderer.h"
#include "reports/ReportDocument.h"
#include "reports/ReportRun.h"
#include "reports/ReportWindows.h"
#include "ui/DateBox.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

// A named date range in the dd/mm/yyyy form the date boxes take. name becomes the period suffix of
// the benchmark's name.
struct Period {
    const char* name;
    QString from, to;
};
const Period Month{"Month", QStringLiteral("01/06/2560"), QStringLiteral("30/06/2560")};
const Period Year{"Year", QStringLiteral("01/01/2560"), QStringLiteral("31/12/2560")};


// The window's criteria for the period: the date range, or the month of
// the service tax report (the whole period's first month and year).
reports::Criteria criteriaOf(const reports::ReportSpec& spec, const Period& period)
{
    reports::Criteria c;
    // Only date-range and month criteria are filled. Any other criterion is left for Normalized to
    // settle.
    for (const reports::ReportCriterion& k : spec.criteria) {
        if (k.kind == reports::ReportCriterion::Kind::DateRange) {
            c.insert(k.flag, period.from);
            c.insert(k.secondFlag, period.to);
        } else if (k.kind == reports::ReportCriterion::Kind::Month) {
            // mid(3, 2) and mid(6, 4) take the month and the year out of dd/mm/yyyy. For example,
            // "01/06/2560" gives "06" and "2560".
            c.insert(k.flag, period.from.mid(3, 2));
            c.insert(k.secondFlag, period.from.mid(6, 4));
        }
    }
    // Both the window and the bare statement receive these same normalized values, so the two
    // sides of a pair read the same rows.
    return reports::Normalized(spec, c);
}

void fillBoxes(ReportScreen& screen, const reports::Criteria& criteria)
{
    // Each criterion goes to the date box of its flag if the screen has one, otherwise to the list
    // box of that flag. A key with neither is left unset.
    for (auto it = criteria.cbegin(); it != criteria.cend(); ++it) {
        if (DateBox* d = screen.dateBox(it.key()))
            d->setText(it.value());
        else if (QComboBox* l = screen.listBox(it.key()))
            l->setCurrentText(it.value());
    }
}

void processReport(benchmark::State& state, const std::function<ReportScreen*()>& make, const Period& period)
{
    if (!ShopReady(state))
        return;
    // The window is made and shown once, outside the timed loop, so only its process command is
    // measured.
    std::unique_ptr<ReportScreen> screen(make());
    screen->show();
    QApplication::processEvents();
    // The boxes are filled after the shown window has handled its pending events, and before
    // TimeProcessing starts timing.
    fillBoxes(*screen, criteriaOf(screen->spec(), period));
    TimeProcessing(state, *screen);
}

void processReportBare(benchmark::State& state, const reports::ReportSpec& spec, const Period& period)
{
    if (!ShopReady(state))
        return;
    BareConnection c;
    // The statement is built once from the same criteria. TimeDraining then reads it to its end on
    // every iteration.
    const reports::Statement s = spec.statement(criteriaOf(spec, period));
    TimeDraining(state, c, s);
}

void progressMonthToPdf(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    QTemporaryDir dir;
    documents::RegisterAll();
    reports::RegisterDocuments();
    // Documents are looked up by name in the registries filled just above, so both Register calls
    // must come before Build.
    db::Connection c(QStringLiteral("bench-report"));
    documents::Request request;
    request.options = {{QStringLiteral("--from"), Month.from}, {QStringLiteral("--to"), Month.to}};
    int pages = 0;
    for (auto _ : state) {
        // As the command line writes it: each page laid out, then written.
        documents::Built b = documents::Build(c, QStringLiteral("progress-report"), request);
        // takePages hands the page source over. A null source means the build failed, and problem
        // says why.
        const std::unique_ptr<print::PageSource> source = b.takePages();
        if (!source) {
            state.SkipWithError(b.problem.toStdString().c_str());
            return;
        }
        // WritePdf fills pages with the count it wrote, which feeds the counters below.
        if (!print::WritePdf(*source, dir.filePath(QStringLiteral("progress.pdf")), nullptr, &pages)) {
            state.SkipWithError("the PDF was not written");
            return;
        }
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(double(pages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}

template <class Window>
void addReport(const char* name, reports::ReportSpec (*declaration)(), bool hasPeriod)
{
    const reports::ReportSpec spec = declaration();
    // The lambda captures nothing, so one copy serves both periods' registrations.
    const auto make = [] { return static_cast<ReportScreen*>(new Window); };
    // Reports without a period get only the month run, and their names carry no suffix:
    // "BM_Report_Outstanding" rather than "BM_Report_Outstanding_Month".
    for (const Period& period : hasPeriod ? QList<Period>{Month, Year} : QList<Period>{Month}) {
        const std::string base = std::string("BM_Report_") + name + (hasPeriod ? std::string("_") + period.name : "");
        // The window's benchmark gets the factory rather than a window, so each run makes and owns
        // its own window.
        benchmark::RegisterBenchmark(base.c_str(), [make, period](benchmark::State& s) { processReport(s, make, period); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
        benchmark::RegisterBenchmark((base + "_BareSql").c_str(), [spec, period](benchmark::State& s) {
            processReportBare(s, spec, period);
        })->Unit(benchmark::kMillisecond)->MinTime(0.2);
    }
}

// Runs during static initialization, so every benchmark is registered before the benchmark main
// lists or runs them. The bool itself is never read.
const bool registered = [] {
    addReport<TfMaster3>("Progress", &reports::ProgressReport, true);
    addReport<TfMaster4>("Outstanding", &reports::OutstandingReport, false);
    addReport<TfMaster2>("Income", &reports::IncomeReport, true);
    addReport<TfMaster5>("Customers", &reports::CustomerReport, true);
    addReport<TfMaster6>("Technicians", &reports::TechnicianReport, true);
    addReport<TfMaster7>("ProductTypes", &reports::ProductTypeReport, true);
    addReport<TsTax_Sv>("ServiceTax", &reports::ServiceTaxReport, true);
    benchmark::RegisterBenchmark("BM_Report_ProgressMonthToPdf", progressMonthToPdf)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return true;
}();

} // namespace
