#include "Shop.h"
#include "app/Globals.h"
#include "data/NewDataFolder.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <cstdio>

QString GeneratedShopScale()
{
    const QString scale = qEnvironmentVariable("BENCHKEEP_BENCH_SCALE");
    return scale.isEmpty() ? QStringLiteral("0.01") : scale;
}

QString UseGeneratedShop()
{
    static const QString problem = [] {
        const QString folder = QStringLiteral(BENCHKEEP_BENCH_DIR "/shop-") + GeneratedShopScale();
        if (!QFile::exists(QDir(folder).filePath(DatabaseFileName))) {
            std::fprintf(stderr, "generating %s ...\n", folder.toStdString().c_str());
            QProcess generate;
            generate.setProcessChannelMode(QProcess::ForwardedChannels);
            generate.start(QStringLiteral(BENCHKEEP_GENERATE_EXE),
                           {QStringLiteral("--out"), folder, QStringLiteral("--scale"), GeneratedShopScale()});
            if (!generate.waitForFinished(-1) || generate.exitCode() != 0)
                return QStringLiteral("benchkeep-generate failed");
        }
        DataFolder = folder + QLatin1Char('/');
        DatabaseFile = DataFolder + DatabaseFileName;
        DbMaxConnections = 5;
        DbMultiUser = true;
        UserLevel = 1;
        return QString();
    }();
    return problem;
}

namespace {
QMap<QString, double>& timings()
{
    static QMap<QString, double> map;
    return map;
}
} // namespace

void RecordTiming(const QString& name, double milliseconds) { timings()[name] = milliseconds; }

void PrintRatioSummary()
{
    const QString bare = QStringLiteral("_BareSql");
    std::printf("\nShop scale %s: each screen action against the bare SQL of the same rows\n",
                GeneratedShopScale().toStdString().c_str());
    std::printf("%-44s %10s %10s %7s  %s\n", "action", "ms", "bare ms", "ratio", "target");
    for (auto it = timings().cbegin(); it != timings().cend(); ++it) {
        if (it.key().endsWith(bare))
            continue;
        const auto base = timings().constFind(it.key() + bare);
        if (base == timings().cend()) {
            const bool startup = it.key().contains(QLatin1String("Startup"));
            std::printf("%-44s %10.3f %10s %7s  %s\n", it.key().toStdString().c_str(), it.value(), "-", "-",
                        startup ? (it.value() < 1000 ? "ok (<1 s)" : "MISSED (<1 s)") : "");
            continue;
        }
        const double ratio = base.value() > 0 ? it.value() / base.value() : 0;
        const bool ok = ratio <= 2.0 && it.value() < 100.0;
        std::printf("%-44s %10.3f %10.3f %7.2f  %s\n", it.key().toStdString().c_str(), it.value(), base.value(),
                    ratio, ok ? "ok" : (it.value() < 100.0 ? "ratio > 2" : "MISSED (>100 ms)"));
    }
}
