/*
 * Measures the report printer on a long generated report. longReport declares a page header, a
 * three-column detail band and a footer carrying the page number, fills the report with 6800
 * generated rows, and returns the laid-out document. One benchmark builds that document and writes
 * it as a PDF into a temporary folder on each iteration, then reports pages and pages per second.
 * The other only builds and paginates it. The difference between the two is therefore the cost of
 * writing the PDF.
 */
#include "print/Renderer.h"
#include "print/Report.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// A long list of Thai rows: the layout, pagination and PDF writing of a
// report of about 200 pages. Reported as pages per second.
print::Document longReport()
{
    print::Report r;
    r.documentTitle = QStringLiteral("รายงานทดสอบ");
    r.pageHeader.height = 14;
    r.pageHeader.text(QStringLiteral("title"), {0, 0, 120, 10}, print::Fixed(QStringLiteral("รายงานการซ่อมประจำเดือน")),
                      {.pointSize = 18, .bold = true});
    r.detail.height = 7;
    r.detail.text(QStringLiteral("no"), {0, 0, 12, 7}, print::RowNumber())
        .text(QStringLiteral("name"), {14, 0, 110, 7}, print::Field(QStringLiteral("NAME")))
        .text(QStringLiteral("sum"), {150, 0, 40, 7}, print::Number(QStringLiteral("SUM"), QStringLiteral("##,###,##0.00")),
              {.align = print::Align::Right});
    r.sumFields = {QStringLiteral("SUM")};
    r.pageFooter.height = 10;
    r.pageFooter.text(QStringLiteral("page"), {170, 2, 20, 6}, print::PageNumber());
    QList<print::Row> rows;
    // The row count sets the page count the benchmark names. Changing it, or any band height,
    // changes what the pages counters report.
    for (int i = 0; i < 6800; ++i)
        rows.append({{QStringLiteral("NAME"), QStringLiteral("นายสมชาย ใจดี ซ่อมเครื่องปรับอากาศ %1").arg(i)},
                     {QStringLiteral("SUM"), 1234.5 + i}});
    return print::Build(r, rows);
}

void BM_Report200PagesToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        const print::Document document = longReport();
        // pages keeps the last iteration's count. Every iteration builds the same document, so the
        // count is the same each time.
        pages = document.pageCount();
        // The same file name is written again on every iteration. A failed write stops the
        // benchmark with an error instead of timing a partial run.
        if (!print::WritePdf(document, dir.filePath(QStringLiteral("report.pdf")))) {
            state.SkipWithError("the PDF was not written");
            return;
        }
    }
    state.counters["pages"] = pages;
    // kIsRate divides the value by the measured time. Pages times iterations therefore gives the
    // pages written per second across all three runs.
    state.counters["pages_per_s"] = benchmark::Counter(double(pages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
// Fixed at three iterations rather than a count chosen by the library from the time taken.
BENCHMARK(BM_Report200PagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

namespace {
void BM_Report200PagesLayoutOnly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(longReport().pageCount());
}
BENCHMARK(BM_Report200PagesLayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
