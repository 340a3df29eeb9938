#pragma once
#include "data/Database.h"

#include <QList>
#include <QStringList>

// Upgrades of an older data file, in order. Each step brings the file to
// `version` and runs in its own transaction together with the new version
// number, so a failed step leaves the file at the previous version.
struct UpgradeStep {
    int version;
    // Sent as they are (no parameters): schema changes and plain row changes.
    QStringList statements;
    // The statements on a PostgreSQL server where they differ from SQLite's;
    // empty when `statements` run on both.
    QStringList serverStatements = {};
};

// The program's upgrade steps, oldest first.
const QList<UpgradeStep>& UpgradeSteps();

// Brings the database up to the newest version of `steps`. Returns an empty
// text on success, else a Thai message (a file newer than the program is
// refused, never touched).
QString UpgradeSchema(const db::Connection& connection, const QList<UpgradeStep>& steps = UpgradeSteps());
