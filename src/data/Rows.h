#pragma once
#include "data/Database.h"

#include <QSqlRecord>
#include <functional>

// Reading rows through the statements a connection keeps prepared. Like
// Value, Exec and InsertReturning, these prepare a statement text the first
// time it is run on a connection and only bind and run it after; the
// statement is ended before they return, so it never holds a read open.
namespace db {

// The first row, or an empty record when there is none. Throws db::Error.
QSqlRecord Record(const Connection& connection, const QString& sql, const QVariantMap& params = {});

// Hands each row to `row` in turn, then ends the statement. Throws db::Error.
void ForEachRow(const Connection& connection, const QString& sql, const QVariantMap& params,
                const std::function<void(const QSqlQuery&)>& row);

} // namespace db
