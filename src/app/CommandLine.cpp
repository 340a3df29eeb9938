/*
 * Turns the program's arguments into a CommandLine. documentOptionsStart first finds where the
 * document's own arguments begin, so that QCommandLineParser sees only the part before them and
 * never rejects an option meant for an exporter. The parsed options then pick at most one task,
 * whose value and positional arguments are checked, and the first mistake found is kept as the
 * problem. RunsWithoutWindow makes a rougher decision on the raw argv before any application
 * object exists, and shares only optionName with the parsing path.
 */
#include "app/CommandLine.h"
#include "print/Exporters.h"

#include <QCommandLineParser>

namespace {
// The options that each start a task of their own; ParseCommandLine refuses more than one of them
// in a single run.
const QStringList TaskOptions = {QStringLiteral("create-data-folder"), QStringLiteral("create-database"),
                                 QStringLiteral("copy-data"), QStringLiteral("pdf"), QStringLiteral("dump")};
// Once one of these is named, the next plain argument is DOCUMENT and everything after it is
// handed to the document.
const QStringList DocumentTasks = {QStringLiteral("pdf"), QStringLiteral("dump")};

// The option an argument names ("--pdf=x.pdf" -> "pdf"), or an empty text
// for a plain argument ("-" alone is one).
QString optionName(const QString& argument)
{
    // "-" alone, an empty text and anything without a leading dash are plain arguments, so they
    // give an empty name.
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        return {};
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // With no '=' the index is -1, and left(-1) keeps the whole name, so "--force" gives "force"
    // and "-h" gives "h".
    return name.left(name.indexOf(QLatin1Char('=')));
}

// Where the document options begin: the index after DOCUMENT, the first
// plain argument once --pdf or --dump has been named; arguments.size()
// when there is none.
qsizetype documentOptionsStart(const QStringList& arguments, const QList<QCommandLineOption>& options)
{
    // Every name of an option that takes a value, short or long, so that a value written as a
    // separate argument is skipped and never taken for DOCUMENT.
    QStringList takesValue;
    for (const QCommandLineOption& o : options)
        if (!o.valueName().isEmpty())
            takesValue += o.names();
    bool documentTask = false;
    // Index 0 is the program's name. Example: benchkeep --pdf out.pdf invoice --copies 2 gives
    // "--pdf" at 1, which is a document task and takes a value, so out.pdf at 2 is skipped;
    // "invoice" at 3 is plain, and the result is 4, leaving ["--copies","2"] as the document
    // options.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--"))
            return documentTask ? qMin(i + 2, arguments.size()) : arguments.size();
        const QString name = optionName(a);
        if (name.isEmpty()) {
            // Plain arguments before --pdf or --dump, such as the TO of --copy-data, stay with the
            // parser.
            if (documentTask)
                return i + 1;
            continue;
        }
        documentTask = documentTask || DocumentTasks.contains(name);
        // "--pdf=out.pdf" carries its value inside itself, so nothing is skipped for it.
        if (takesValue.contains(name) && !a.contains(QLatin1Char('=')))
            ++i; // the option's value
    }
    return arguments.size();
}

