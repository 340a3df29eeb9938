#include "Envelope.h"
#include "ui/RegisterScreen.h"

namespace registers {

QString JoinAddress(const QStringList& parts)
{
    QStringList used;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            used << p.trimmed();
    return used.join(QLatin1Char(' '));
}

EnvelopeText ReadEnvelope(const db::Connection& connection, const QString& table, const QString& keyColumn,
                          const QString& key, const QStringList& columns)
{
    EnvelopeText e;
    QSqlQuery shop = db::Run(connection, QStringLiteral("select OF_NAME, OF_ADD1, OF_ADD2, OF_ADD4, OF_ZIP from shopsys"));
    if (shop.next()) {
        e.shopName = shop.value(0).toString().trimmed();
        e.shopAddress = JoinAddress({shop.value(1).toString(), shop.value(2).toString(), shop.value(3).toString(),
                                     shop.value(4).toString()});
    }
    QSqlQuery row = db::Run(connection, QStringLiteral("select * from %1 where %2 = :key").arg(table, keyColumn),
                            {{QStringLiteral(":key"), key}});
    if (row.next() && columns.size() >= 5) {
        e.name = row.value(columns.at(0)).toString();
        e.address1 = row.value(columns.at(1)).toString();
        e.address2 = row.value(columns.at(2)).toString();
        e.address3 = row.value(columns.at(3)).toString() + QLatin1Char(' ') + row.value(columns.at(4)).toString();
    }
    return e;
}

void PrintEnvelope(RegisterScreen& screen)
{
    const RegisterSpec& spec = screen.spec();
    try {
        const EnvelopeText text =
            ReadEnvelope(screen.connection(), spec.table, spec.keyColumn,
                         screen.currentRecord().value(spec.keyColumn).toString(), spec.envelopeColumns);
        Q_UNUSED(text); // laid out once the banded print layer is in place
    } catch (const db::Error&) {
    }
}

} // namespace registers
