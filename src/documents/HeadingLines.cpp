/*
 * Builds the one-line shop and customer texts that head the documents from shopsys and customer
 * rows. Every column is trimmed, and empty values add nothing but what CustomerLine1,
 * CustomerLine2 and CustomerAddressJoined take from their first column.
 */
#include "documents/HeadingLines.h"
#include "documents/JobRecord.h"

namespace documents {

namespace {
QString trimmed(const print::Row& row, const char* column) { return JobRecord::text(row, column).trimmed(); }
} // namespace

QString ShopAddressLine(const print::Row& shop, bool eachAfterBlank)
{
    QStringList parts;
    for (const char* column : {"OF_ADD1", "OF_ADD2", "OF_ADD4", "OF_ZIP"}) {
        const QString value = trimmed(shop, column);
        if (!value.isEmpty())
            parts << value;
    }
    // Given "12 Road", "", "City" and "10110", joining gives "12 Road  City  10110", and
    // each-after-blank gives " 12 Road City 10110".
    if (!eachAfterBlank)
        return parts.join(QStringLiteral("  "));
    QString line;
    for (const QString& p : parts)
        line += QLatin1Char(' ') + p;
    return line;
}

QString ShopContactLine(const print::Row& shop)
{
    QString line;
    // Every caption begins with a blank, so a non-empty line starts with one; a caller may strip
    // it.
    const struct {
        const char* column;
        const char* caption;
    } parts[] = {{"OF_TEL", " Tel. "}, {"OF_FAX", " Fax. "}, {"OF_EMAIL", " Email : "}};
    for (const auto& p : parts) {
        const QString value = trimmed(shop, p.column);
        if (!value.isEmpty())
            line += QLatin1String(p.caption) + value;
    }
    return line;
}

QString CustomerLine1(const print::Row& customer)
{
    // CUST_ADD1 is taken even when empty, so an empty first part with CUST_ADD2 given leaves the
    // line starting with two blanks.
    QString line = trimmed(customer, "CUST_ADD1");
    const QString second = trimmed(customer, "CUST_ADD2");
    if (!second.isEmpty())
        line += QStringLiteral("  ") + second;
    return line;
}

QString CustomerLine2(const print::Row& customer)
{
    QString line = trimmed(customer, "CUST_ADD4");
    const QString zip = trimmed(customer, "CUST_ZIP");
    if (!zip.isEmpty())
        line += QStringLiteral("  ") + zip;
    // The telephone goes at the end of this line, so a caller that adds CustomerMobile gets
    // address, zip, telephone and then mobile.
    return line + CustomerTel(customer);
}

QString CustomerAddressJoined(const print::Row& customer)
{
    // As in CustomerLine1, an empty CUST_ADD1 followed by a given part leaves two leading blanks.
    QString line = trimmed(customer, "CUST_ADD1");
    for (const char* column : {"CUST_ADD2", "CUST_ADD4", "CUST_ZIP"}) {
        const QString value = trimmed(customer, column);
        if (!value.isEmpty())
            line += QStringLiteral("  ") + value;
    }
    return line;
}

QString CustomerTel(const print::Row& customer)
{
    const QString tel = trimmed(customer, "CUST_TEL");
    // The text " Tel. " starts with a blank, so the part never runs into the text before it.
    return tel.isEmpty() ? QString() : QStringLiteral(" Tel. ") + tel;
}

QString CustomerMobile(const print::Row& customer)
{
    const QString mobile = trimmed(customer, "CUST_MOBILE");
    return mobile.isEmpty() ? QString() : QStringLiteral("   มือถือ ") + mobile;
}

} // namespace documents
