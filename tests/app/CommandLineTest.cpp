/*
 * Tests the command-line parser directly and the built program as a child process. The parser
 * cases check how arguments split into task, value, target, data folder, document and the
 * document's own options, and how mistakes are named. The process runs check exit status and
 * output. They check that --dump prints the same page dump the labels exporter builds in this
 * process, and that --pdf replaces an existing file only with --force. Database cases fill a
 * TempDataFolder through a fixture connection before the program runs.
 */
#include "TempDataFolder.h"
#include "app/CommandLine.h"
#include "app/DocumentExporters.h"
#include "data/Database.h"
#include "print/Exporters.h"
#include "print/PageDump.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
using Task = CommandLine::Task;

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// The built program, run with `arguments`.
ProgramRun benchkeep(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(BK_BENCHKEEP), arguments);
    ProgramRun r;
    // A run still going after 120 seconds is killed and comes back with status -1 and the process
    // error in err.
    if (!p.waitForFinished(120000)) {
        r.err = p.errorString();
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash counts as status -1 instead of its exit code.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
} // namespace

TEST(CommandLine, ProgramOptionsComeBeforeTheDocumentAndItsOwnOptionsAfter)
{
    const struct {
        QStringList args;
        Task task;
        QString value, target, document;
        QStringList documentOptions;
        QString dataFolder;
    } cases[] = {
        {{"--data-folder", "/srv/shop", "--pdf", "out.pdf", "labels", "--from", "1", "--to", "9"},
         Task::Pdf, "out.pdf", {}, "labels", {"--from", "1", "--to", "9"}, "/srv/shop"},
        // Document options may have the names of the program's own.
        {{"--dump", "--data-folder=/d", "partslist", "--by", "6", "--pdf", "x"},
         Task::Dump, {}, {}, "partslist", {"--by", "6", "--pdf", "x"}, "/d"},
        {{"--pdf", "x.pdf"}, Task::Pdf, "x.pdf", {}, {}, {}, {}},
        {{"--copy-data", "/srv/shop", "postgresql://server/benchkeep"},
         Task::CopyData, "/srv/shop", "postgresql://server/benchkeep", {}, {}, {}},
        {{"--create-data-folder", "/srv/new"}, Task::CreateDataFolder, "/srv/new", {}, {}, {}, {}},
        {{"--quit-when-shown", "--data-folder", "/d"}, Task::Window, {}, {}, {}, {}, "/d"},
        {{"-h"}, Task::Help, {}, {}, {}, {}, {}},
    };
    // Each case is parsed with a program name first, as argv has it. The second case shows that
    // once the document name appears, later options such as --pdf x belong to the document.
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(QStringList{"benchkeep"} + c.args);
        const std::string label = c.args.join(' ').toStdString();
        EXPECT_EQ(cl.problem, QString()) << label;
        EXPECT_EQ(cl.task, c.task) << label;
        EXPECT_EQ(cl.value, c.value) << label;
        EXPECT_EQ(cl.target, c.target) << label;
        EXPECT_EQ(cl.document, c.document) << label;
        EXPECT_EQ(cl.documentOptions, c.documentOptions) << label;
        EXPECT_EQ(cl.dataFolder, c.dataFolder) << label;
    }
    // --quit-when-shown is a flag beside the task, so it is checked outside the table.
    EXPECT_TRUE(ParseCommandLine({"benchkeep", "--quit-when-shown"}).quitWhenShown);
}

TEST(CommandLine, MistakesAreNamed)
{
    const struct {
        QStringList args;
        const char* named;
    } cases[] = {
        {{"--colour"}, "colour"},
        {{"--data-folder"}, "--data-folder"},
        {{"--copy-data", "/srv/shop"}, "TO"},
        {{"--create-database", ""}, "URI"},
        {{"--pdf", "x.pdf", "--dump", "labels"}, "together"},
        {{"--data-folder", "/d", "stray"}, "stray"},
    };
    for (const auto& c : cases) {
        // Each problem must contain the word that names the mistake: the unknown option, the
        // option left without its value, the missing TO, the empty URI, two tasks together, or the
        // stray argument.
        const QString problem = ParseCommandLine(QStringList{"benchkeep"} + c.args).problem;
        EXPECT_TRUE(problem.contains(QLatin1String(c.named))) << c.args.join(' ').toStdString() << ": "
                                                             << problem.toStdString();
    }
}

