#include "Shop.h"
#include "common/Globals.h"
#include "data/NewDataFolder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// From launch of the program to its main window shown, as a separate
// process: the program quits as soon as the window is on screen.
void BM_StartupToShownMainWindow(benchmark::State& state)
{
    static QTemporaryDir folder;
    static const QString created = CreateDataFolder(folder.path(), QStringLiteral("bench"));
    if (!created.isEmpty()) {
        state.SkipWithError(created.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        QProcess program;
        program.start(QStringLiteral(BENCHKEEP_EXE),
                      {QStringLiteral("--data-folder"), folder.path(), QStringLiteral("--quit-when-shown")});
        if (!program.waitForFinished(30000) || program.exitCode() != 0) {
            state.SkipWithError("the program did not start and quit");
            return;
        }
    }
}
BENCHMARK(BM_StartupToShownMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same on the generated shop: start-up must not grow with the data.
void BM_StartupOnGeneratedShop(benchmark::State& state)
{
    const QString problem = UseGeneratedShop();
    if (!problem.isEmpty()) {
        state.SkipWithError(problem.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        QProcess program;
        program.start(QStringLiteral(BENCHKEEP_EXE),
                      {QStringLiteral("--data-folder"), DataFolder, QStringLiteral("--quit-when-shown")});
        if (!program.waitForFinished(30000) || program.exitCode() != 0) {
            state.SkipWithError("the program did not start and quit");
            return;
        }
    }
}
BENCHMARK(BM_StartupOnGeneratedShop)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace
