/*
 * Prepares the shop data the benchmarks run against and prints their results. UseGeneratedShop
 * runs the generator once per process if the folder for the current scale and edition has no
 * database, then points the global data folder and database settings at it. ShopReady turns a
 * failure into a skipped benchmark. EmptyShop switches those globals to an empty shop for its
 * lifetime and restores them when destroyed. Benchmarks record timings and peak memory by name
 * into process-wide maps, and PrintRatioSummary reads them at the end.
 */
#include "Shop.h"

#include <benchmark/benchmark.h>
#include "common/Globals.h"
#include "data/NewDataFolder.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <cstdio>

// An unset or empty variable gives 0.01; the scale names the shop folder and is passed to the
// generator, so each scale keeps its own data.
QString GeneratedShopScale()
{
    const QString scale = qEnvironmentVariable("BENCHKEEP_BENCH_SCALE");
    return scale.isEmpty() ? QStringLiteral("0.01") : scale;
}

// Raised whenever benchkeep-generate writes different data, so that a shop
// made by an older generator is not measured again as if it were current.
const char* const GeneratedShopEdition = "2";

QString UseGeneratedShop()
{
    // The static lambda runs once per process; later calls return the same text without
    // regenerating or resetting globals, and an empty string means success.
    static const QString problem = [] {
        // For example, scale 0.01 gives the folder "<bench dir>/shop-0.01-e2".
        const QString folder = QStringLiteral(BENCHKEEP_BENCH_DIR "/shop-") + GeneratedShopScale()
            + QStringLiteral("-e") + QLatin1String(GeneratedShopEdition);
        // Only a missing database file starts generation; a folder that already has one is reused
        // as it is.
        if (!QFile::exists(QDir(folder).filePath(DatabaseFileName))) {
            std::fprintf(stderr, "generating %s ...\n", folder.toStdString().c_str());
            QProcess generate;
            generate.setProcessChannelMode(QProcess::ForwardedChannels);
            generate.start(QStringLiteral(BENCHKEEP_GENERATE_EXE),
                           {QStringLiteral("--out"), folder, QStringLiteral("--scale"), GeneratedShopScale()});
            // It waits with no timeout; a failed start or a nonzero exit returns the message and
            // leaves the globals unchanged.
            if (!generate.waitForFinished(-1) || generate.exitCode() != 0)
                return QStringLiteral("benchkeep-generate failed");
        }
        // The trailing slash is needed because DatabaseFile is built by plain concatenation.
        DataFolder = folder + QLatin1Char('/');
        DatabaseFile = DataFolder + DatabaseFileName;
        DbMaxConnections = 5;
        DbMultiUser = true;
        UserLevel = 1;
        return QString();
    }();
    return problem;
}

// The current folder and file are saved before the body changes them, so the destructor restores
// them even when m_ready stays false.
EmptyShop::EmptyShop() : m_folder(DataFolder), m_file(DatabaseFile)
{
    const QString folder = QStringLiteral(BENCHKEEP_BENCH_DIR "/shop-empty");
    // A non-empty result from CreateDataFolder counts as failure and returns with the globals
    // untouched.
    if (!QFile::exists(QDir(folder).filePath(DatabaseFileName)) &&
        !CreateDataFolder(folder, QStringLiteral("bench")).isEmpty())
        return;
    DataFolder = folder + QLatin1Char('/');
    DatabaseFile = DataFolder + DatabaseFileName;
    m_ready = true;
}

// It restores whatever was current at construction, so nested instances must end in reverse order.
EmptyShop::~EmptyShop()
{
    DataFolder = m_folder;
    DatabaseFile = m_file;
}

namespace {
// A second record under the same name overwrites the first, and QMap iterates in key order, so
// rows print sorted by name.
QMap<QString, double>& timings()
{
    static QMap<QString, double> map;
    return map;
}

QMap<QString, double>& peaks()
{
    static QMap<QString, double> map;
    return map;
}
} // namespace

// On false the benchmark is already marked skipped, so the caller should return without running
// iterations.
bool ShopReady(benchmark::State& state)
{
    const QString problem = UseGeneratedShop();
    if (problem.isEmpty())
        return true;
    state.SkipWithError(problem.toStdString().c_str());
    return false;
}

void RecordTiming(const QString& name, double milliseconds) { timings()[name] = milliseconds; }
void RecordPeakMemory(const QString& name, double megabytes) { peaks()[name] = megabytes; }

