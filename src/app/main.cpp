#include "SerialCashDrawer.h"
#include "StartUp.h"
#include "TPservice.h"
#include "Globals.h"
#include "data/NewDataFolder.h"
#include "ui/ThaiFont.h"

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

QString optionValue(const QStringList& args, const QString& name)
{
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}


bool isCommandLineRun(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--create-data-folder") == 0)
            return true;
    return false;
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
