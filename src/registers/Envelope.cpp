/*
 * Builds and previews an envelope for the row shown in a register screen. PrintEnvelope reads the
 * shop record and the addressee's row through ReadEnvelope, then lays the text out with
 * EnvelopeDocument and hands the result to the preview sink. A database error while reading shows
 * a message, and no envelope is built.
 */
#include "registers/Envelope.h"
#include "print/Report.h"
#include "common/Preview.h"
#include "ui/Failures.h"
#include "ui/RegisterScreen.h"

namespace registers {

QString JoinAddress(const QStringList& parts)
{
    QStringList used;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            used << p.trimmed();
    // Blank parts are dropped so no doubled spaces appear. For example, {"12 Road", " ", "City"}
    // gives "12 Road City".
    return used.join(QLatin1Char(' '));
}

EnvelopeText ReadEnvelope(const db::Connection& connection, const QString& table, const QString& keyColumn,
                          const QString& key, const QStringList& columns)
{
    EnvelopeText e;
    QSqlQuery shop = db::Run(connection, QStringLiteral("select OF_NAME, OF_ADD1, OF_ADD2, OF_ADD4, OF_ZIP from shopsys"));
    // Only the first shopsys row is used. With no row, the shop name and address stay empty.
    if (shop.next()) {
        e.shopName = shop.value(0).toString().trimmed();
        e.shopAddress = JoinAddress({shop.value(1).toString(), shop.value(2).toString(), shop.value(3).toString(),
                                     shop.value(4).toString()});
    }
    // The table and key column come from the register spec and go into the SQL text as given; only
    // the key value is bound.
    QSqlQuery row = db::Run(connection, QStringLiteral("select * from %1 where %2 = :key").arg(table, keyColumn),
                            {{QStringLiteral(":key"), key}});
    // With no matching row, or fewer than five column names, every addressee field stays empty
    // while the shop lines are still filled.
    if (row.next() && columns.size() >= 5) {
        e.name = row.value(columns.at(0)).toString();
        e.address1 = row.value(columns.at(1)).toString();
        e.address2 = row.value(columns.at(2)).toString();
        // Province and postcode share one line, joined by one space even when either part is
        // empty.
        e.address3 = row.value(columns.at(3)).toString() + QLatin1Char(' ') + row.value(columns.at(4)).toString();
    }
    return e;
}

print::Document EnvelopeDocument(const EnvelopeText& text)
{
    using namespace print;
    auto style = [](double size, bool bold = false) {
        TextStyle s;
        s.pointSize = size;
        s.bold = bold;
        s.shrinkToFit = true;
        return s;
    };
    Report r;
    r.documentTitle = QStringLiteral("ซอง จม.");
    r.paper = A4Paper;
    r.margins = {10, 10, 10, 10};
    r.title.height = 84.1;
    r.title.text(QStringLiteral("shop.name"), {6.9, 4.2, 120, 5.2}, Fixed(text.shopName), style(10))
        .text(QStringLiteral("shop.address"), {6.9, 9.5, 150, 4.4}, Fixed(text.shopAddress), style(8))
        .text(QStringLiteral("deliver.to"), {33.9, 18.8, 40, 7.4}, Fixed(QStringLiteral("กรุณาส่ง")), style(14, true))
        .text(QStringLiteral("addressee.name"), {48.7, 32.3, 140, 6.4}, Fixed(text.name), style(12))
        .text(QStringLiteral("addressee.address1"), {48.7, 42.1, 140, 6.4}, Fixed(text.address1), style(12))
        .text(QStringLiteral("addressee.address2"), {48.7, 52.1, 140, 6.4}, Fixed(text.address2), style(12))
        .text(QStringLiteral("addressee.address3"), {48.4, 62.2, 140, 6.4}, Fixed(text.address3), style(12));
    return Build(r, {});
}

void PrintEnvelope(RegisterScreen& screen)
{
    const RegisterSpec& spec = screen.spec();
    EnvelopeText text;
    try {
        text = ReadEnvelope(screen.connection(), spec.table, spec.keyColumn,
                            screen.currentRecord().value(spec.keyColumn).toString(), spec.envelopeColumns);
    } catch (const db::Error& e) {
        failures::Show(QStringLiteral("อ่านชื่อที่อยู่สำหรับพิมพ์ซองไม่ได้"), e);
        return;
    }
    // When no preview sink is available, nothing is shown.
    if (PreviewSink* sink = Preview())
        sink->present(EnvelopeDocument(text));
}

} // namespace registers
