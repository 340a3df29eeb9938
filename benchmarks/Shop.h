#pragma once
#include <QString>

// The generated shop the screen benchmarks run on:
// build-bench/shop-<scale>-e<edition>, made by benchkeep-generate on first
// use and reused after. The scale comes from BENCHKEEP_BENCH_SCALE (default
// 0.01). Sets DataFolder and
// DatabaseFile; returns an empty text on success, else why not.
QString UseGeneratedShop();
QString GeneratedShopScale();

namespace benchmark {
class State;
}
// UseGeneratedShop for a benchmark: false, with the benchmark skipped and
// the reason given, when there is no shop.
bool ShopReady(benchmark::State& state);

// While alive, the program works on an empty shop (build-bench/shop-empty,
// made on first use) instead of the generated one: what a screen costs when
// there is no data to read, its fixed cost of building widgets.
class EmptyShop {
public:
    EmptyShop();
    ~EmptyShop();
    EmptyShop(const EmptyShop&) = delete;
    EmptyShop& operator=(const EmptyShop&) = delete;
    bool ready() const { return m_ready; }

private:
    QString m_folder, m_file;
    bool m_ready = false;
};

// Timings the summary pairs: BM_X against BM_X_BareSql, by name, plus
// BM_X_EmptyShop where the action builds a screen.
void RecordTiming(const QString& name, double milliseconds);
void PrintRatioSummary();
// The peak memory of a document written by the program, for the summary's
// memory lines (target: under 150 MB).
void RecordPeakMemory(const QString& name, double megabytes);

// Saves pictures of the job screen and two registers on the generated shop
// into `folder` (benchkeep_bench --grab-screens DIR).
int GrabScreens(const QString& folder);