TEST(CommandLine, TheProgramAnswersHelpAndMistakesWithoutAWindow)
{
    const struct {
        QStringList args;
        int status;
        const char* stdoutHas;
        const char* stderrHas;
    } cases[] = {
        {{"--help"}, 0, "--dump", ""},
        {{"--colour", "red"}, 2, "", "Unknown option 'colour'"},
        {{"--create-data-folder"}, 2, "", "Missing value after '--create-data-folder'"},
        {{"--dump", "no-such-document"}, 2, "", "no document named no-such-document"},
    };
    // A command-line mistake exits with status 2 and its message on standard error. --help prints
    // to standard output and exits with 0.
    for (const auto& c : cases) {
        const ProgramRun r = benchkeep(c.args);
        const std::string label = c.args.join(' ').toStdString();
        EXPECT_EQ(r.status, c.status) << label << "\n" << r.err.toStdString();
        // An empty expected text is contained in any output, so those cases check only the other
        // stream.
        EXPECT_TRUE(r.out.contains(QLatin1String(c.stdoutHas))) << label << "\n" << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.stderrHas))) << label << "\n" << r.err.toStdString();
    }
}

TEST(CommandLine, DumpWritesThePagesOfTheDocumentTheExporterBuilds)
{
    TempDataFolder folder;
    {
        // The fixture connection closes at the end of this block, before the program opens the
        // same data.
        db::Connection c(QStringLiteral("fixture"));
        for (const char* no : {"00001", "00002", "00003"})
            db::Exec(c, QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_ADD4) values (:no, :name, 'ขอนแก่น')"),
                     {{QStringLiteral(":no"), QLatin1String(no)}, {QStringLiteral(":name"), QStringLiteral("ลูกค้า %1").arg(no)}});
    }
    const QStringList documentOptions = {"--from", "00002", "--to", "00003"};
    RegisterDocumentExporters();
    QString problem;
    // The exporter is built here with the same options to give the pages the program must print.
    // The range 00002 to 00003 leaves customer 00001 out.
    const std::optional<print::Document> d = print::FindExporter(QStringLiteral("labels"))->build(documentOptions, problem);
    ASSERT_TRUE(d.has_value()) << problem.toStdString();

    const ProgramRun r = benchkeep(QStringList{"--data-folder", folder.path(), "--dump", "labels"} << documentOptions);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The program's standard output must match the dump of the document built here exactly.
    EXPECT_EQ(r.out, print::PageDump(*d));
    EXPECT_EQ(d->texts("customer.name"), QStringList({"ลูกค้า 00002", "ลูกค้า 00003"}));
}

TEST(CommandLine, APdfReplacesAnExistingFileOnlyWhenForced)
{
    TempDataFolder folder;
    {
        db::Connection c(QStringLiteral("fixture"));
        db::Exec(c, QStringLiteral("insert into customer (CUST_NO, CUST_NAME) values ('00001', 'ลูกค้า')"));
    }
    const QString out = folder.path() + QStringLiteral("labels.pdf");
    {
        QFile existing(out);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("the shop's own file");
    }
    const QStringList args = {"--data-folder", folder.path(), "--pdf", out, "labels", "--from", "00001", "--to", "00001"};
    const ProgramRun refused = benchkeep(args);
    // Without --force the program exits with 1, names --force on standard error, and leaves the
    // existing file's bytes as they were.
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--force"))) << refused.err.toStdString();
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the shop's own file"));
    kept.close();

    // --force goes first, because options after the document name belong to the document.
    const ProgramRun forced = benchkeep(QStringList{"--force"} << args);
    EXPECT_EQ(forced.status, 0) << forced.err.toStdString();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("%PDF"));
}
