#include "data/SchemaUpgrade.h"
#include "data/Schema.h"

namespace {
// Version 2: the part-code indexes of the lines that move stock also hold
// the posting mark and quantity, so stock on hand is summed from them alone.
UpgradeStep coveringStockIndexes()
{
    UpgradeStep step{2, {}};
    for (const char* old : {"ix_service1_spr_no", "ix_invoice1_pro_no", "ix_order1_pro_no"})
        step.statements << QStringLiteral("drop index if exists %1").arg(QLatin1String(old));
    for (const schema::Index& i : schema::StockIndexes())
        step.statements << schema::CreateIndexStatement(i);
    return step;
}
} // namespace

const QList<UpgradeStep>& UpgradeSteps()
{
    static const QList<UpgradeStep> steps = {coveringStockIndexes()};
    return steps;
}

QString UpgradeSchema(const db::Connection& connection, const QList<UpgradeStep>& steps)
{
    const int newest = steps.isEmpty() ? schema::CurrentVersion() : qMax(schema::CurrentVersion(), steps.last().version);
    try {
        const int stored = db::Value(connection, QStringLiteral("select max(version) from schema_info")).toInt();
        if (stored > newest)
            return QStringLiteral("แฟ้มข้อมูลนี้สร้างด้วยโปรแกรมรุ่นใหม่กว่า (รุ่นข้อมูล %1) กรุณาปรับปรุงโปรแกรมก่อน")
                .arg(stored);
        for (const UpgradeStep& step : steps) {
            if (step.version <= stored)
                continue;
            db::WriteTransaction tx(connection);
            for (const QString& sql : step.statements)
                db::Exec(connection, sql);
            db::Exec(connection, QStringLiteral("update schema_info set version = :v"),
                     {{QStringLiteral(":v"), step.version}});
            tx.commit();
        }
    } catch (const db::Error& e) {
        return QStringLiteral("ปรับปรุงโครงสร้างแฟ้มข้อมูลไม่สำเร็จ: %1").arg(e.detail());
    }
    return {};
}
