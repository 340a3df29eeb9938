// The rules in which the registers differ, and the plain functions beneath
// them.
#include "QueryPlan.h"
#include "RegisterFixture.h"
#include "common/Globals.h"
#include "data/Schema.h"
#include "registers/Ean13.h"
#include "registers/Envelope.h"
#include "print/PreviewSinks.h"
#include "support/Golden.h"

#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <memory>

// --- EAN-13 -----------------------------------------------------------------

TEST(Ean13, CheckDigitOfTwelveDigits)
{
    // A valid string of 12 digits gives its check digit. The wrong lengths of 11 and 13 digits and
    // a non-digit character give -1.
    const struct {
        const char* digits;
        int check;
    } cases[] = {
        {"400638133393", 1}, {"590123412345", 7}, {"978020137962", 4}, {"000000000000", 0},
        {"885000000001", 0}, {"12345678901", -1}, {"1234567890123", -1}, {"12345678901A", -1},
    };
    // In the first case, 400638133393, the digits in odd positions sum to 20 and those in even
    // positions to 23. That gives 20 + 3×23 = 89, and the check digit is (10 − 89 mod 10) mod 10 =
    // 1.
    for (const auto& c : cases)
        EXPECT_EQ(Ean13CheckDigit(QLatin1String(c.digits)), c.check) << c.digits;
}

TEST(Ean13, CodeInEan13Form)
{
    const struct {
        const char* code;
        const char* expected;
    } cases[] = {
        {"400638133393", "4006381333931"},     // 12: digit appended
        {"4006381333939", "4006381333931"},    // 13 with a wrong digit: corrected
        {"40063813339399", "40063813339319"},  // longer: the 13th replaced, the rest kept
        {"12345678", "12345678"},              // shorter: untouched
        {"ABC123456789", "ABC123456789"},      // not digits: untouched
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithEan13CheckDigit(QLatin1String(c.code)), QLatin1String(c.expected)) << c.code;
}

// --- Search conditions and picture names ------------------------------------

TEST(RegisterSearch, PictureFileOnlyForPlainCodes)
{
    const QString folder = QStringLiteral("/data/shop/");
    EXPECT_EQ(registers::PictureFile(folder, QStringLiteral("pict_map"), QStringLiteral("00012")),
              QStringLiteral("/data/shop/pict_map/00012.jpg"));
    EXPECT_EQ(registers::PictureFile(folder, QStringLiteral("pict_part"), QStringLiteral("A-1 ก")),
              QStringLiteral("/data/shop/pict_part/A-1 ก.jpg"));
    // Empty names, "..", path separators of either kind and drive prefixes give an empty path, so
    // a code can never point outside the picture folder.
    for (const char* bad : {"", "..", "../x", "a/b", "a\\b", "C:x", "..\\..\\boot"})
        EXPECT_TRUE(registers::PictureFile(folder, QStringLiteral("pict_map"), QString::fromUtf8(bad)).isEmpty()) << bad;
}

TEST(RegisterSearch, EscapeLikeTakesWildcardsLiterally)
{
    // Each %, _ and backslash gets a backslash before it, so a LIKE pattern treats them as plain
    // characters.
    EXPECT_EQ(registers::EscapeLike(QStringLiteral("50%_a\\b")), QStringLiteral("50\\%\\_a\\\\b"));
}

class RegisterLists : public RegisterFixture {};

