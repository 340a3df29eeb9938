#include "JobScreenFixture.h"
#include "common/NumberText.h"
#include "common/ThaiDate.h"
#include "data/StockOnHand.h"
#include "jobs/JobNumbering.h"
#include "service/JobLinesPanel.h"
#include "service/TService.h"
#include "ui/DateBox.h"
#include "ui/NumberBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {
const QString Add = QStringLiteral("เ&พิ่ม");
const QString Edit = QStringLiteral("แ&ก้ไข");
const QString Delete = QStringLiteral("ล&บ");
const QString Save = QStringLiteral("บัน&ทึก");
const QString SaveFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
} // namespace

// The quotation screen on the job screen's fixture: a part at 7% VAT kept in
// stock (2 on hand) and a labour charge at 0%.
class QuotationScreenTest : public JobScreenTest {
protected:
    void SetUp() override
    {
        JobScreenTest::SetUp();
        ServiceOpen = false;
        db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_TOTAL, CUT_STOCK,"
                                   " TAX_RATE) values ('P7', 'คอมเพรสเซอร์', 'ตัว', 100, 2, '1', 7)"));
        db::Exec(c, QStringLiteral("insert into part (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_TOTAL, CUT_STOCK,"
                                   " TAX_RATE) values ('S0', 'ค่าแรง', 'งาน', 50, 0, '0', 0)"));
    }

    // The screen as the menu opens it under the settings' F_PER1 and TYPE_VAT.
    std::unique_ptr<TService> openQuotations(const char* fPer1, const char* typeVat = "0")
    {
        db::Exec(c, QStringLiteral("update sevrsys set F_PER1 = :f, TYPE_VAT = :t"),
                 {{QStringLiteral(":f"), QString::fromLatin1(fPer1)}, {QStringLiteral(":t"), QString::fromLatin1(typeVat)}});
        auto screen = std::make_unique<TService>();
        QObject::connect(screen.get(), &TServ_Pro::documentOpened,
                         [this](JobDocument document, const QString& number) { opened.append({document, number}); });
        screen->show();
        QApplication::setActiveWindow(screen.get());
        return screen;
    }

    // Adds a quotation for `customer` (empty: a walk-in), answering the
    // first-number question with `answer` when it is asked.
    void add(TServ_Pro& screen, const QString& customer = QString(), const QString& answer = QString())
    {
        screen.command(Add)->trigger();
        screen.form()->custNoBox()->setText(customer);
        screen.form()->custNameBox()->setText(QStringLiteral("ลูกค้าหน้าร้าน"));
        screen.form()->findChild<QLineEdit*>(QStringLiteral("damage"))->setText(QStringLiteral("ไม่เย็น"));
        if (!answer.isEmpty())
            dialogs.inputs << answer;
        screen.command(Save)->trigger();
    }

    void addLine(TServ_Pro& screen, const char* code, const char* qty, const char* price, const char* discount)
    {
        JobLinesPanel* lines = screen.lines();
        lines->addPart();
        lines->chooseByCode(QString::fromLatin1(code));
        lines->findChild<NumberBox*>(QStringLiteral("qty"))->setText(QString::fromLatin1(qty));
        lines->findChild<NumberBox*>(QStringLiteral("price"))->setText(QString::fromLatin1(price));
        lines->findChild<NumberBox*>(QStringLiteral("discount"))->setText(QString::fromLatin1(discount));
        ASSERT_TRUE(lines->saveLine()) << dialogs.shown.join('|').toStdString();
        lines->closeEntry();
    }

    QVariant quoted(const QString& number, const char* column)
    {
        return db::Value(c, QStringLiteral("select %1 from quo_serv where SERV_NO = :n").arg(QLatin1String(column)),
                         {{QStringLiteral(":n"), number}});
    }

    QString shownText(TServ_Pro& screen, const char* name)
    {
        return screen.findChild<QLabel*>(QLatin1String(name))->text();
    }
};

