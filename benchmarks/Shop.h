#pragma once
#include <QString>

// The generated shop the screen benchmarks run on: build-bench/shop-<scale>,
// made by benchkeep-generate on first use and reused after. The scale comes
// from BENCHKEEP_BENCH_SCALE (default 0.01). Sets DataFolder and
// DatabaseFile; returns an empty text on success, else why not.
QString UseGeneratedShop();
QString GeneratedShopScale();

// Timings the summary pairs: BM_X against BM_X_BareSql, by name.
void RecordTiming(const QString& name, double milliseconds);
void PrintRatioSummary();

// Saves pictures of the job screen and two registers on the generated shop
// into `folder` (benchkeep_bench --grab-screens DIR).
int GrabScreens(const QString& folder);
