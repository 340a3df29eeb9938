#include "TempDataFolder.h"
#include "app/Globals.h"
#include "data/NewDataFolder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {
// One new database per test process, copied for each test: hashing the
// administrator's password on every test would cost a second apiece.
QString templateFolder()
{
    static QTemporaryDir dir;
    static const QString problem = CreateDataFolder(dir.path(), TempDataFolder::AdminPassword);
    if (!problem.isEmpty())
        throw std::runtime_error(problem.toStdString());
    return dir.path();
}
} // namespace

TempDataFolder::TempDataFolder()
{
    const QDir source(templateFolder());
    QDir target(m_dir.path());
    QFile::copy(source.filePath(DatabaseFileName), target.filePath(DatabaseFileName));
    for (const char* pictures : {"pict_map", "pict_part", "pict_pro"}) {
        target.mkpath(QLatin1String(pictures));
        QFile::copy(source.filePath(QLatin1String(pictures) + QStringLiteral("/temp.jpg")),
                    target.filePath(QLatin1String(pictures) + QStringLiteral("/temp.jpg")));
    }
    DataFolder = path();
    DatabaseFile = databaseFile();
    DbMaxConnections = 5;
    DbMultiUser = true;
}

TempDataFolder::~TempDataFolder()
{
    DataFolder.clear();
    DatabaseFile.clear();
}

QString TempDataFolder::databaseFile() const { return path() + DatabaseFileName; }
