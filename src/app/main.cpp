#include "app/SerialCashDrawer.h"
#include "app/StartUp.h"
#include "app/TPservice.h"
#include "common/Globals.h"
#include "data/CopyData.h"
#include "data/NewDataFolder.h"
#include "print/Exporters.h"
#include "print/PreviewSinks.h"
#include "print/Renderer.h"
#include "ui/QtDialogs.h"
#include "ui/ThaiFont.h"
#include "app/DocumentExporters.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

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

QString optionValue(const QStringList& args, const QString& name)
{
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}


bool isCommandLineRun(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--create-data-folder") == 0 || qstrcmp(argv[i], "--pdf") == 0
            || qstrcmp(argv[i], "--create-database") == 0 || qstrcmp(argv[i], "--copy-data") == 0)
            return true;
    return false;
}

// benchkeep [--data-folder DIR] --pdf OUT.pdf NAME [options]: builds the
// document NAME through the same code as the preview and writes it as PDF.
int exportPdf(const QStringList& args)
{
    QTextStream err(stderr);
    const QString out = optionValue(args, QStringLiteral("--pdf"));
    // The document name is the first argument after the options the program knows.
    QStringList rest = args.mid(1);
    for (const QString& option : {QStringLiteral("--pdf"), QStringLiteral("--data-folder")}) {
        const qsizetype i = rest.indexOf(option);
        if (i >= 0)
            rest.remove(i, qMin<qsizetype>(2, rest.size() - i));
    }
    const print::Exporter* exporter = rest.isEmpty() ? nullptr : print::FindExporter(rest.first());
    if (out.isEmpty() || !exporter) {
        err << "usage: benchkeep [--data-folder DIR] --pdf OUT.pdf DOCUMENT [options]\n"
            << "documents:\n";
        for (const print::Exporter& e : print::RegisteredExporters())
            err << "  " << e.name << " " << e.usage << "\n";
        err.flush();
        return 2;
    }
    if (!PrepareDataFolder(QDir::currentPath(), optionValue(args, QStringLiteral("--data-folder"))))
        return 1;
    LoadShopGlobals();
    QString problem;
    const std::optional<print::Document> document = exporter->build(rest.mid(1), problem);
    if (!document) {
        err << problem << Qt::endl;
        return 1;
    }
    if (!print::WritePdf(*document, out, &problem)) {
        err << problem << Qt::endl;
        return 1;
    }
    err << "wrote " << out << " (" << document->pageCount() << " pages)" << Qt::endl;
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    // Command-line work needs no screen.
    if (isCommandLineRun(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("benchkeep"));
    QApplication::setApplicationDisplayName(QStringLiteral("BENCHKEEP 7.02"));
    QApplication::setFont(ScreenFont());

    const QStringList args = QApplication::arguments();
    if (args.contains(QStringLiteral("--create-data-folder"))) {
        const QString folder = optionValue(args, QStringLiteral("--create-data-folder"));
        if (folder.isEmpty()) {
            std::fputs("usage: benchkeep --create-data-folder DIR  (password on standard input)\n", stderr);
            return 2;
        }
        return createDataFolder(folder);
    }

    if (args.contains(QStringLiteral("--create-database"))) {
        const QString uri = optionValue(args, QStringLiteral("--create-database"));
        if (uri.isEmpty()) {
            std::fputs("usage: benchkeep --create-database postgresql://HOST:PORT/DBNAME?user=USER"
                       "  (password of the shop's admin on standard input)\n", stderr);
            return 2;
        }
        return createDatabase(uri);
    }
    if (args.contains(QStringLiteral("--copy-data"))) {
        const qsizetype i = args.indexOf(QStringLiteral("--copy-data"));
        if (i + 2 >= args.size()) {
            std::fputs("usage: benchkeep --copy-data FROM TO  (each a data.abs, a data folder or postgresql://...)\n",
                       stderr);
            return 2;
        }
        return copyData(args.at(i + 1), args.at(i + 2));
    }

    RegisterDocumentExporters();
    if (args.contains(QStringLiteral("--pdf")))
        return exportPdf(args);

    print::PrintPreviewSink previewSink;
    SetPreview(&previewSink);
    QtDialogService dialogs;
    SetDialogs(&dialogs);

    if (!PrepareDataFolder(QDir::currentPath(), optionValue(args, QStringLiteral("--data-folder"))))
        return 1;
    LoadShopGlobals();
    UserLevel = 0;
    SerialCashDrawer drawer;
    SetDrawer(&drawer);

    TPservice window;
    window.showMaximized();
    // Used by the start-up benchmark: quit once the window has been shown.
    if (args.contains(QStringLiteral("--quit-when-shown")))
        QTimer::singleShot(0, &app, [&window] { window.hide(); QApplication::exit(0); });
    return app.exec();
}
