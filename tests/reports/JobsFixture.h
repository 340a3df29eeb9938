#pragma once
#include "data/Database.h"
#include "support/SourceTree.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

// The jobs of fixture-jobs.sql in a fresh data folder (on the engine of the
// run).
class JobsFixture : public ::testing::Test {
protected:
    TempDataFolder folder;
    db::Connection c{QStringLiteral("reports-test")};

    void SetUp() override
    {
        QFile script(SourceFile(QStringLiteral("tests/reports/fixture-jobs.sql")));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
            const QString statement = line.trimmed();
            if (!statement.isEmpty() && !statement.startsWith(QLatin1String("--")))
                db::Exec(c, statement);
        }
    }
};
