#pragma once
#include "data/Database.h"
#include "documents/DocumentRegistry.h"
#include "support/SourceTree.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

// The small repair shop of fixture-shop.sql in a fresh data folder: a shop
// row with every contact, a flat-rate job with three lines (one with a
// discount) and a whole-job discount, a VAT job priced without VAT and one
// priced with VAT included, and a walk-in job with an appointment and work
// items.
class ShopFixture : public ::testing::Test {
protected:
    static inline const QString FlatJob = QStringLiteral("AB011000010");
    static inline const QString VatJob = QStringLiteral("AB012000011");
    static inline const QString WalkInJob = QStringLiteral("AB011000012");
    static inline const QString VatIncludedJob = QStringLiteral("AB012000013");

    TempDataFolder folder;
    db::Connection c{QStringLiteral("documents-test")};

    void SetUp() override
    {
        QFile script(SourceFile(QStringLiteral("tests/documents/fixture-shop.sql")));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
            const QString statement = line.trimmed();
            if (!statement.isEmpty() && !statement.startsWith(QLatin1String("--")))
                db::Exec(c, statement);
        }
    }

    // Changes the settings row (a statement's "set" part).
    void settings(const QString& assignments) { db::Exec(c, QStringLiteral("update sevrsys set ") + assignments); }

    documents::Built build(const QString& name, const QString& job, std::optional<int> layout = std::nullopt)
    {
        return documents::Build(c, name, {job, layout});
    }

    print::Document document(const QString& name, const QString& job, std::optional<int> layout = std::nullopt)
    {
        documents::Built b = build(name, job, layout);
        if (!b.document) {
            ADD_FAILURE() << name.toStdString() << " of " << job.toStdString() << ": " << b.problem.toStdString();
            return {};
        }
        return *b.document;
    }
};
