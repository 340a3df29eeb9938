#pragma once
#include "common/Dialogs.h"

#include <QQueue>
#include <QStringList>

// A scripted user: records every text shown and answers questions and input
// boxes from queues. Installed for the lifetime of the object.
class FakeDialogs : public DialogService {
public:
    FakeDialogs();
    ~FakeDialogs() override;

    QStringList shown;          // every info and question text, in order
    QQueue<bool> answers;       // Yes/No answers; No when empty
    QQueue<Answer> choices;     // Yes/No/Cancel answers; Cancel when empty
    QQueue<QString> inputs;     // input and password answers; Cancel when empty
    QStringList proposedFiles;  // the file each save dialog proposed, in order
    QQueue<QString> savePaths;  // save dialog answers; Cancel when empty

    void info(const QString& text) override;
    bool question(const QString& text) override;
    Answer questionOrCancel(const QString& text) override;
    bool input(const QString& caption, const QString& prompt, QString& value) override;
    bool password(const QString& caption, const QString& prompt, QString& value) override;
    bool saveFile(const QString& caption, const QString& filter, QString& path) override;

private:
    DialogService* m_previous;
};
