// The save rules of the registers, without widgets.
#include "RegisterFixture.h"
#include "ui/RegisterStore.h"

#include <optional>

namespace {
using Edited = std::optional<RegisterStore::EditedRow>;
using Refusal = RegisterStore::Refusal;

// Every test starts from three customers and three job names. The customer code 'A0003' contains a
// letter, so letter case matters in key checks. Two job names share the code '01', so a job name
// cannot be found by its code alone.
class RegisterStoreTest : public RegisterFixture {
protected:
    void SetUp() override
    {
        exec(QStringLiteral("insert into customer (CUST_NO, CUST_NAME) values ('00001', 'สมชาย'), ('00002', 'Somsak'), "
                            "('A0003', 'ร้านเอ')"));
        // Older data may hold two job names with one code.
        exec(QStringLiteral("insert into job_table (JOB_NO, JOB_NAME) values ('01', 'ล้างแอร์'), ('01', 'เติมน้ำยา'), "
                            "('02', 'ซ่อม')"));
    }
    // Returns the JOB_AUTO of the job name. Each name is unique in the fixture, so this gives the
    // identity of one row even where the code is shared.
    QVariant jobAuto(const char* name)
    {
        return value(QStringLiteral("select JOB_AUTO from job_table where JOB_NAME = :n"),
                     {{QStringLiteral(":n"), QString::fromUtf8(name)}});
    }
    // Returns an empty string when no row has the code, because the empty record's value converts
    // to an empty string.
    QString customerName(const RegisterStore& store, const char* code)
    {
        return store.read(QString::fromLatin1(code)).value(QStringLiteral("CUST_NAME")).toString();
    }

    // The connection is declared before the two stores, so it is constructed before the stores
    // that are built from it.
    db::Connection mine{QStringLiteral("store")};
    RegisterStore customers{mine, registers::CustomerSpec()};
    RegisterStore jobNames{mine, registers::JobNameSpec()};
};
} // namespace

// In each case the EditedRow's first field identifies the row (the code for customers, JOB_AUTO
// for job names) and its second is the code the row had. For example, typing '01' while editing
// 'ล้างแอร์' is free even though 'เติมน้ำยา' also has '01', because the edited row already had
// that code.
TEST_F(RegisterStoreTest, AKeyIsFreeWhenNoOtherRowHasItAsTyped)
{
    const struct {
        RegisterStore* store;
        const char* key;
        Edited edited;
        bool free;
        const char* why;
    } cases[] = {
        {&customers, "00001", {}, false, "another customer has it"},
        {&customers, "a0003", {}, true, "another letter case is another code"},
        {&customers, "00009", {}, true, "nobody has it"},
        {&customers, "", {}, true, "an empty code is left to the register's checks"},
        {&customers, "00001", RegisterStore::EditedRow{QStringLiteral("00001"), QStringLiteral("00001")}, true,
         "the edited row keeps its own code"},
        {&customers, "00001", RegisterStore::EditedRow{QStringLiteral("A0003"), QStringLiteral("A0003")}, false,
         "an edited row may not take another's code"},
        {&jobNames, "01", RegisterStore::EditedRow{jobAuto("ล้างแอร์"), QStringLiteral("01")}, true,
         "a job name keeps a code another row shares"},
        {&jobNames, "02", RegisterStore::EditedRow{jobAuto("ล้างแอร์"), QStringLiteral("01")}, false,
         "a job name may not take another row's code"},
        {&jobNames, "01", RegisterStore::EditedRow{jobAuto("ซ่อม"), QStringLiteral("02")}, false,
         "nor one that two other rows share"},
    };
    // The reason is printed with a failure, so a failing row of the table can be told apart from
    // the others.
    for (const auto& c : cases)
        EXPECT_EQ(c.store->keyFree(QString::fromUtf8(c.key), c.edited), c.free) << c.why;
}

