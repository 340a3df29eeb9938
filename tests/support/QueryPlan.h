#pragma once
#include "data/Database.h"

#include <QStringList>
#include <QVariantMap>

// The indexes that the engine's plan for a select reads, by name, in plan
// order: SQLite's "explain query plan", or PostgreSQL's "explain" with
// sequential scans turned off for the one statement, so that a test's small
// table still shows whether an index can serve the query at all. Throws with
// the engine's message when the plan cannot be read.
QStringList IndexesInPlan(const db::Connection& connection, const QString& select, const QVariantMap& params = {});

// The plan's lines as the engine words them (as IndexesInPlan reads it).
QStringList PlanLines(const db::Connection& connection, const QString& select, const QVariantMap& params = {});
// Whether the plan seeks an index on `column` with both a lower and an upper
// bound (a range that ends, not a scan to the end of the index).
bool PlanSeeksRange(const db::Connection& connection, const QString& select, const QVariantMap& params,
                    const QString& column);
