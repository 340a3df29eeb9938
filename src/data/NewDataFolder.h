#pragma once
#include <QString>

// Makes a new data folder on purpose: the folder, its picture folders and a
// complete data.abs holding every table, the two settings rows and a first
// level-1 user "admin" with the given password. Refuses to touch an existing
// data.abs. Returns an empty text on success, else a Thai message.
QString CreateDataFolder(const QString& folder, const QString& adminPassword);

// Makes the shop's tables, settings rows and first administrator in an
// empty PostgreSQL database named by `uri` (no password in it). Text columns
// order with the "C" collation, as SQLite does. Returns an empty text on
// success, else a Thai message.
QString CreateServerDatabase(const QString& uri, const QString& adminPassword);

class QSqlDatabase;
// True when the open server database has no tables yet; else false with
// `problem` set.
bool IsEmptyServerDatabase(QSqlDatabase& database, QString& problem);

inline const QString DatabaseFileName = QStringLiteral("data.abs");
// In place of data.abs, a data folder may hold this one-line file naming a
// PostgreSQL database by URI (postgresql://host:port/dbname?user=...); the
// password comes from the user's own ~/.pgpass, never from the shared folder.
inline const QString DatabaseUriFileName = QStringLiteral("database.uri");
inline const QString FirstAdminName = QStringLiteral("admin");
