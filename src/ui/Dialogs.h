#pragma once
#include <QString>

class QWidget;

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
// install a scripted fake. Never null.
DialogService& Dialogs();
// Installs `service` (not owned) and returns the previous one.
DialogService* SetDialogs(DialogService* service);

// The Qt implementation: modal boxes over the active window.
class QtDialogService : public DialogService {
public:
    void info(const QString& text) override;
    bool question(const QString& text) override;
    bool input(const QString& caption, const QString& prompt, QString& value) override;
    bool password(const QString& caption, const QString& prompt, QString& value) override;
};
