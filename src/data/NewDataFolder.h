#pragma once
#include <QString>

// Makes a new data folder on purpose: the folder, its picture folders and a
// complete data.abs holding every table, the two settings rows and a first
// level-1 user "admin" with the given password. Refuses to touch an existing
// data.abs. Returns an empty text on success, else a Thai message.
QString CreateDataFolder(const QString& folder, const QString& adminPassword);

inline const QString DatabaseFileName = QStringLiteral("data.abs");
inline const QString FirstAdminName = QStringLiteral("admin");
