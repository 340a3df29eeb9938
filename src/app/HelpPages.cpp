#include "app/HelpPages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

QString HelpPagePath(const QString& relativePath)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(relativePath);
}

void OpenHelpPage(const QString& relativePath)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(HelpPagePath(relativePath)));
}
