/*
 * Routes exceptions thrown from event handling to failures::Show, so a failed action does not end
 * the event loop. It also applies the look every window shares: the icon built from resources,
 * Qt's texts in Thai and the keyboard rules.
 */
#include "app/ProgramApplication.h"
#include "common/Log.h"
#include "app/ThaiQtTexts.h"
#include "ui/Failures.h"
#include "ui/KeyboardFlow.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace {
const QString ActionFailed = QStringLiteral("ทำรายการนี้ไม่สำเร็จ");
} // namespace

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // A db::Error or std::exception that escapes a handler is caught here. The event then
        // counts as not handled (false), and the loop goes on.
        return QApplication::notify(receiver, event);
    } catch (const db::Error& e) {
        failures::Show(ActionFailed, e);
    } catch (const std::exception& e) {
        failures::Show(ActionFailed, e);
    }
    return false;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Each file in the :/icons resource folder is added as one size of the same icon, and QIcon
    // picks the best fit when it draws.
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}

void SetUpProgramLook()
{
    QApplication::setWindowIcon(ProgramIcon());
    InstallThaiQtTexts();
    keyflow::InstallProgramRules();
}
