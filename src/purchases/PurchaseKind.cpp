/*
 * Builds a PurchaseKind from the shop settings or from a stored document, trimming each text so
 * that padded column values compare as their plain content.
 */
#include "purchases/PurchaseKind.h"

#include <QSqlQuery>

namespace purchases {

PurchaseKind KindOf(const QString& haveVat, const QString& prefix3, const QString& prefix4, const QString& typeVat)
{
    PurchaseKind k;
    const bool vat = haveVat.trimmed() == QLatin1String("1");
    k.digit = vat ? QLatin1Char('4') : QLatin1Char('3');
    k.prefix = (vat ? prefix4 : prefix3).trimmed();
    k.typeVat = typeVat.trimmed();
    return k;
}

PurchaseKind LoadKind(const db::Connection& connection)
{
    QSqlQuery q = db::Run(connection, QStringLiteral("select HAVE_VAT, PREFIX3, PREFIX4, TYPE_VAT from shopsys"));
    // With no shopsys row the result is kind 3, with an empty prefix and TYPE_VAT "0".
    if (!q.next())
        return KindOf(QString(), QString(), QString(), QStringLiteral("0"));
    return KindOf(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
}

PurchaseKind KindOfDocument(const QString& invType, const QString& invNo, const QString& typeVat)
{
    PurchaseKind k;
    // An empty INV_TYPE falls back to the number's fifth character ("ABCD4001" gives "4");
    // anything but "4" gives kind 3. The prefix is the first four characters, untrimmed.
    const QString digit = invType.trimmed().isEmpty() ? invNo.mid(4, 1) : invType.trimmed();
    k.digit = digit == QLatin1String("4") ? QLatin1Char('4') : QLatin1Char('3');
    k.prefix = invNo.left(4);
    k.typeVat = typeVat.trimmed();
    return k;
}

} // namespace purchases