TEST_F(RegisterStoreTest, WritesRowsAndReadsThemBackAsStored)
{
    const QVariantMap added{{QStringLiteral("CUST_NO"), QStringLiteral("00005")},
                            {QStringLiteral("CUST_NAME"), QStringLiteral("นายทดสอบ")},
                            {QStringLiteral("CUST_CRE"), QStringLiteral("30 ว.")}};
    // With no edited row the write inserts a new customer. Refusal::None means it was accepted.
    EXPECT_EQ(customers.write(added), Refusal::None);
    const QSqlRecord stored = customers.readByKey(QStringLiteral("00005"));
    EXPECT_EQ(stored.value(QStringLiteral("CUST_NAME")).toString(), QStringLiteral("นายทดสอบ"));
    EXPECT_EQ(stored.value(QStringLiteral("CUST_CRE")).toString(), QStringLiteral("30 ว."));

    // A change may give the row a new code; the row is found by the old one.
    const RegisterStore::EditedRow edited{QStringLiteral("00005"), QStringLiteral("00005")};
    // The row is located by the old code in the edited row, 00005, and is stored under 00006. The
    // empty read below shows the row moved rather than being copied.
    EXPECT_EQ(customers.write({{QStringLiteral("CUST_NO"), QStringLiteral("00006")},
                               {QStringLiteral("CUST_NAME"), QStringLiteral("นายทดสอบสอง")}},
                              edited),
              Refusal::None);
    EXPECT_EQ(customerName(customers, "00006"), QStringLiteral("นายทดสอบสอง"));
    EXPECT_TRUE(customers.read(QStringLiteral("00005")).isEmpty());

    // A code taken meanwhile is refused at the write, and nothing is written.
    EXPECT_EQ(customers.write({{QStringLiteral("CUST_NO"), QStringLiteral("00006")},
                               {QStringLiteral("CUST_NAME"), QStringLiteral("ซ้ำ")}}),
              Refusal::Duplicate);
    // The name is unchanged, which proves the refused insert left the existing row untouched.
    EXPECT_EQ(customerName(customers, "00006"), QStringLiteral("นายทดสอบสอง"));

    // Job names are changed by row, not by code.
    const QVariant second = jobAuto("เติมน้ำยา");
    // The job name is located by JOB_AUTO. The other row that shares '01' keeps its name.
    EXPECT_EQ(jobNames.write({{QStringLiteral("JOB_NO"), QStringLiteral("01")},
                              {QStringLiteral("JOB_NAME"), QStringLiteral("เติมน้ำยาแอร์")}},
                             RegisterStore::EditedRow{second, QStringLiteral("01")}),
              Refusal::None);
    EXPECT_EQ(jobNames.read(second).value(QStringLiteral("JOB_NAME")).toString(), QStringLiteral("เติมน้ำยาแอร์"));
    // With a shared code, readByKey returns only one of the rows.
    EXPECT_EQ(jobNames.readByKey(QStringLiteral("01")).value(QStringLiteral("JOB_NAME")).toString(),
              QStringLiteral("ล้างแอร์")); // the first in list order

    // A row removed by another workstation cannot be changed.
    try {
        // A missing row is reported by throwing db::Error, not by returning a Refusal. The
        // ADD_FAILURE is reached only if no exception was thrown.
        customers.write({{QStringLiteral("CUST_NO"), QStringLiteral("00077")}},
                        RegisterStore::EditedRow{QStringLiteral("00077"), QStringLiteral("00077")});
        ADD_FAILURE() << "a change of a row that is gone was written";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::RowMissing);
    }
}

TEST_F(RegisterStoreTest, AKeyStillUsedElsewhereIsNeitherRemovedNorRecoded)
{
    // A service row now names customer 00002, which puts that code in use.
    exec(QStringLiteral("insert into service (SERV_NO, CUST_NO) values ('JOB0100001', '00002')"));
    const QSqlRecord used = customers.read(QStringLiteral("00002"));
    EXPECT_TRUE(customers.keyInUse(QStringLiteral("00002")));
    EXPECT_EQ(customers.remove(used), Refusal::StillUsed);
    const RegisterStore::EditedRow edited{QStringLiteral("00002"), QStringLiteral("00002")};
    // Giving the row a new code is refused in the same way as removing it. The unchanged name
    // below shows nothing was written.
    EXPECT_EQ(customers.write({{QStringLiteral("CUST_NO"), QStringLiteral("00022")}}, edited), Refusal::StillUsed);
    EXPECT_EQ(customerName(customers, "00002"), QStringLiteral("Somsak"));
    // Keeping the code, the row may change.
    EXPECT_EQ(customers.write({{QStringLiteral("CUST_NO"), QStringLiteral("00002")},
                               {QStringLiteral("CUST_NAME"), QStringLiteral("Somsak K.")}},
                              edited),
              Refusal::None);
    EXPECT_EQ(customerName(customers, "00002"), QStringLiteral("Somsak K."));

    // A customer nobody names is removed; removing it again finds no row.
    const QSqlRecord unused = customers.read(QStringLiteral("00001"));
    EXPECT_FALSE(customers.keyInUse(QStringLiteral("00001")));
    // The second remove of the same record throws instead of returning a Refusal.
    EXPECT_EQ(customers.remove(unused), Refusal::None);
    EXPECT_TRUE(customers.read(QStringLiteral("00001")).isEmpty());
    EXPECT_THROW(customers.remove(unused), db::Error);
}
