/*
 * Joins a source-tree path onto the BK_SOURCE_DIR directory fixed at build time.
 */
#include "SourceTree.h"

#include <QDir>

QString SourceFile(const QString& path)
{
    return QDir(QStringLiteral(BK_SOURCE_DIR)).filePath(path);
}
