/*
 * Shows an input box pre-filled with 000001 and returns the typed answer; the head passed is
 * ignored.
 */
#include "service/FirstNumberBox.h"
#include "jobs/JobNumbering.h"
#include "common/Dialogs.h"

std::optional<QString> AskFirstNumberInBox(const QString&)
{
    QString answer = QStringLiteral("000001");
    if (!Dialogs().input(numbering::FirstNumberTitle, numbering::FirstNumberPrompt, answer))
        return std::nullopt;
    return answer;
}
