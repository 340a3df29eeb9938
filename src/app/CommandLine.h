#pragma once
#include <QString>
#include <QStringList>

// What `benchkeep` is asked to do by its arguments.
//
//   benchkeep [--data-folder DIR] [--quit-when-shown]       the main window
//   benchkeep --create-data-folder DIR                      password on stdin
//   benchkeep --create-database URI                         password on stdin
//   benchkeep --copy-data FROM TO
//   benchkeep [--data-folder DIR] [--force] --pdf OUT.pdf DOCUMENT [document options]
//   benchkeep [--data-folder DIR] --dump DOCUMENT [document options]
//
// The program's own options come before DOCUMENT; everything after it
// belongs to the document (its exporter reads them), so a document may have
// options of any name.
struct CommandLine {
    enum class Task { Window, Help, Version, CreateDataFolder, CreateDatabase, CopyData, Pdf, Dump };
    Task task = Task::Window;
    QString dataFolder;          // --data-folder
    bool quitWhenShown = false;  // --quit-when-shown (the start-up benchmark)
    bool force = false;          // --force: --pdf may replace an existing file
    QString value;               // the folder, URI, FROM or PDF file of the task
    QString target;              // TO of --copy-data
    QString document;            // DOCUMENT of --pdf and --dump (empty: none given)
    QStringList documentOptions; // the arguments after DOCUMENT
    // A mistake in the arguments (unknown option, missing value): the program
    // says it and `benchkeep --help` and ends with status 2.
    QString problem;
    QString helpText; // the usage, with every document and its options
};

// Reads `arguments` (QCoreApplication::arguments(): the program's name
// first, Qt's own options already taken out).
CommandLine ParseCommandLine(const QStringList& arguments);

// True when the raw arguments ask for work without a window (a task of
// the command line, --help, --version, or an unknown option to report):
// decided before the application object exists, so that such a run needs
// no screen.
bool RunsWithoutWindow(int argc, char* argv[]);