TEST_F(RegisterLists, ListReadsOnlyThePagesAskedFor)
{
    // Five thousand customers get codes 00001 to 05000, taken from 100000+i as text minus its
    // first character, and names c1 to c5000.
    exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) "
                        "insert into customer (CUST_NO, CUST_NAME) select substr(cast(100000 + i as text), 2), 'c' || i from n"));
    db::Connection c(QStringLiteral("list"));
    RegisterListModel model(c, QStringLiteral("customer"), {QStringLiteral("CUST_NO")},
                            {{QStringLiteral("CUST_NO"), QStringLiteral("รหัส")}});
    model.reload();
    EXPECT_EQ(model.rowCount(), 5000);
    // Row 4321 holds i = 4322, so its code is 04322, and rowOf maps that key back to 4321.
    EXPECT_EQ(model.record(4321).value(QStringLiteral("CUST_NO")).toString(), QStringLiteral("04322"));
    EXPECT_EQ(model.rowOf(QVariantList{QStringLiteral("04322")}), 4321);
    // Code 02500 is i = 2500, which is row 2499. The prefix c4999 matches only that name, which
    // stands at row 4998.
    EXPECT_EQ(registers::FindByCode(c, model, QStringLiteral("CUST_NO"), QStringLiteral("02500")), 2499);
    EXPECT_EQ(registers::FindByNamePrefix(c, model, QStringLiteral("CUST_NAME"), QStringLiteral("c4999")), 4998);
    // After all the lookups above only one page is cached, so finding and reading rows does not
    // read the pages between them.
    EXPECT_EQ(model.cachedPages(), 1);
    // The searches are served by the indexes.
    for (const auto& [condition, params] :
         {std::pair{registers::CodeEqualsIgnoringCase(QStringLiteral("CUST_NO")), registers::CodeEqualsParams(QStringLiteral("a1"))},
          std::pair{registers::BeginsWith(QStringLiteral("CUST_NAME")), registers::BeginsWithParams(QStringLiteral("c4"))}}) {
        // The query plan for each search condition must name an index, so a search is not a full
        // table scan.
        EXPECT_FALSE(IndexesInPlan(c, QStringLiteral("select CUST_NO from customer where ") + condition, params).isEmpty())
            << condition.toStdString();
    }
}

TEST_F(RegisterLists, PagesReadFromAKnownRowMatchTheirPlaces)
{
    // Even codes only, so that a searched code need not be stored.
    exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) "
                        "insert into customer (CUST_NO, CUST_NAME) select substr(cast(100000 + 2 * i as text), 2), 'c' || i from n"));
    db::Connection c(QStringLiteral("list"));
    RegisterListModel model(c, QStringLiteral("customer"), {QStringLiteral("CUST_NO")},
                            {{QStringLiteral("CUST_NO"), QStringLiteral("รหัส")}});
    model.reload();
    auto codeAt = [&model](int row) { return model.record(row).value(QStringLiteral("CUST_NO")).toString(); };
    // Row r holds i = r+1 with code 2i, padded to five digits. Row 3333 is therefore 06668.
    auto codeOf = [](int row) { return QStringLiteral("%1").arg(2 * (row + 1), 5, 10, QLatin1Char('0')); };
    // 06667 is not stored. It falls between 06666 at row 3332 and 06668, so the place it would
    // take is row 3333.
    EXPECT_EQ(model.rowOf(QVariantList{QStringLiteral("06667")}), 3333); // where it would stand
    // Rows on both sides of the place found, a page away, and the pages
    // next to those already read.
    for (int row : {3333, 3332, 3300, 3290, 3399, 3400, 3401, 3460, 3200, 3150, 3500, 3601})
        EXPECT_EQ(codeAt(row), codeOf(row)) << row;
    // The two ends are checked as well, because the earlier reads may have started from a place in
    // the middle.
    EXPECT_EQ(codeAt(4999), codeOf(4999));
    EXPECT_EQ(codeAt(0), codeOf(0));
}