// The flat-rate and VAT series count apart, each from its first-number
// answer; an answer that is not six digits saves nothing, with the message
// for a number of another form or for no number at all. A walk-in
// quotation keeps no customer code and makes no customer row.
TEST_F(QuotationScreenTest, EachSeriesCountsFromItsFirstNumberAnswer)
{
    auto flat = openQuotations("0");
    EXPECT_EQ(flat->windowTitle(), QStringLiteral("ซ่อม / เสนอราคา"));
    EXPECT_EQ(flat->mode(), JobScreenMode::FlatRateQuotation);
    const struct {
        const char* answer;
        QStringList messages;
    } refused[] = {
        {"5", {numbering::NumberingFailed, SaveFailed}},
        {"+00005", {numbering::NumberingFailed, SaveFailed}},
        {"00005x", {numbering::CannotSetNumber, numbering::NumberNotValid}},
    };
    for (const auto& r : refused) {
        dialogs.shown.clear();
        add(*flat, QString(), QString::fromLatin1(r.answer));
        EXPECT_EQ(dialogs.shown.mid(1), r.messages) << r.answer; // after the question itself
        EXPECT_EQ(flat->state().text(), QStringLiteral("add")) << r.answer;
        flat->cancelJob();
    }
    add(*flat); // the question cancelled
    EXPECT_EQ(flat->state().text(), QStringLiteral("add"));
    flat->cancelJob();
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from quo_serv")).toInt(), 0);

    add(*flat, QString(), QStringLiteral("000005"));
    ASSERT_EQ(flat->currentJob(), QStringLiteral("QUOT1000005")) << dialogs.shown.join('|').toStdString();
    EXPECT_EQ(quoted(QStringLiteral("QUOT1000005"), "CUST_NO").toString(), QString());
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from customer")).toInt(), 1);
    dialogs.inputs.clear();
    add(*flat, QStringLiteral("00012"));
    EXPECT_EQ(flat->currentJob(), QStringLiteral("QUOT1000006"));
    EXPECT_EQ(quoted(QStringLiteral("QUOT1000006"), "CUST_NAME").toString(), QStringLiteral("ลูกค้าหน้าร้าน"));
    EXPECT_EQ(db::Value(c, QStringLiteral("select count(*) from service")).toInt(), 0);
    flat.reset();

    // The VAT series starts on its own and lists only its own quotations.
    auto vat = openQuotations("1");
    EXPECT_EQ(vat->mode(), JobScreenMode::VatQuotation);
    EXPECT_EQ(vat->currentJob(), QString());
    add(*vat, QStringLiteral("00012"), QStringLiteral("000001"));
    EXPECT_EQ(vat->currentJob(), QStringLiteral("QUOT2000001"));
    vat->showPrevious();
    EXPECT_EQ(vat->currentJob(), QStringLiteral("QUOT2000001"));
}

// Totals shown and stored: VAT on top and VAT included with a line
// discount, the flat-rate whole discount; TAX is the highest line rate
// (a 0% charge added last), a line delete rewrites the stored totals, and
// no line moves stock.
TEST_F(QuotationScreenTest, TotalsInEachTaxFormAndNoStockMoves)
{
    const struct {
        const char* fPer1;
        const char* typeVat;
        const char* discount; // the whole-quotation discount (flat-rate)
        const char* sum;
        const char* vat;
        const char* total;
        double rate; // TAX: the highest line rate (mode 7 lines take 0)
    } cases[] = {
        {"1", "0", "0", "180.00", "12.60", "192.60", 7},
        {"1", "1", "0", "168.22", "11.78", "180.00", 7},
        {"0", "0", "50", "500.00", "0.00", "450.00", 0},
    };
    int series[3] = {0, 0, 0};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.fPer1) + "/" + k.typeVat);
        auto screen = openQuotations(k.fPer1, k.typeVat);
        screen->command(Add)->trigger();
        screen->form()->custNoBox()->setText(QStringLiteral("00012"));
        screen->form()->discountBox()->setText(QString::fromLatin1(k.discount));
        const int digit = QString::fromLatin1(k.fPer1) == QLatin1String("0") ? 1 : 2;
        if (series[digit]++ == 0)
            dialogs.inputs << QStringLiteral("000001");
        screen->command(Save)->trigger();
        const QString number = screen->currentJob();
        ASSERT_FALSE(number.isEmpty()) << dialogs.shown.join('|').toStdString();
        if (digit == 2) {
            addLine(*screen, "P7", "2", "100", "10");
            addLine(*screen, "S0", "1", "0", "0");
        } else {
            addLine(*screen, "P7", "3", "100", "0"); // more than the 2 on hand: no check
            addLine(*screen, "S0", "1", "200", "0");
        }
        EXPECT_EQ(shownText(*screen, "sum"), QLatin1String(k.sum));
        EXPECT_EQ(shownText(*screen, "vat"), QLatin1String(k.vat));
        EXPECT_EQ(shownText(*screen, "amountDue"), QLatin1String(k.total));
        EXPECT_EQ(MoneyText(quoted(number, "TOTAL").toDouble()), QLatin1String(k.total));
        EXPECT_EQ(quoted(number, "TAX").toDouble(), k.rate);
        EXPECT_EQ(StockOnHand(c, QStringLiteral("P7")), 2.0);

        // Deleting the part line leaves the charge, and the stored totals follow.
        dialogs.answers << true;
        screen->lines()->findChild<QTableWidget*>()->selectRow(0);
        screen->lines()->deleteLine();
        EXPECT_EQ(screen->lines()->lineCount(), 1);
        EXPECT_EQ(MoneyText(quoted(number, "TOTAL").toDouble()), shownText(*screen, "amountDue"));
        EXPECT_EQ(quoted(number, "TAX").toDouble(), 0.0);
        EXPECT_EQ(StockOnHand(c, QStringLiteral("P7")), 2.0);
    }
}

