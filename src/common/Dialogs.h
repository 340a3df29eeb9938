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
    // The three answers of a question that can also be taken back.
    enum class Answer { Yes, No, Cancel };
    // A Yes/No/Cancel question (Cancel: go back, change nothing). A service
    // without a box of its own asks the Yes/No question instead.
    virtual Answer questionOrCancel(const QString& text) { return question(text) ? Answer::Yes : Answer::No; }
    // An input box. Returns false when the user cancelled; `value` holds the
    // text offered on entry and the text typed on return.
    virtual bool input(const QString& caption, const QString& prompt, QString& value) = 0;
    // A masked input box for secrets; same contract as input().
    virtual bool password(const QString& caption, const QString& prompt, QString& value) = 0;
    // A save dialog: `path` holds the proposed file on entry and the chosen
    // one on return. Returns false when the user cancelled (as a service
    // without a dialog of its own always does).
    virtual bool saveFile(const QString& caption, const QString& filter, QString& path)
    {
        Q_UNUSED(caption);
        Q_UNUSED(filter);
        Q_UNUSED(path);
        return false;
    }
};

// Said by a menu item or command whose screen or document is not part of
// this version yet, so that choosing it never silently does nothing.
inline const QString NotInThisVersionMessage =
    QStringLiteral("ส่วนนี้ยังไม่มีในโปรแกรมรุ่นนี้ จะเปิดใช้ได้ในรุ่นต่อไป...");

// The service in force. The program installs the Qt boxes at start; tests
// install a scripted fake. Until then (and on the command line) messages go
// to standard error and every question is answered No. Never null.
DialogService& Dialogs();
// Installs `service` (not owned) and returns the previous one.
DialogService* SetDialogs(DialogService* service);
