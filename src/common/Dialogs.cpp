#include "common/Dialogs.h"

#include <QTextStream>

namespace {
// Before the program installs its boxes (and in a command-line run) a message
// goes to standard error and a question is answered No (or Cancel, where
// it may be), so nothing is created or changed behind the user's back.
class ConsoleDialogService : public DialogService {
public:
    void info(const QString& text) override { QTextStream(stderr) << text << Qt::endl; }
    bool question(const QString& text) override
    {
        QTextStream(stderr) << text << Qt::endl;
        return false;
    }
    Answer questionOrCancel(const QString& text) override
    {
        QTextStream(stderr) << text << Qt::endl;
        return Answer::Cancel;
    }
    bool input(const QString&, const QString&, QString&) override { return false; }
    bool password(const QString&, const QString&, QString&) override { return false; }
};

ConsoleDialogService consoleDialogs;
DialogService* current = &consoleDialogs;
} // namespace

DialogService& Dialogs() { return *current; }

DialogService* SetDialogs(DialogService* service)
{
    DialogService* previous = current;
    current = service ? service : &consoleDialogs;
    return previous;
}
