// Peak memory of the longest documents on the generated shop: the label
// sheet and the customer list of every customer, and the parts list of every
// part, each written as a PDF by the program itself (benchkeep --pdf) in a
// process of its own, so that no case's peak hides another's. The peak is
// the child's largest resident set (wait4's ru_maxrss), reported as the
// counter peak_rss_mb beside the pages and pages per second.
#include "Shop.h"
#include "common/Globals.h"
#include "data/Database.h"

#include <QFile>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <cstring>
#include <fcntl.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    QString problem;
    double peakMb = 0;
    int pages = 0;
};

// benchkeep --data-folder <shop> --pdf <file> <document> <options>, its
// standard error kept in a file for the page count or the failure.
Run runProgram(const QString& document, const QStringList& options, const QTemporaryDir& dir)
{
    const QString pdf = dir.filePath(QStringLiteral("document.pdf"));
    const QString log = dir.filePath(QStringLiteral("stderr.txt"));
    QFile::remove(pdf);
    QStringList args{QStringLiteral(BENCHKEEP_EXE), QStringLiteral("--data-folder"), DataFolder,
                     QStringLiteral("--pdf"), pdf, document};
    args += options;
    std::vector<QByteArray> bytes;
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    Run run;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const QByteArray logPath = log.toLocal8Bit();
    posix_spawn_file_actions_addopen(&files, 2, logPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv.front(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        run.problem = QStringLiteral("the program did not start: %1").arg(QString::fromLocal8Bit(strerror(spawned)));
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        run.problem = QStringLiteral("waiting for the program failed");
        return run;
    }
    QFile errors(log);
    const QString text = errors.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(errors.readAll()) : QString();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.problem = QStringLiteral("the program failed: ") + text.trimmed();
        return run;
    }
    static const QRegularExpression wrote(QStringLiteral("\\((\\d+) pages\\)"));
    run.pages = wrote.match(text).captured(1).toInt();
    run.peakMb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.ok = true;
    return run;
}

// The range of every customer code, for the documents picked by code.
QStringList everyCustomer()
{
    db::Connection c(QStringLiteral("bench-memory"));
    QSqlQuery q = db::Run(c, QStringLiteral("select min(CUST_NO), max(CUST_NO) from customer"));
    q.next();
    return {QStringLiteral("--mode"), QStringLiteral("code"), QStringLiteral("--from"), q.value(0).toString(),
            QStringLiteral("--to"), q.value(1).toString()};
}

void peakMemory(benchmark::State& state, const QString& name, const QString& document, bool customers)
{
    const QString problem = UseGeneratedShop();
    if (!problem.isEmpty())
        return state.SkipWithError(problem.toStdString().c_str());
    QStringList options;
    try {
        options = customers ? everyCustomer() : QStringList{QStringLiteral("--by"), QStringLiteral("6")};
    } catch (const db::Error& e) {
        return state.SkipWithError(e.detail().toStdString().c_str());
    }
    QTemporaryDir dir;
    Run run;
    for (auto _ : state) {
        run = runProgram(document, options, dir);
        if (!run.ok)
            return state.SkipWithError(run.problem.toStdString().c_str());
    }
    state.counters["peak_rss_mb"] = run.peakMb;
    state.counters["pages"] = run.pages;
    state.counters["pages_per_s"] =
        benchmark::Counter(double(run.pages) * double(state.iterations()), benchmark::Counter::kIsRate);
    RecordPeakMemory(name, run.peakMb);
}

const bool registered = [] {
    const struct {
        const char* name;
        const char* document;
        bool customers;
    } cases[] = {
        {"BM_PeakMemory_LabelsOfEveryCustomer", "labels", true},
        {"BM_PeakMemory_CustomerListOfEveryCustomer", "customer-list", true},
        {"BM_PeakMemory_PartsListOfEveryPart", "partslist", false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name), document = QString::fromLatin1(c.document);
        const bool customers = c.customers;
        benchmark::RegisterBenchmark(c.name, [name, document, customers](benchmark::State& s) {
            peakMemory(s, name, document, customers);
        })->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
    }
    return true;
}();

} // namespace
