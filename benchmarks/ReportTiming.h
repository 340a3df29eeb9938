#pragma once
#include "BareSql.h"
#include "reports/ReportDeclaration.h"
#include "reports/ReportScreen.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The two sides every report benchmark pairs: the window's process command
// to the shown grid and totals, and the report's own statement kept
// prepared and read to its end.

inline void TimeProcessing(benchmark::State& state, ReportScreen& screen)
{
    qsizetype rows = 0;
    for (auto _ : state) {
        screen.process();
        QApplication::processEvents();
        rows = screen.result().rows.size();
    }
    state.counters["rows"] = double(rows);
}

inline void TimeDraining(benchmark::State& state, const BareConnection& c, const reports::Statement& s)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(drain(c, s.sql, s.params));
}
