/*
 * Writes the first rows of a new database directly through the given QSqlDatabase: one row each in
 * shopsys and sevrsys with fixed starting values, and a user row in market. Both public functions
 * build a column-to-value map and hand it to insertRow, which turns it into one prepared insert.
 * Each reports failure by returning false with the driver's error text in problem. Any transaction
 * is left to the caller.
 */
#include "data/DefaultSettings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantMap>

namespace {
// Column names keep each key as written, while placeholders use the lower-cased key. For example,
// key OF_NAME becomes column OF_NAME bound to :of_name. Both loops walk the same QVariantMap in
// its key order, so columns, placeholders and bound values line up. The table name and keys are
// pasted into the SQL text as they are, so callers pass only the program's own literal names.
bool insertRow(QSqlDatabase& database, const QString& table, const QVariantMap& values, QString& problem)
{
    QStringList columns;
    QStringList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        params << QLatin1Char(':') + it.key().toLower();
    }
    QSqlQuery query(database);
    query.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(QLatin1Char(':') + it.key().toLower(), it.value());
    // On failure problem receives the driver's message and the row is not written. On success
    // problem is left untouched.
    if (!query.exec()) {
        problem = query.lastError().text();
        return false;
    }
    return true;
}
} // namespace

bool InsertDefaultSettings(QSqlDatabase& database, QString& problem)
{
    // Most values are stored as text here. PRN_TOP and PRN_LEFT are doubles.
    const QVariantMap shop = {
        {QStringLiteral("OF_NO"), QStringLiteral("0")},
        {QStringLiteral("OF_NAME"), QStringLiteral("ชื่อร้าน (แก้ไขที่ ข้อมูลอ้างอิง > สถานประกอบการ)")},
        {QStringLiteral("PREFIX1"), QStringLiteral("SALE")},
        {QStringLiteral("PREFIX2"), QStringLiteral("SALE")},
        {QStringLiteral("PREFIX3"), QStringLiteral("PART")},
        {QStringLiteral("PREFIX4"), QStringLiteral("PART")},
        {QStringLiteral("LINE1"), QStringLiteral("1")}, // goods intake document on blank paper
        {QStringLiteral("LINE4"), QStringLiteral("0")}, // without the logo
        {QStringLiteral("VIEW1"), QStringLiteral("0")},
        {QStringLiteral("PRN_TOP"), 0.0},
        {QStringLiteral("PRN_LEFT"), 0.0},
        {QStringLiteral("COM_PORT"), QStringLiteral("0")},
        {QStringLiteral("TYPE_VAT"), QStringLiteral("0")},
        {QStringLiteral("HAVE_VAT"), QStringLiteral("0")},
        // No PromptPay target yet: no payment QR until the shop types one.
        {QStringLiteral("PROMPTPAY_SLIP"), QStringLiteral("1")},
        {QStringLiteral("PROMPTPAY_BILL"), QStringLiteral("1")},
        {QStringLiteral("PROMPTPAY_RECEIPT"), QStringLiteral("1")},
    };
    // The service row names its own document prefixes. PAPER, PAPER1, BLANK and LOGO are given as
    // integers.
    const QVariantMap service = {
        {QStringLiteral("SERV_NO"), QStringLiteral("1")},
        {QStringLiteral("PREFIX1"), QStringLiteral("SERV")},
        {QStringLiteral("PREFIX2"), QStringLiteral("SERV")},
        {QStringLiteral("PREFIX3"), QStringLiteral("PART")},
        {QStringLiteral("PREFIX4"), QStringLiteral("PART")},
        {QStringLiteral("PREF_JOB"), QStringLiteral("WORK")},
        {QStringLiteral("LINE1"), QStringLiteral("ใบรับซ่อม")},
        {QStringLiteral("LINE2"), QStringLiteral("ใบเสร็จรับเงิน/ใบคืนสินค้า")},
        {QStringLiteral("LINE3"), QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี")},
        {QStringLiteral("PAPER"), 1},
        {QStringLiteral("PAPER1"), 1},
        {QStringLiteral("CATAGORY"), QStringLiteral("2")},
        {QStringLiteral("F_PER1"), QStringLiteral("0")},
        {QStringLiteral("TYPE_VAT"), QStringLiteral("0")},
        {QStringLiteral("HAVE_VAT"), QStringLiteral("0")},
        {QStringLiteral("BLANK"), 0},
        {QStringLiteral("LOGO"), 0},
        {QStringLiteral("PRN_BARCODE"), QStringLiteral("0")},
        {QStringLiteral("PRN_JOB"), QStringLiteral("0")},
        {QStringLiteral("PRN_TOP"), 0.0},
        {QStringLiteral("PRN_LEFT"), 0.0},
        {QStringLiteral("COM_PORT"), QStringLiteral("0")},
    };
    // The && stops at the first failure, so a failed shop row leaves sevrsys unwritten and problem
    // holds that first error. Nothing already written is undone here; fillDatabase rolls back its
    // transaction on a false result.
    return insertRow(database, QStringLiteral("shopsys"), shop, problem)
        && insertRow(database, QStringLiteral("sevrsys"), service, problem);
}

bool InsertUser(QSqlDatabase& database, const QString& userName, const QString& passwordHash,
                const QString& displayName, int level, QString& problem)
{
    // The password must already be hashed. The level is stored in AC1 as given, and fillDatabase
    // passes 1 for the first administrator.
    return insertRow(database, QStringLiteral("market"),
                     {{QStringLiteral("USRNAME"), userName},
                      {QStringLiteral("PASSWD"), passwordHash},
                      {QStringLiteral("NAME"), displayName},
                      {QStringLiteral("AC1"), level}},
                     problem);
}