TEST_F(RegisterLists, ASearchByCodePlacesTheRowWithoutCountingAndCorrectsThePlaceLater)
{
    // Codes bunched at the start (00001..09000) and a few at the end
    // (90001..91000): a place estimated from the keys is far off.
    exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 10000) "
                        "insert into customer (CUST_NO, CUST_NAME) select case when i <= 9000 "
                        "then substr(cast(100000 + i as text), 2) else '9' || substr(cast(10000 + i - 9000 as text), 2) end, "
                        "'c' || i from n"));
    db::Connection c(QStringLiteral("list"));
    RegisterListModel model(c, QStringLiteral("customer"), {QStringLiteral("CUST_NO")},
                            {{QStringLiteral("CUST_NO"), QStringLiteral("รหัส")}});
    model.reload();
    QList<int> corrections;
    QObject::connect(&model, &RegisterListModel::placeCorrected, [&](int by) { corrections << by; });
    auto codeAt = [&model](int row) { return model.listed(row).value(QStringLiteral("CUST_NO")).toString(); };
    // The row found for 05000 is estimated from the keys rather than counted, so it differs from
    // the true row 4999.
    const int row = registers::FindByCode(c, model, QStringLiteral("CUST_NO"), QStringLiteral("05000"));
    EXPECT_NE(row, 4999); // placed, not counted
    const QPersistentModelIndex current = model.index(row, 0);
    // The row and its neighbours stand where the list shows them.
    for (int d : {0, -1, 1, -300, 500, -RegisterListModel::KeyedReach, RegisterListModel::KeyedReach - 1})
        EXPECT_EQ(codeAt(row + d), QStringLiteral("%1").arg(5000 + d, 5, 10, QLatin1Char('0'))) << d;
    // Near an end the place is counted (stopping early).
    EXPECT_EQ(model.rowOf(QVariantList{QStringLiteral("00010")}), 9);
    // Near the ends the place is counted: 00010 is row 9, and 90990 is 9000 + 989 = row 9989.
    EXPECT_EQ(model.rowOf(QVariantList{QStringLiteral("90990")}), 9989);
    EXPECT_EQ(registers::FindByCode(c, model, QStringLiteral("CUST_NO"), QStringLiteral("05000")), row);
    // Read far from it, the list counts the place and renumbers its rows;
    // the row kept by the grid moves with its record.
    EXPECT_EQ(codeAt(9999), QStringLiteral("91000"));
    QCoreApplication::processEvents();
    // Reading row 9999 forces a count. One correction arrives, equal to 4999 minus the estimate,
    // and the persistent index moves to the true row 4999.
    EXPECT_EQ(corrections, QList<int>{4999 - row});
    EXPECT_EQ(current.row(), 4999);
    for (int r : {0, 4998, 4999, 5000, 9000, 9999})
        EXPECT_EQ(codeAt(r), r < 9000 ? QStringLiteral("%1").arg(r + 1, 5, 10, QLatin1Char('0'))
                                      : QStringLiteral("9%1").arg(r - 8999, 4, 10, QLatin1Char('0')))
            << r;
}

