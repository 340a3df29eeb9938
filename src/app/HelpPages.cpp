/*
 * Resolves a help page to a file under the program's shared help folder and hands it to the
 * desktop's browser. When the file is absent or nothing opens it, the user is told in Thai.
 */
#include "app/HelpPages.h"
#include "common/Dialogs.h"
#include "common/Log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString HelpPagePath(const QString& relativePath)
{
    // The same place in the build folder and in an installed program
    // (bin/benchkeep, share/benchkeep/help/), wherever the two were put.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/benchkeep/help/")
                           + relativePath);
}

void OpenHelpPage(const QString& relativePath)
{
    const QString path = HelpPagePath(relativePath);
    // The file is checked before opening so that a missing page is reported as an incomplete
    // install rather than being left to the browser.
    if (!QFileInfo::exists(path)) {
        qCWarning(lcBenchkeep) << "help page missing:" << path;
        Dialogs().info(QStringLiteral("ไม่พบหน้าคู่มือ %1\nโปรแกรมอาจติดตั้งไม่ครบ").arg(path));
        return;
    }
    // openUrl returns false when no handler takes the file URL. Both failures are logged and
    // shown; neither throws.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        qCWarning(lcBenchkeep) << "no browser opened" << path;
        Dialogs().info(QStringLiteral("เปิดหน้า %1 ไม่ได้ เพราะเครื่องนี้ไม่มีโปรแกรมเปิดเว็บที่ตั้งไว้").arg(path));
    }
}
