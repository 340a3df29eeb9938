/*
 * Gives each purchase test a fresh data folder and connection. It seeds a supplier, a staff
 * member, parts, and a job's use of P3. Builders make kinds, headers, bare documents and lines,
 * and a reader returns one order0 column. Tests take values from header() or line(), save them
 * through the purchases functions, and read the results back with column().
 */
#pragma once
#include "TempDataFolder.h"
#include "purchases/PurchaseHeader.h"
#include "purchases/PurchaseLines.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

// A shop buying parts: supplier 00001, staff "สมศรี" (S01), part P1 kept in
// stock (base 2), P2 not kept in stock, P3 kept in stock with on hand -3
// (base 0, 3 used on a job), P7 kept in stock at rate 7 and P0 at rate 0.
class PurchaseFixture : public ::testing::Test {
protected:
    TempDataFolder folder;
    db::Connection c;

    // A kind is the prefix PO66 plus one digit, so its numbers are PO66, the digit and six more
    // digits: eleven characters.
    static purchases::PurchaseKind kind(char digit, const char* typeVat = "0")
    {
        purchases::PurchaseKind k;
        k.digit = QLatin1Char(digit);
        k.prefix = QStringLiteral("PO66");
        k.typeVat = QString::fromLatin1(typeVat);
        return k;
    }

    void SetUp() override
    {
        // The service1 row uses 3 of P3 on a job with STK_POST 1, against P3's base of 0.
        for (const char* sql : {
                 "insert into supply (CUST_NO, CUST_NAME, CUST_CRE, CUST_DISC) values ('00001', 'ห้างอะไหล่ดี', '30 ว.', 50)",
                 "insert into sale (SALE_NO, SALE_NAME) values ('S01', 'สมศรี')",
                 "insert into part (PRO_NO, PRO_NAME, PRO_UNIT, PRO_TOTAL, CUT_STOCK, TAX_RATE) values ('P1', 'สายพาน', 'เส้น', 2, '1', 7)",
                 "insert into part (PRO_NO, PRO_NAME, PRO_UNIT, PRO_TOTAL, CUT_STOCK, TAX_RATE) values ('P2', 'ค่าขนส่ง', 'ครั้ง', 0, '0', 0)",
                 "insert into part (PRO_NO, PRO_NAME, PRO_UNIT, PRO_TOTAL, CUT_STOCK, TAX_RATE) values ('P3', 'รีเลย์', 'ตัว', 0, '1', 7)",
                 "insert into service1 (SERV_NO, SPR_NO, QTY, STK_POST) values ('SERV1000001', 'P3', 3, 1)",
             })
            db::Exec(c, QString::fromUtf8(sql));
    }

    // The staff and supplier named here match the seeded rows, so a header built from it passes
    // the checks unless a test spoils one field.
    purchases::Header header(const QString& terms = QStringLiteral("สด"), double discount = 0) const
    {
        purchases::Header h;
        h.date = QStringLiteral("15/01/2567");
        h.terms = terms;
        h.saleName = QStringLiteral("สมศรี");
        h.refOrder = QStringLiteral("PO-REF");
        h.discount = discount;
        h.custNo = QStringLiteral("00001");
        h.custName = QStringLiteral("ห้างอะไหล่ดี");
        return h;
    }

    // A document saved directly with the given number.
    QString document(const QString& number, const purchases::PurchaseKind& k, double discount = 0)
    {
        // Writes only the number, type digit and discount, bypassing SaveHeader's numbering and
        // checks, so a test can place any number it needs.
        db::Exec(c, QStringLiteral("insert into order0 (INV_NO, INV_TYPE, DISCOUNT) values (:n, :t, :d)"),
                 {{QStringLiteral(":n"), number}, {QStringLiteral(":t"), QString(k.digit)}, {QStringLiteral(":d"), discount}});
        return number;
    }

    // Defaults: price 100, no discount, rate 0, kept in stock, and autoId 0.
    static purchases::Line line(const char* part, double qty, double price = 100, double discount = 0,
                                double rate = 0, const char* cutStock = "1", int autoId = 0)
    {
        purchases::Line l;
        l.autoId = autoId;
        l.proNo = QString::fromLatin1(part);
        l.proName = QStringLiteral("อะไหล่");
        l.unit = QStringLiteral("ชิ้น");
        l.cutStock = QString::fromLatin1(cutStock);
        l.taxRate = rate;
        l.qty = qty;
        l.unitPrice = price;
        l.discountPercent = discount;
        return l;
    }

    QVariant column(const QString& invNo, const char* name) const
    {
        // The column name is joined into the SQL text, while the number is bound as a parameter.
        return db::Value(c, QStringLiteral("select %1 from order0 where INV_NO = :n").arg(QLatin1String(name)),
                         {{QStringLiteral(":n"), invNo}});
    }
};
