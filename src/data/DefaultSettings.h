#pragma once
#include <QSqlDatabase>
#include <QString>

// The two one-row settings tables of a new database, with valid choices.
bool InsertDefaultSettings(QSqlDatabase& database, QString& problem);

// Adds a user whose password is already hashed.
bool InsertUser(QSqlDatabase& database, const QString& userName, const QString& passwordHash,
                const QString& displayName, int level, QString& problem);
