#pragma once
#include "data/Database.h"
#include "documents/DocumentRegistry.h"
#include "print/TextMetrics.h"
#include "support/Golden.h"
#include "support/SourceTree.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

// Runs a script of the source tree, one statement a line ("--" comments).
inline void RunFixtureScript(const db::Connection& c, const QString& file)
{
    QFile script(SourceFile(file));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
    for (const QString& line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
        const QString statement = line.trimmed();
        if (!statement.isEmpty() && !statement.startsWith(QLatin1String("--")))
            db::Exec(c, statement);
    }
}

// The jobs of fixture-jobs.sql in a fresh data folder (on the engine of the
// run).
// A registered document built as the window and the command line build it;
// a document that cannot be built fails the test with its problem.
inline print::Document BuildRegisteredDocument(const db::Connection& c, const QString& name, const QMap<QString, QString>& options)
{
    documents::Request request;
    request.options = options;
    const documents::Built b = documents::Build(c, name, request);
    const std::optional<print::Document> document = b.whole();
    if (!document) {
        ADD_FAILURE() << name.toStdString() << ": " << b.problem.toStdString();
        return {};
    }
    return *document;
}

// A printed list as its golden file has it, no text running out of its box,
// and the title it should carry.
inline void ExpectPrintedAsGolden(const print::Document& d, const QString& golden, const char* title)
{
    ExpectMatchesGolden(d, golden);
    EXPECT_EQ(print::OverflowingTexts(d).join('\n').toStdString(), "");
    EXPECT_EQ(d.texts("title"), QStringList(QString::fromUtf8(title)));
}

class JobsFixture : public ::testing::Test {
protected:
    TempDataFolder folder;
    db::Connection c{QStringLiteral("reports-test")};

    void SetUp() override { RunFixtureScript(c, QStringLiteral("tests/reports/fixture-jobs.sql")); }
};

// The purchases and job lines of fixture-parts.sql.
class PartsFixture : public ::testing::Test {
protected:
    TempDataFolder folder;
    db::Connection c{QStringLiteral("reports-test")};

    void SetUp() override { RunFixtureScript(c, QStringLiteral("tests/reports/fixture-parts.sql")); }
};
