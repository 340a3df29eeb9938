/*
 * Installs itself as the dialog service on construction and puts back the service it replaced on
 * destruction, so nested instances must be destroyed in reverse order.
 */
#include "FakeDialogs.h"

FakeDialogs::FakeDialogs() : m_previous(SetDialogs(this)) {}

FakeDialogs::~FakeDialogs() { SetDialogs(m_previous); }

void FakeDialogs::info(const QString& text) { shown << text; }

bool FakeDialogs::question(const QString& text)
{
    shown << text;
    // An empty queue answers No, which is why tests queue a Yes for each confirmation they expect.
    return answers.isEmpty() ? false : answers.dequeue();
}

DialogService::Answer FakeDialogs::questionOrCancel(const QString& text)
{
    shown << text;
    return choices.isEmpty() ? Answer::Cancel : choices.dequeue();
}

// Only the prompt is recorded; with no queued input, value stays untouched and the call acts as
// Cancel.
bool FakeDialogs::input(const QString&, const QString& prompt, QString& value)
{
    shown << prompt;
    if (inputs.isEmpty())
        return false;
    value = inputs.dequeue();
    return true;
}

// Passwords take their answers from the same inputs queue and record their prompts in shown.
bool FakeDialogs::password(const QString& caption, const QString& prompt, QString& value)
{
    return input(caption, prompt, value);
}

bool FakeDialogs::saveFile(const QString&, const QString&, QString& path)
{
    // The path the caller offers is recorded before it is replaced; save dialogs add nothing to
    // shown.
    proposedFiles << path;
    if (savePaths.isEmpty())
        return false;
    path = savePaths.dequeue();
    return true;
}