// The help text's extra lines: one line per registered exporter, giving its name and usage.
QString documentsHelp()
{
    QString text = QStringLiteral("\nDocuments of --pdf and --dump, with their options:\n");
    for (const print::Exporter& e : print::RegisteredExporters())
        text += QStringLiteral("  %1 %2\n").arg(e.name, e.usage);
    return text;
}
} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version."));
    const QCommandLineOption dataFolder(QStringLiteral("data-folder"),
                                        QStringLiteral("Uses DIR as the data folder instead of app_path.txt."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption createDataFolder(
        QStringLiteral("create-data-folder"),
        QStringLiteral("Makes a new data folder DIR (the admin password on standard input)."), QStringLiteral("DIR"));
    const QCommandLineOption createDatabase(
        QStringLiteral("create-database"),
        QStringLiteral("Makes the shop's tables in the empty PostgreSQL database URI (the admin password on "
                       "standard input)."),
        QStringLiteral("URI"));
    const QCommandLineOption copyData(
        QStringLiteral("copy-data"),
        QStringLiteral("Copies a whole shop from FROM to TO, the argument after it (each a data.abs, a data folder "
                       "or postgresql://...)."),
        QStringLiteral("FROM"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("Writes DOCUMENT to the PDF file OUT."),
                                 QStringLiteral("OUT"));
    const QCommandLineOption dump(QStringLiteral("dump"),
                                  QStringLiteral("Writes the pages of DOCUMENT as text to standard output."));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("With --pdf: replaces OUT when it exists already."));
    const QCommandLineOption quitWhenShown(QStringLiteral("quit-when-shown"),
                                           QStringLiteral("Quits once the main window has been shown."));
    const QList<QCommandLineOption> options = {help,     version, dataFolder, createDataFolder, createDatabase,
                                               copyData, pdf,     dump,       force, quitWhenShown};

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchkeep, the repair shop's program."));
    parser.addOptions(options);
    parser.addPositionalArgument(QStringLiteral("DOCUMENT"),
                                 QStringLiteral("With --pdf or --dump: the document, then its own options."),
                                 QStringLiteral("[DOCUMENT [document options]]"));

    CommandLine cl;
    // Built before parsing, so the help text is filled in even when the result carries a problem.
    cl.helpText = parser.helpText() + documentsHelp();
    // The arguments are split before parsing: the document options are kept even when parsing
    // fails, and the parser only ever sees the program's name and its own options.
    const qsizetype split = documentOptionsStart(arguments, options);
    cl.documentOptions = arguments.mid(split);
    if (!parser.parse(arguments.first(split))) {
        cl.problem = parser.errorText();
        return cl;
    }
    // Help and version win over every other option and skip all checks of the task.
    if (parser.isSet(help)) {
        cl.task = CommandLine::Task::Help;
        return cl;
    }
    if (parser.isSet(version)) {
        cl.task = CommandLine::Task::Version;
        return cl;
    }
    cl.dataFolder = parser.value(dataFolder);
    cl.quitWhenShown = parser.isSet(quitWhenShown);
    cl.force = parser.isSet(force);

    // Example: --pdf a.pdf --dump gives the problem "--pdf and --dump cannot be asked for
    // together."
    QStringList tasks;
    for (const QString& name : TaskOptions)
        if (parser.isSet(name))
            tasks << QStringLiteral("--") + name;
    if (tasks.size() > 1) {
        cl.problem = QStringLiteral("%1 cannot be asked for together.").arg(tasks.join(QStringLiteral(" and ")));
        return cl;
    }
    QStringList positional = parser.positionalArguments();
    // Only the first missing value becomes the problem; later calls leave it as it is.
    auto needs = [&cl](const QString& value, const QString& what) {
        if (value.isEmpty() && cl.problem.isEmpty())
            cl.problem = what;
    };
    if (parser.isSet(createDataFolder)) {
        cl.task = CommandLine::Task::CreateDataFolder;
        cl.value = parser.value(createDataFolder);
        needs(cl.value, QStringLiteral("--create-data-folder needs the folder to make."));
    } else if (parser.isSet(createDatabase)) {
        cl.task = CommandLine::Task::CreateDatabase;
        cl.value = parser.value(createDatabase);
        needs(cl.value, QStringLiteral("--create-database needs a URI: postgresql://HOST:PORT/DBNAME?user=USER"));
    } else if (parser.isSet(copyData)) {
        cl.task = CommandLine::Task::CopyData;
        cl.value = parser.value(copyData);
        // TO is the first positional argument, which documentOptionsStart leaves with the parser
        // because --copy-data is not a document task.
        cl.target = positional.isEmpty() ? QString() : positional.takeFirst();
        needs(cl.value, QStringLiteral("--copy-data needs FROM and TO."));
        needs(cl.target, QStringLiteral("--copy-data needs TO after FROM."));
    } else if (parser.isSet(pdf) || parser.isSet(dump)) {
        cl.task = parser.isSet(pdf) ? CommandLine::Task::Pdf : CommandLine::Task::Dump;
        // For --dump this stays empty, because --dump takes no value. An empty DOCUMENT is not
        // reported here.
        cl.value = parser.value(pdf);
        if (cl.task == CommandLine::Task::Pdf)
            needs(cl.value, QStringLiteral("--pdf needs the PDF file to write."));
        cl.document = positional.isEmpty() ? QString() : positional.takeFirst();
    }
    // Any positional argument that no task took is reported. With the window task none are taken,
    // so any stray plain argument is a problem.
    if (!positional.isEmpty() && cl.problem.isEmpty())
        cl.problem = QStringLiteral("Unexpected argument '%1'.").arg(positional.first());
    return cl;
}

bool RunsWithoutWindow(int argc, char* argv[])
{
    // Every "--" option but the window's own asks for a task, help, or is a
    // mistake to report; Qt's own options (-platform, -style, ...) and their
    // values are written with one dash.
    static const QStringList windowOptions = {QStringLiteral("data-folder"), QStringLiteral("quit-when-shown")};
    // Arguments are read one by one from the raw argv. "--" alone is ignored because its size is
    // 2.
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("-h") || argument == QLatin1String("-v"))
            return true;
        if (argument.startsWith(QLatin1String("--")) && argument.size() > 2) {
            if (!windowOptions.contains(optionName(argument)))
                return true;
            // Only "--data-folder DIR" has a separate value that must be skipped, so a folder
            // whose name begins with "--" is not taken for an option.
            if (!argument.contains(QLatin1Char('=')) && optionName(argument) == windowOptions.first())
                ++i; // the folder
        }
    }
    return false;
}
