#pragma once
#include <QString>
#include <QTemporaryDir>

// A fresh data folder with a complete new database, set as the program's
// data folder (DataFolder, DatabaseFile) for the lifetime of the object.
class TempDataFolder {
public:
    static inline const QString AdminPassword = QStringLiteral("test-admin-1");
    TempDataFolder();
    ~TempDataFolder();
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString databaseFile() const;

private:
    QTemporaryDir m_dir;
};