// Levels 4 and 5 add quotations but never edit or delete one; a quotation
// with lines is not deleted, and without them is, after the question.
TEST_F(QuotationScreenTest, Level4AddsOnlyAndLinesBlockTheDelete)
{
    auto screen = openQuotations("0");
    add(*screen, QStringLiteral("00012"), QStringLiteral("000001"));
    const QString number = screen->currentJob();
    addLine(*screen, "S0", "1", "50", "0");

    UserLevel = 4;
    screen.reset();
    screen = openQuotations("0");
    EXPECT_TRUE(screen->command(Add)->isEnabled());
    EXPECT_FALSE(screen->command(Edit)->isEnabled());
    EXPECT_FALSE(screen->command(Delete)->isVisible());
    add(*screen, QStringLiteral("00012"));
    EXPECT_EQ(screen->currentJob(), QStringLiteral("QUOT1000002"));

    UserLevel = 1;
    screen.reset();
    screen = openQuotations("0");
    ASSERT_TRUE(screen->command(Delete)->isVisible());
    screen->showPrevious();
    ASSERT_EQ(screen->currentJob(), number);
    dialogs.shown.clear();
    screen->command(Delete)->trigger();
    EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน...")});
    dialogs.answers << true << true;
    screen->lines()->deleteLine();
    dialogs.shown.clear();
    screen->command(Delete)->trigger();
    EXPECT_EQ(dialogs.shown,
              QStringList({QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("ข้อมูลถูกลบแล้ว  ...")}));
    EXPECT_TRUE(quoted(number, "SERV_NO").isNull());
}

// The quotation declaration: the progress commands and the return slip are
// hidden, the print command opens the quotation slip, the inspection notes
// are kept.
TEST_F(QuotationScreenTest, TheScreenOffersTheQuotationsCommands)
{
    auto screen = openQuotations("1");
    for (const char* hidden : {"มอบหมายช่าง", "ซ่อมเสร็จ", "นัด", "คืนสินค้า", "ใบคืน"})
        EXPECT_FALSE(screen->command(QString::fromUtf8(hidden))->isVisible()) << hidden;
    EXPECT_TRUE(screen->command(QStringLiteral("พิมพ์อะไหล่"))->isVisible());
    EXPECT_FALSE(screen->form()->finiDateBox()->isVisible());
    screen->command(Add)->trigger();
    EXPECT_EQ(screen->form()->evalDateBox()->dateText(), BlankDateText);
    screen->form()->inspectionBox()->setText(QStringLiteral("ตรวจพบน้ำยารั่ว"));
    dialogs.inputs << QStringLiteral("000001");
    screen->command(Save)->trigger();
    EXPECT_EQ(quoted(QStringLiteral("QUOT2000001"), "REM2").toString(), QStringLiteral("ตรวจพบน้ำยารั่ว"));
    EXPECT_EQ(quoted(QStringLiteral("QUOT2000001"), "EVAL_DATE").toString(), BlankDateText);
    screen->command(QStringLiteral("ใบเสนอราคา"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first, JobDocument::TrQuotation);
    EXPECT_EQ(opened.first().second, QStringLiteral("QUOT2000001"));
}

// The quotation screen fits a maximised 1366x768 window (about 1366x700
// inside the main window) and a 1024x768 one without scrolling, the line
// entry open over six lines. (BENCHKEEP_SHOTS=<folder> keeps a picture.)
TEST_F(QuotationScreenTest, TheScreenFitsTheCounterWindow)
{
    db::Exec(c, QStringLiteral("insert into quo_serv (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, TYPE, DAMAGE, REM2) values"
                               " ('QUOT2000001', '10/01/2545', '00012', 'บริษัท ก', 'เครื่องปรับอากาศ', 'ไม่เย็น',"
                               " 'ตรวจพบน้ำยารั่วที่ท่อ')"));
    for (int i = 0; i < 7; ++i)
        db::Exec(c, QStringLiteral("insert into quo_serv1 (SERV_NO, SPR_NO, DESCRIP, QTY, U_NAME, P_PERU, DISC, SUM,"
                                   " TAX_RATE) values ('QUOT2000001', 'P7', 'คอมเพรสเซอร์', 1, 'ตัว', 100, 0, 100, 7)"));
    auto screen = openQuotations("1");
    ASSERT_EQ(screen->currentJob(), QStringLiteral("QUOT2000001"));
    screen->lines()->addPart();
    screen->lines()->chooseByCode(QStringLiteral("P7"));
    // A stocked part is never taken out of stock by a quotation line.
    QStringList marks;
    for (const QLabel* l : screen->lines()->findChildren<QLabel*>())
        marks << l->text();
    EXPECT_TRUE(marks.contains(QStringLiteral("ไม่ปรับ Stock "))) << marks.join('|').toStdString();
    ExpectFitsTheCounter(screen.get(), QStringLiteral("quotation"));
}
