/*
 * Shared label-test fixture: a Customer record with default address fields, AddCustomers writing
 * customers through its own connection, NumberedCustomers making zero-padded codes, and Codes
 * reading CUST_NO back out of report rows.
 */
#pragma once
#include "data/Database.h"
#include "print/Report.h"
#include "support/TempDataFolder.h"

#include <QVariant>

// A fresh data folder and a way to put customers in it.
struct Customer {
    QString no;
    QString name;
    QString add1 = QStringLiteral("12/3 หมู่ 4 ถ.มิตรภาพ");
    QString add2 = QStringLiteral("ต.ในเมือง อ.เมือง");
    // Held as a QVariant so that a test can store a null province; the same goes for grade and
    // fourth.
    QVariant province = QStringLiteral("ขอนแก่น");
    QString zip = QStringLiteral("40000");
    QVariant grade = QStringLiteral("A");
    QVariant fourth = QString();
};

inline void AddCustomers(const QList<Customer>& customers)
{
    // province goes to CUST_ADD4, grade to CUST_GROUP and fourth to CUST_ADD5.
    db::Connection c(QStringLiteral("fixture"));
    for (const Customer& x : customers)
        db::Exec(c,
                 QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_ZIP,"
                                " CUST_GROUP, CUST_ADD5) values (:no, :name, :a1, :a2, :a4, :zip, :grade, :a5)"),
                 {{":no", x.no}, {":name", x.name}, {":a1", x.add1}, {":a2", x.add2}, {":a4", x.province},
                  {":zip", x.zip}, {":grade", x.grade}, {":a5", x.fourth}});
}

inline QList<Customer> NumberedCustomers(int count)
{
    QList<Customer> list;
    for (int i = 1; i <= count; ++i)
        list.append({QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("ลูกค้า %1").arg(i)});
    return list;
}

inline QStringList Codes(const QList<print::Row>& rows)
{
    QStringList codes;
    for (const print::Row& r : rows)
        codes.append(r.value(QStringLiteral("CUST_NO")).toString());
    return codes;
}