namespace {
void printPeaks()
{
    if (peaks().isEmpty())
        return;
    // A peak of exactly 150 MB counts as missed.
    constexpr double TargetMb = 150;
    std::printf("\nPeak memory of the longest documents (the program writing the PDF)\n");
    std::printf("%-48s %9s  %s\n", "document", "peak MB", "target");
    for (auto it = peaks().cbegin(); it != peaks().cend(); ++it)
        std::printf("%-48s %9.1f  %s\n", it.key().toStdString().c_str(), it.value(),
                    it.value() < TargetMb ? "ok (<150 MB)" : "MISSED (<150 MB)");
}
} // namespace

namespace {
// A document is built, and a month of a report shown, in under 50 ms; a
// year of a report in under 1 s; the reorder report over every part in
// under 0.5 s; any other screen action in under 100 ms.
double timeLimit(const QString& action)
{
    // The first matching rule wins, so a _Year report gets 1000 ms before the _Month and document
    // checks, and names matching no rule get 100 ms.
    if (action == QLatin1String("BM_Report_Reorder_AllParts"))
        return 500.0;
    if (action.startsWith(QLatin1String("BM_Report_")) && action.endsWith(QLatin1String("_Year")))
        return 1000.0;
    if (action.startsWith(QLatin1String("BM_Document_")) || action.endsWith(QLatin1String("_Month")))
        return 50.0;
    return 100.0;
}
} // namespace

void PrintRatioSummary()
{
    const QString bare = QStringLiteral("_BareSql");
    const QString empty = QStringLiteral("_EmptyShop");
    const QString paint = QStringLiteral("_PaintOnly");
    std::printf("\nShop scale %s: each screen action against the bare SQL of the same rows\n"
                "(a screen's opening also against the same screen opened on an empty shop, an action\n"
                "measured to the painted screen also against one whole paint of that screen:\n"
                "the fixed column)\n",
                GeneratedShopScale().toStdString().c_str());
    std::printf("%-48s %9s %9s %9s %7s  %s\n", "action", "ms", "bare ms", "fixed ms", "ratio", "target");
    const auto& all = timings();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        // Companion entries serve only as references and get no row of their own.
        if (it.key().endsWith(bare) || it.key().endsWith(empty) || it.key().endsWith(paint))
            continue;
        const std::string name = it.key().toStdString();
        const auto base = all.constFind(it.key() + bare);
        // Without a bare-SQL companion there is no ratio, and only names containing Startup are
        // judged, against 1 s.
        if (base == all.cend()) {
            const bool startup = it.key().contains(QLatin1String("Startup"));
            std::printf("%-48s %9.3f %9s %9s %7s  %s\n", name.c_str(), it.value(), "-", "-", "-",
                        startup ? (it.value() < 1000 ? "ok (<1 s)" : "MISSED (<1 s)") : "");
            continue;
        }
        // A screen's fixed cost (widgets, its connection) does not grow with
        // the data; the ratio judges what the data adds to it.
        auto fixed = all.constFind(it.key() + empty);
        // The empty-shop companion is preferred over the paint-only one; with neither, the fixed
        // cost is 0.
        if (fixed == all.cend())
            fixed = all.constFind(it.key() + paint);
        // For example, 12 ms against bare 3 and fixed 2 gives reference 5 and ratio 2.4; a zero
        // reference gives ratio 0, which passes.
        const double reference = base.value() + (fixed == all.cend() ? 0.0 : fixed.value());
        const double ratio = reference > 0 ? it.value() / reference : 0;
        // A document is built in under 50 ms, a screen action in under 100.
        const double limit = timeLimit(it.key());
        // Over the time limit the row shows MISSED whatever the ratio, and "ratio > 2" appears
        // only under the limit.
        const bool ok = ratio <= 2.0 && it.value() < limit;
        const std::string fixedText = fixed == all.cend() ? "-" : QString::number(fixed.value(), 'f', 3).toStdString();
        std::printf("%-48s %9.3f %9.3f %9s %7.2f  %s\n", name.c_str(), it.value(), base.value(), fixedText.c_str(),
                    ratio, ok ? "ok" : (it.value() < limit ? "ratio > 2" : QStringLiteral("MISSED (>%1 ms)").arg(limit).toStdString().c_str()));
    }
    // The peak table follows and prints only if some peak was recorded.
    printPeaks();
}
