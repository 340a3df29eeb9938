/*
 * Checks that failures::Message and failures::Logged give the same text for each kind of
 * db::Error. A lock gives db::LockMessage alone; every other kind gives the action followed by a
 * reason line.
 */
#include "ui/Failures.h"

#include <gtest/gtest.h>

TEST(Failures, TheLockMessageForALockOtherwiseWhatFailedAndWhy)
{
    using Kind = db::Error::Kind;
    const QString what = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
    // Duplicate and RowMissing drop the detail and use a fixed reason, while TooLong keeps the
    // column name from its detail in parentheses.
    const struct {
        Kind kind;
        const char* detail;
        QString expected;
    } cases[] = {
        {Kind::Lock, "database is locked [update customer set x = :x]", db::LockMessage},
        {Kind::Duplicate, "UNIQUE constraint failed [insert into brand (BRAND) values (:brand)]",
         what + QStringLiteral("\nสาเหตุ: มีรหัสนี้อยู่แล้วในฐานข้อมูล")},
        {Kind::RowMissing, "update customer set x = :x where CUST_NO = :row_identity",
         what + QStringLiteral("\nสาเหตุ: ไม่พบรายการนี้ในฐานข้อมูลแล้ว เครื่องอื่นอาจลบหรือเปลี่ยนรหัสไปแล้ว")},
        {Kind::TooLong, "customer.CUST_NO", what + QStringLiteral("\nสาเหตุ: ข้อความยาวเกินช่องที่เก็บ (customer.CUST_NO)")},
        // The engine's words, without the statement they came from.
        {Kind::Other, "database or disk is full Unable to fetch row [insert into part (PRO_NO) values (:pro_no)]",
         what + QStringLiteral("\nสาเหตุ: ฐานข้อมูลแจ้งว่า database or disk is full Unable to fetch row")},
    };
    for (const auto& c : cases) {
        const db::Error error(c.kind, QString::fromUtf8(c.detail));
        // The detail is streamed after each check so that a failure names its case.
        EXPECT_EQ(failures::Message(what, error), c.expected) << c.detail;
        EXPECT_EQ(failures::Logged(what, error), c.expected) << c.detail;
    }
}
