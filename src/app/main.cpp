#include "app/CommandLine.h"
#include "app/ProgramApplication.h"
#include "app/DocumentExporters.h"
#include "app/SerialCashDrawer.h"
#include "app/StartUp.h"
#include "app/TPservice.h"
#include "common/Globals.h"
#include "common/ProgramIdentity.h"
#include "common/Log.h"
#include "data/CopyData.h"
#include "data/NewDataFolder.h"
#include "print/Exporters.h"
#include "print/PageDump.h"
#include "print/PreviewSinks.h"
#include "print/Renderer.h"
#include "ui/QtDialogs.h"
#include "ui/ThaiFont.h"

#include <QApplication>
#include <QFileInfo>
#include <QDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <exception>

namespace {
// benchkeep --create-data-folder DIR: the administrator's password is read
// from standard input (one line), so it never shows in a process list.
int createDataFolder(const QString& folder)
{
    QTextStream in(stdin);
    const QString password = in.readLine();
    const QString problem = CreateDataFolder(folder, password);
    QTextStream err(stderr);
    if (!problem.isEmpty()) {
        err << problem << Qt::endl;
        return 1;
    }
    err << "created " << QDir(folder).filePath(DatabaseFileName) << Qt::endl;
    return 0;
}

// benchkeep --create-database URI: the shop's tables in an empty PostgreSQL
// database; the administrator's password on standard input.
int createDatabase(const QString& uri)
{
    QTextStream in(stdin);
    const QString password = in.readLine();
    const QString problem = CreateServerDatabase(uri, password);
    QTextStream err(stderr);
    if (!problem.isEmpty()) {
        err << problem << Qt::endl;
        return 1;
    }
    err << "created " << uri << Qt::endl;
    return 0;
}

// benchkeep --copy-data FROM TO: a whole shop between data.abs and a server.
int copyData(const QString& from, const QString& to)
{
    const copydata::Outcome o = copydata::Copy(from, to);
    QTextStream err(stderr);
    if (!o.report.isEmpty())
        err << o.report << Qt::endl;
    err << o.message << Qt::endl;
    return o.ok ? 0 : 1;
}

// Prints the documents of --pdf and --dump when none, or an unknown one, is named.
const print::Exporter* exporterNamed(const QString& name, const QString& usage)
{
    if (const print::Exporter* exporter = print::FindExporter(name))
        return exporter;
    QTextStream err(stderr);
    if (!name.isEmpty())
        err << "no document named " << name << "\n";
    err << "usage: " << usage << "\ndocuments:\n";
    for (const print::Exporter& e : print::RegisteredExporters())
        err << "  " << e.name << " " << e.usage << "\n";
    return nullptr;
}

// The document asked for, built through the same code as the preview.
std::unique_ptr<print::PageSource> buildDocument(const print::Exporter& exporter, const CommandLine& cl)
{
    if (!PrepareDataFolder(QDir::currentPath(), cl.dataFolder))
        return nullptr;
    LoadShopGlobals();
    QString problem;
    std::unique_ptr<print::PageSource> document;
    try {
        if (exporter.pages) {
            document = exporter.pages(cl.documentOptions, problem);
        } else if (std::optional<print::Document> whole = exporter.build(cl.documentOptions, problem)) {
            document = std::make_unique<print::KeptDocumentPages>(std::move(*whole));
        }
    } catch (const std::exception& e) {
        // A document that meets a database error it does not handle itself.
        qCWarning(lcBenchkeep) << "building" << exporter.name << "failed:" << e.what();
        problem = QString::fromUtf8(e.what());
    }
    if (!document)
        QTextStream(stderr) << problem << Qt::endl;
    return document;
}

// Runs `write` over the document's pages; a failure while reading them
// (the database) is told on standard error.
bool writePages(const std::function<bool(QString&)>& write)
{
    QString problem;
    bool ok = false;
    try {
        ok = write(problem);
    } catch (const std::exception& e) {
        qCWarning(lcBenchkeep) << "writing the document failed:" << e.what();
        problem = QString::fromUtf8(e.what());
    }
    if (!ok)
        QTextStream(stderr) << problem << Qt::endl;
    return ok;
}

// benchkeep [--data-folder DIR] --pdf OUT.pdf DOCUMENT [options]: writes the
// document as PDF.
int exportPdf(const CommandLine& cl)
{
    const print::Exporter* exporter =
        exporterNamed(cl.document, QStringLiteral("benchkeep [--data-folder DIR] --pdf OUT.pdf DOCUMENT [options]"));
    if (!exporter)
        return 2;
    QTextStream err(stderr);
    // Another file of that name is kept unless the user says to replace it.
    if (QFileInfo::exists(cl.value) && !cl.force) {
        err << "มีแฟ้ม " << cl.value << " อยู่แล้ว จะไม่เขียนทับ (ใช้ --force เพื่อเขียนทับ)" << Qt::endl;
        return 1;
    }
    const std::unique_ptr<print::PageSource> document = buildDocument(*exporter, cl);
    if (!document)
        return 1;
    int pages = 0;
    if (!writePages([&](QString& problem) { return print::WritePdf(*document, cl.value, &problem, &pages); }))
        return 1;
    err << "wrote " << cl.value << " (" << pages << " pages)" << Qt::endl;
    return 0;
}

// benchkeep [--data-folder DIR] --dump DOCUMENT [options]: writes the
// document's pages as text (print/PageDump.h) to standard output.
int dumpDocument(const CommandLine& cl)
{
    const print::Exporter* exporter =
        exporterNamed(cl.document, QStringLiteral("benchkeep [--data-folder DIR] --dump DOCUMENT [options]"));
    if (!exporter)
        return 2;
    const std::unique_ptr<print::PageSource> document = buildDocument(*exporter, cl);
    if (!document)
        return 1;
    QByteArray text;
    if (!writePages([&](QString&) {
            text = print::PageDump(*document).toUtf8();
            return true;
        }))
        return 1;
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()) || std::fflush(stdout) != 0) {
        std::perror("benchkeep: writing the dump");
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    // Command-line work needs no screen.
    if (RunsWithoutWindow(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("benchkeep"));
    QApplication::setApplicationVersion(ProgramVersion());
    QApplication::setApplicationDisplayName(QStringLiteral("BENCHKEEP ") + ProgramVersion());
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(ProgramAppId());
    QApplication::setFont(ScreenFont());

    RegisterDocumentExporters();
    const CommandLine cl = ParseCommandLine(QApplication::arguments());
    if (!cl.problem.isEmpty()) {
        QTextStream(stderr) << "benchkeep: " << cl.problem << "\n"
                            << "benchkeep --help shows the options." << Qt::endl;
        return 2;
    }
    switch (cl.task) {
    case CommandLine::Task::Help:
        QTextStream(stdout) << cl.helpText << Qt::flush;
        return 0;
    case CommandLine::Task::Version:
        QTextStream(stdout) << "benchkeep " << QApplication::applicationVersion() << Qt::endl;
        return 0;
    case CommandLine::Task::CreateDataFolder:
        return createDataFolder(cl.value);
    case CommandLine::Task::CreateDatabase:
        return createDatabase(cl.value);
    case CommandLine::Task::CopyData:
        return copyData(cl.value, cl.target);
    case CommandLine::Task::Pdf:
        return exportPdf(cl);
    case CommandLine::Task::Dump:
        return dumpDocument(cl);
    case CommandLine::Task::Window:
        break;
    }

    SetUpProgramLook();
    print::PrintPreviewSink previewSink;
    SetPreview(&previewSink);
    QtDialogService dialogs;
    SetDialogs(&dialogs);

    if (!PrepareDataFolder(QDir::currentPath(), cl.dataFolder))
        return 1;
    LoadShopGlobals();
    UserLevel = 0;
    SerialCashDrawer drawer;
    SetDrawer(&drawer);

    TPservice window;
    window.showMaximized();
    // Used by the start-up benchmark: quit once the window has been shown.
    if (cl.quitWhenShown)
        QTimer::singleShot(0, &app, [&window] { window.hide(); QApplication::exit(0); });
    return app.exec();
}
