#pragma once
#include <QString>

// Every message box, Yes/No question and input box of the program goes
// through this interface, so that tests can script the user's answers.
class DialogService {
public:
    virtual ~DialogService() = default;
    // An information box with one OK button.
    virtual void info(const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(const QString& text) = 0;
    // An input box. Returns false when the user cancelled; `value` holds the
    // text offered on entry and the text typed on return.
    virtual bool input(const QString& caption, const QString& prompt, QString& value) = 0;
    // A masked input box for secrets; same contract as input().
    virtual bool password(const QString& caption, const QString& prompt, QString& value) = 0;
};

// The service in force. The program installs the Qt boxes at start; tests
// install a scripted fake. Until then (and on the command line) messages go
// to standard error and every question is answered No. Never null.
DialogService& Dialogs();
// Installs `service` (not owned) and returns the previous one.
DialogService* SetDialogs(DialogService* service);
