#pragma once
#include "ShopFixture.h"
#include "jobs/Collection.h"

// The shop of fixture-shop.sql with the credit jobs of fixture-billing.sql.
class BillingFixture : public ShopFixture {
protected:
    static inline const QString NovemberGroup = QStringLiteral("06911100001"); // three jobs due in December
    static inline const QString DecemberGroup = QStringLiteral("06912100001"); // 100.004 and 200.004

    void SetUp() override
    {
        ShopFixture::SetUp();
        runScript(QStringLiteral("tests/documents/fixture-billing.sql"));
    }

    // A script of the source tree, one statement a line ("--" comments).
    void runScript(const QString& file)
    {
        QFile script(SourceFile(file));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
        for (const QString& line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
            const QString statement = line.trimmed();
            if (!statement.isEmpty() && !statement.startsWith(QLatin1String("--")))
                db::Exec(c, statement);
        }
    }

    // December 2569, flat-rate jobs, in `state`.
    static collection::Criteria December(int state = collection::NotHandled)
    {
        return {QStringLiteral("01/12/2569"), QStringLiteral("31/12/2569"), QStringLiteral("1"), state};
    }

    int stateOf(const QString& job)
    {
        return db::Value(c, QStringLiteral("select FG_OK from service where SERV_NO = :n"), {{QStringLiteral(":n"), job}})
            .toInt();
    }
};