TEST_F(RegisterLists, TheFormsRowIsReadWholeByItsKey)
{
    // Longer than a short list, whose pages hold whole rows.
    exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
                        "insert into customer (CUST_NO, CUST_NAME, CUST_ADD1) "
                        "select substr(cast(100000 + i as text), 2), 'c' || i, 'ถนน ' || i from n"));
    db::Connection c(QStringLiteral("list"));
    RegisterListModel model(c, QStringLiteral("customer"), {QStringLiteral("CUST_NO")},
                            {{QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อ")}});
    model.reload();
    // The list reads only its shown column, CUST_NAME, so the address is missing from a listed
    // row.
    EXPECT_FALSE(model.listed(1).contains(QStringLiteral("CUST_ADD1"))); // the list reads what it shows
    EXPECT_EQ(model.record(1).value(QStringLiteral("CUST_ADD1")).toString(), QStringLiteral("ถนน 2"));
    exec(QStringLiteral("update customer set CUST_ADD1 = 'ใหม่' where CUST_NO = '00001'"));
    // record() reads the row again by its key, so a change made outside since the reload is seen.
    EXPECT_EQ(model.record(0).value(QStringLiteral("CUST_ADD1")).toString(), QStringLiteral("ใหม่"));
    // Deleted by another workstation since the list was read: what was listed.
    exec(QStringLiteral("delete from customer where CUST_NO = '00003'"));
    // When the row has been deleted, record() falls back to what the list read, c3.
    EXPECT_EQ(model.record(2).value(QStringLiteral("CUST_NAME")).toString(), QStringLiteral("c3"));
}

TEST_F(RegisterLists, ShortListSearchedInMemoryAsInSql)
{
    exec(QStringLiteral("insert into brand (BRAND) values ('Daikin'), ('ab-1'), ('AB-2'), ('มิตซู'), ('มิตซูบิชิ')"));
    db::Connection c(QStringLiteral("list"));
    RegisterListModel model(c, QStringLiteral("brand"), {QStringLiteral("BRAND")},
                            {{QStringLiteral("BRAND"), QStringLiteral("ยี่ห้อ")}});
    // The sort compares characters exactly, so upper-case codes come before lower-case ones and
    // Thai comes last.
    model.reload(); // AB-2, Daikin, ab-1, มิตซู, มิตซูบิชิ
    const struct {
        const char* text;
        bool byCode;
        int row;
    } cases[] = {
        {"ab-2", true, 0},  {"AB-1", true, 2},  {"ab", true, -1},   {"มิตซูบิชิ", true, 4}, {"", true, -1},
        {"ab", false, 2},   {"AB", false, 0},   {"มิตซู", false, 3}, {"x", false, -1},      {"", false, -1},
    };
    for (const auto& k : cases) {
        const QString text = QString::fromUtf8(k.text);
        const int row = k.byCode ? registers::FindByCode(c, model, QStringLiteral("BRAND"), text)
                                 : registers::FindByNamePrefix(c, model, QStringLiteral("BRAND"), text);
        EXPECT_EQ(row, k.row) << k.text << (k.byCode ? " by code" : " by name");
    }
}

// --- What every register declares -------------------------------------------

namespace {
struct Register {
    const char* name;
    std::function<RegisterScreen*()> make;
};
// The registers in a fixed order. Test tables below refer to them by index, with 0 as customer and
// 6 as job name.
const Register AllRegisters[] = {
    {"customer", [] { return new TRef_Cust_Sql; }},   {"part", [] { return new TRef_Part_Sql; }},
    {"technician", [] { return new TRef_Maker_Sql; }}, {"staff", [] { return new TRef_Sale_Sql; }},
    {"supplier", [] { return new TRef_Supply_Sql; }},  {"brand", [] { return new TRef_Brand; }},
    {"job name", [] { return new TRef_Job; }},
};
} // namespace

TEST_F(RegisterLists, EveryBoxFitsItsColumn)
{
    for (const Register& r : AllRegisters) {
        std::unique_ptr<RegisterScreen> w(r.make());
        for (const RegisterField& f : w->spec().fields) {
            const int width = schema::TextWidth(w->spec().table, f.column);
            auto* box = line(*w, f.column.toLatin1().constData());
            // Columns that are not text (width 0) and fields without a line edit are skipped.
            if (width == 0 || !box)
                continue;
            EXPECT_GT(box->maxLength(), 0) << r.name << ' ' << f.column.toStdString();
            // Every box limit lies between 1 and the column's text width, so typed input always
            // fits when stored.
            EXPECT_LE(box->maxLength(), width) << r.name << ' ' << f.column.toStdString();
        }
    }
}

TEST_F(RegisterLists, EmptyCodeMessagesAndCommandBars)
{
    const struct {
        int reg;
        const char* message;
        bool envelope;
        bool copy;
        // The part register first needs its stock flag filled before Save reaches the empty-code
        // check. Without it, the stock-flag message would come first.
        const char* fill = nullptr; // a box that must hold something first
    } cases[] = {
        {0, "ไม่มีข้อมูลรหัสลูกค้า ... ", true, false}, {1, "ข้อมูลไม่ครบ ....", false, true, "CUT_STOCK"},
        {2, "ไม่มีข้อมูลรหัสลูกค้า ... ", true, false}, {3, "ไม่มีข้อมูลรหัสลูกค้า ... ", true, false},
        {4, "ไม่มีข้อมูลรหัสลูกค้า ... ", true, false}, {5, "ข้อมูลไม่ครบ ....", false, false},
        {6, "ไม่มีข้อมูลรหัสงาน ... ", false, false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<RegisterScreen> w(AllRegisters[c.reg].make());
        open(*w);
        EXPECT_EQ(w->findChild<QAbstractButton*>(QStringLiteral("envelopeButton")) != nullptr, c.envelope)
            << AllRegisters[c.reg].name;
        EXPECT_EQ(w->findChild<QAbstractButton*>(QStringLiteral("addCopyButton")) != nullptr, c.copy)
            << AllRegisters[c.reg].name;
        dialogs.shown.clear();
        // An empty add form is saved, and each register must give exactly its own empty-code
        // message.
        click(*w, "addButton");
        if (c.fill)
            type(*w, c.fill, QStringLiteral("1"));
        click(*w, "saveButton");
        EXPECT_EQ(dialogs.shown, QStringList{QString::fromUtf8(c.message)}) << AllRegisters[c.reg].name;
    }
}

TEST_F(RegisterLists, WhatStillRefersToACodeBlocksItsDeletion)
{
    const struct {
        int reg;
        const char* row;     // the register row
        const char* use;     // a row elsewhere that names it
    } cases[] = {
        {0, "insert into customer (CUST_NO) values ('C1')", "insert into invoice (INV_NO, CUST_NO) values ('I1', 'C1')"},
        {1, "insert into part (PRO_NO) values ('P1')", "insert into service1 (SERV_NO, SPR_NO) values ('J1', 'P1')"},
        {1, "insert into part (PRO_NO) values ('P1')", "insert into order1 (INV_NO, PRO_NO) values ('O1', 'P1')"},
        {2, "insert into maker (MAK_NO) values ('M1')", "insert into service (SERV_NO, MAKER_NO) values ('J1', 'M1')"},
        {3, "insert into sale (SALE_NO) values ('S1')", "insert into order0 (INV_NO, SALE_NO) values ('O1', 'S1')"},
        {4, "insert into supply (CUST_NO) values ('V1')", "insert into order0 (INV_NO, CUST_NO) values ('O1', 'V1')"},
    };
    for (const auto& c : cases) {
        exec(QString::fromUtf8(c.row));
        exec(QString::fromUtf8(c.use));
        std::unique_ptr<RegisterScreen> w(AllRegisters[c.reg].make());
        open(*w);
        dialogs.shown.clear();
        // The queued true answers the delete confirmation, so the refusal is the second message
        // shown.
        dialogs.answers.enqueue(true);
        click(*w, "deleteButton");
        EXPECT_EQ(dialogs.shown.value(1), QStringLiteral("ลบไม่ได้ มีการใช้ข้อมูลนี้อยู่...")) << c.use;
        // The register row is still listed, so the refused delete removed nothing.
        EXPECT_EQ(w->list().rowCount(), 1) << c.use;
        // The screen is destroyed before the tables are emptied for the next case.
        w.reset();
        for (const char* t : {"customer", "part", "maker", "sale", "supply", "invoice", "service1", "order1", "service", "order0"})
            exec(QStringLiteral("delete from ") + QLatin1String(t));
    }
}

// --- Parts --------------------------------------------------------------------

class PartRegister : public RegisterFixture {};

TEST_F(PartRegister, TaxRateAndStockFlagAreCheckedAsExactTexts)
{
    TRef_Part_Sql w;
    open(w);
    click(w, "addButton");
    // A new part starts with tax 7 and reorder 1.
    EXPECT_EQ(w.text(QStringLiteral("TAX_RATE")), QStringLiteral("7"));
    EXPECT_EQ(w.text(QStringLiteral("PRO_RORDER")), QStringLiteral("1"));
    const struct {
        const char* tax;
        const char* flag;
        QStringList messages;
    } cases[] = {
        {"7.0", "1", {QStringLiteral("อัตราภาษีผิด...")}},
        {"07", "1", {QStringLiteral("อัตราภาษีผิด...")}},
        {"0", "2", {QStringLiteral("การปรับ Stock ผิด...")}},
        {"5", "", {QStringLiteral("อัตราภาษีผิด..."), QStringLiteral("การปรับ Stock ผิด...")}},
        {"7", "1", {QStringLiteral("ข้อมูลไม่ครบ ....")}}, // the code is still empty
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        type(w, "TAX_RATE", QLatin1String(c.tax));
        type(w, "CUT_STOCK", QLatin1String(c.flag));
        click(w, "saveButton");
        EXPECT_EQ(dialogs.shown, c.messages) << c.tax << '/' << c.flag;
    }
    // None of the saves stored a part.
    EXPECT_EQ(value(QStringLiteral("select count(*) from part")).toInt(), 0);
}

TEST_F(PartRegister, EnterFillsTheCheckDigitAndCopiesTheSellingPrice)
{
    TRef_Part_Sql w;
    open(w);
    w.setAutoCheckDigit(true);
    click(w, "addButton");
    type(w, "PRO_NO", QStringLiteral("885000000001"));
    enter(w, "PRO_NO");
    // With automatic check digits on, Enter on 12 digits appends the EAN-13 digit. For
    // 885000000001 the sum is 13 + 3×9 = 40, so the digit is 0.
    EXPECT_EQ(w.text(QStringLiteral("PRO_NO")), QStringLiteral("8850000000010"));
    type(w, "PRO_NAME", QStringLiteral("น้ำมันเครื่อง"));
    type(w, "PRO_UNIT", QStringLiteral("ขวด"));
    // The reorder label follows the unit typed into its box.
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("reorderUnit"))->text(), QStringLiteral("ขวด"));
    type(w, "CUT_STOCK", QStringLiteral("1"));
    type(w, "PRO_SPRICE", QStringLiteral("250"));
    enter(w, "PRO_SPRICE");
    click(w, "saveButton");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    // Enter on the selling price copies 250 into the four other levels, and 4 × 250 = 1000.
    EXPECT_EQ(value(QStringLiteral("select PRO_SP2 + PRO_SP3 + PRO_SP4 + PRO_SP5 from part "
                                   "where PRO_NO = '8850000000010'")).toDouble(), 1000.0);
}

TEST_F(PartRegister, ShowsStockOnHandOnlyForStockedParts)
{
    exec(QStringLiteral("insert into part (PRO_NO, PRO_TOTAL, CUT_STOCK) values ('A', 100, '1'), ('B', 100, '0')"));
    for (const char* code : {"A", "B"}) {
        const QVariantMap p{{QStringLiteral(":c"), QLatin1String(code)}};
        exec(QStringLiteral("insert into order1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('O1', :c, 10, 4)"), p);
        exec(QStringLiteral("insert into invoice1 (INV_NO, PRO_NO, PRO_QTY, STK_POST) values ('I1', :c, 3, 3)"), p);
        exec(QStringLiteral("insert into service1 (SERV_NO, SPR_NO, QTY, STK_POST) values ('J1', :c, 2.5, 1)"), p);
    }
    TRef_Part_Sql w;
    open(w);
    auto* stock = w.findChild<QLabel*>(QStringLiteral("stockOnHand"));
    // The expected 104.5 equals 100 + 10 − 3 − 2.5, using the part and movement rows inserted
    // above.
    EXPECT_EQ(stock->text(), QStringLiteral("104.5"));
    w.goToRow(1);
    // Part B has CUT_STOCK '0', so it shows 0 whatever its rows hold.
    EXPECT_EQ(stock->text(), QStringLiteral("0"));
}

// --- Job names and brands -----------------------------------------------------

class ShortRegisters : public RegisterFixture {};

TEST_F(ShortRegisters, JobNamesAreChangedAndDeletedByRowNotByCode)
{
    // Older data may hold two rows with one code.
    exec(QStringLiteral("insert into job_table (JOB_NO, JOB_NAME) values ('01', 'ล้างแอร์'), ('01', 'เติมน้ำยา'), ('02', 'ซ่อม')"));
    TRef_Job w;
    open(w);
    // Row 1 is the second of the two rows with code 01. It can be told apart only by its name or
    // by JOB_AUTO.
    w.goToRow(1);
    ASSERT_EQ(w.text(QStringLiteral("JOB_NAME")), QStringLiteral("เติมน้ำยา"));
    click(w, "editButton");
    type(w, "JOB_NAME", QStringLiteral("เติมน้ำยาแอร์"));
    click(w, "saveButton");
    // The names in row order, read the same way on both engines.
    auto names = [this] {
        QStringList list;
        QSqlQuery q = db::Run(other, QStringLiteral("select JOB_NAME from job_table order by JOB_AUTO"));
        while (q.next())
            list << q.value(0).toString();
        return list.join(QLatin1Char('|'));
    };
    // Only the second 01 row changed, so the save wrote by row and not to every row with code 01.
    EXPECT_EQ(names(), QStringLiteral("ล้างแอร์|เติมน้ำยาแอร์|ซ่อม"));
    EXPECT_EQ(w.currentRow(), 1);

    dialogs.answers.enqueue(true);
    click(w, "deleteButton");
    // The delete removed only the edited row, and the other 01 row remains.
    EXPECT_EQ(names(), QStringLiteral("ล้างแอร์|ซ่อม"));

    // A new row may not take a code in use.
    click(w, "addButton");
    type(w, "JOB_NO", QStringLiteral("02"));
    enter(w, "JOB_NO");
    // Code 02 is still taken, so leaving the code box with Enter refuses it. Only the last message
    // is checked.
    EXPECT_EQ(dialogs.shown.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
}

TEST_F(ShortRegisters, AJobNameCodeEditedToOneInUseIsRefusedAtSave)
{
    exec(QStringLiteral("insert into job_table (JOB_NO, JOB_NAME) values ('01', 'ล้างแอร์'), ('02', 'ซ่อม')"));
    TRef_Job w;
    open(w);
    w.goToRow(1);
    ASSERT_EQ(w.text(QStringLiteral("JOB_NO")), QStringLiteral("02"));
    click(w, "editButton");
    type(w, "JOB_NO", QStringLiteral("01")); // no Enter in the code box
    click(w, "saveButton");
    EXPECT_EQ(dialogs.shown.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
    // The save refused the edited code, so only one row still has 01.
    EXPECT_EQ(value(QStringLiteral("select count(*) from job_table where JOB_NO = '01'")).toInt(), 1);
}

TEST_F(ShortRegisters, BrandsListInNameOrderAndDeleteFreely)
{
    exec(QStringLiteral("insert into brand (BRAND) values ('Toyota'), ('Honda'), ('Mazda')"));
    exec(QStringLiteral("insert into service (SERV_NO, BRAND) values ('J1', 'Honda')"));
    TRef_Brand w;
    open(w);
    auto* grid = w.findChild<QTableView*>(QStringLiteral("listGrid"));
    ASSERT_NE(grid, nullptr);
    QStringList shown;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        shown << grid->model()->index(r, 0).data().toString();
    // The grid lists brands by name, whatever order they were inserted in.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Honda"), QStringLiteral("Mazda"), QStringLiteral("Toyota")}));

    click(w, "editButton");
    type(w, "BRAND", QStringLiteral("Toyota"));
    click(w, "saveButton");
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")});
    click(w, "cancelButton");

    dialogs.answers.enqueue(true);
    click(w, "deleteButton");
    EXPECT_EQ(value(QStringLiteral("select count(*) from brand where BRAND = 'Honda'")).toInt(), 0);
    // A brand can be deleted while a job still names it, and the job keeps its text.
    EXPECT_EQ(value(QStringLiteral("select BRAND from service")), QStringLiteral("Honda"));
}

TEST_F(ShortRegisters, SuppliersRefuseDuplicateCodesAndCheckCredit)
{
    exec(QStringLiteral("insert into supply (CUST_NO, CUST_NAME) values ('00001', 'ร้านอะไหล่')"));
    TRef_Supply_Sql w;
    open(w);
    click(w, "addButton");
    type(w, "CUST_NO", QStringLiteral("00001"));
    enter(w, "CUST_NO");
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")});
    type(w, "CUST_NO", QStringLiteral("00002"));
    enter(w, "CUST_NO");
    type(w, "CUST_CRE", QStringLiteral("45 ว"));
    click(w, "saveButton");
    // Suppliers check credit like customers do: "45 ว" lacks its final dot and is refused.
    EXPECT_EQ(dialogs.shown.last(), QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"));
    type(w, "CUST_CRE", QStringLiteral("45 ว."));
    click(w, "saveButton");
    EXPECT_EQ(value(QStringLiteral("select CUST_CRE from supply where CUST_NO = '00002'")), QStringLiteral("45 ว."));
}

// --- Envelope text ----------------------------------------------------------

TEST_F(RegisterLists, EnvelopeJoinsTheShopAddressAndReadsTheRowAfresh)
{
    exec(QStringLiteral("update shopsys set OF_NAME = ' ร้านซ่อมดี ', OF_ADD1 = '1 ถนนสุขุมวิท', OF_ADD2 = '  ', "
                        "OF_ADD4 = 'กรุงเทพฯ', OF_ZIP = '10110'"));
    exec(QStringLiteral("insert into customer (CUST_NO, CUST_NAME, CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_ZIP) "
                        "values ('00001', 'คุณเอ', 'บ้าน 1', 'ซอย 2', 'ชลบุรี', '20000')"));
    const registers::EnvelopeText e = registers::ReadEnvelope(
        other, QStringLiteral("customer"), QStringLiteral("CUST_NO"), QStringLiteral("00001"), registers::CustomerSpec().envelopeColumns);
    // The shop name is trimmed of the spaces around it.
    EXPECT_EQ(e.shopName, QStringLiteral("ร้านซ่อมดี"));
    // The blank second address line is dropped, and the other parts are joined by single spaces.
    EXPECT_EQ(e.shopAddress, QStringLiteral("1 ถนนสุขุมวิท กรุงเทพฯ 10110"));
    // The row's fourth address line and postcode are joined into the third envelope line.
    EXPECT_EQ(QStringList({e.name, e.address1, e.address2, e.address3}),
              (QStringList{QStringLiteral("คุณเอ"), QStringLiteral("บ้าน 1"), QStringLiteral("ซอย 2"), QStringLiteral("ชลบุรี 20000")}));
}

TEST_F(RegisterLists, EnvelopeCommandPreviewsTheShownRow)
{
    // The sink keeps each previewed document so it can be compared after the click.
    print::KeepingPreviewSink sink;
    exec(QStringLiteral("update shopsys set OF_NAME = 'ร้านซ่อมดี', OF_ADD1 = '1 ถนนสุขุมวิท', OF_ADD2 = '', "
                        "OF_ADD4 = 'กรุงเทพฯ', OF_ZIP = '10110'"));
    exec(QStringLiteral("insert into maker (MAK_NO, MAK_NAME, MAK_ADD1, MAK_ADD4, MAK_ZIP) "
                        "values ('T1', 'ช่างหนึ่ง', '9 ซอยสาม', 'นนทบุรี', '11000')"));
    TRef_Maker_Sql w;
    open(w);
    click(w, "envelopeButton");
    ASSERT_EQ(sink.documents.size(), 1);
    // A4, the shop at the top left, the maker's name and address below
    // "กรุณาส่ง"; the empty second address line keeps its place.
    ExpectMatchesGolden(sink.documents.first(), "tests/registers/golden/envelope-maker.txt");
}

TEST_F(RegisterLists, InUseLookupsAreServedByIndexes)
{
    for (const RegisterSpec& spec : {registers::CustomerSpec(), registers::PartSpec(), registers::TechnicianSpec(),
                                     registers::StaffSpec(), registers::SupplierSpec()}) {
        for (const KeyUse& use : spec.keyUses) {
            // For every table and column that can block a delete, the in-use query must be
            // answered through an index.
            EXPECT_FALSE(IndexesInPlan(other, QStringLiteral("select 1 from %1 where %2 = :key limit 1").arg(use.table, use.column),
                                       {{QStringLiteral(":key"), QStringLiteral("x")}})
                             .isEmpty())
                << use.table.toStdString() << '.' << use.column.toStdString();
        }
    }
}

#include <QMdiArea>
#include <QMdiSubWindow>

TEST_F(RegisterLists, EachRegisterOpensInTheWindowAreaAtAFullSize)
{
    QMdiArea area;
    area.resize(1280, 760);
    area.show();
    for (const Register& r : AllRegisters) {
        // The screen is owned by the subwindow that addSubWindow creates, not by this loop.
        RegisterScreen* w = r.make();
        QMdiSubWindow* sub = area.addSubWindow(w);
        w->show();
        QApplication::processEvents();
        for (const RegisterField& f : w->spec().fields) {
            QWidget* box = w->editor(f.column);
            if (!f.hidden) {
                // Every visible box must be at least as tall as its minimum size hint in a
                // 1280×760 area.
                EXPECT_GE(box->height(), box->minimumSizeHint().height()) << r.name << ' ' << f.column.toStdString();
            }
        }
        // Each register's window is closed before the next one is added.
        sub->close();
    }
}
