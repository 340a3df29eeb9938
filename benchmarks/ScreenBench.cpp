// Every screen action built so far, on the generated shop, each beside the
// bare SQL that reads (or writes) the same rows on the same file.
#include "BareSql.h"
#include "Shop.h"
#include "common/Globals.h"
#include "common/ThaiDate.h"
#include "data/Database.h"
#include "data/StockOnHand.h"
#include "registers/Registers.h"
#include "reports/Tfind_product_code.h"
#include "jobs/JobCursor.h"
#include "jobs/JobHeader.h"
#include "jobs/JobLines.h"
#include "jobs/JobSheet.h"
#include "service/TServ_Pro.h"
#include "service/TService.h"
#include "stock/Tmobile.h"
#include "purchases/PurchaseLines.h"
#include "purchases/PurchaseKind.h"
#include "common/Dialogs.h"
#include "ui/LocateListDialog.h"
#include "ui/RegisterList.h"
#include "service/JobHeaderForm.h"
#include <QPushButton>
#include <QTimer>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <optional>

namespace {

// No box may wait for a hand that is not there: messages are counted and
// the benchmark that met one is marked.
class SilentDialogs : public DialogService {
public:
    // Every info text is collected, and checkSilent later reports the first one as the benchmark's
    // error.
    void info(const QString& text) override { messages << text; }
    // Every question is answered yes, so confirmations never stop a benchmark.
    bool question(const QString&) override { return true; }
    bool input(const QString&, const QString&, QString& value) override
    {
        // Any input prompt is answered with this fixed code and accepted.
        value = QStringLiteral("000001");
        return true;
    }
    // Password prompts are always refused.
    bool password(const QString&, const QString&, QString&) override { return false; }
    QStringList messages;
};
// One instance serves the whole run. ready installs it as the dialog service, and clears its
// messages before each benchmark.
SilentDialogs silent;

// The job screen's mode from its menu number ("1", "2" or "3").
JobScreenMode jobMode(const char* mode) { return JobScreenMode(QByteArray(mode).toInt()); }

bool ready(benchmark::State& state)
{
    // The static's initializer runs only on the first call, so SetDialogs is called once for all
    // benchmarks. The comma expression yields true to give the static its value.
    static const bool installed = (SetDialogs(&silent), true);
    (void)installed;
    // When the shop is not ready, the caller returns before timing anything.
    if (!ShopReady(state))
        return false;
    // Messages left by an earlier benchmark are dropped, so checkSilent blames only the current
    // one.
    silent.messages.clear();
    return true;
}

void checkSilent(benchmark::State& state)
{
    // Called after the loop, so a message from any iteration marks the whole benchmark as failed.
    if (!silent.messages.isEmpty())
        state.SkipWithError(("a message was shown: " + silent.messages.first()).toStdString().c_str());
}

// ---------------------------------------------------------------- registers

struct Register {
    // Used in the benchmark names, for example BM_Register_Customer_Open.
    const char* name;
    // Creates a new, unshown screen. openRegister takes ownership of it.
    std::function<RegisterScreen*()> make;
    // The table, the key that sets list order, and the searched name column. They are spliced into
    // the bare SQL and used to pick the target row.
    QString table, key, nameColumn;
    bool showsStockOnHand = false; // beside the part shown
};

// The stock on hand of a part, as four sums.
double bareStockOnHand(const BareConnection& c, const QString& part)
{
    // Each of the four statements binds the same part as :p.
    const QVariantMap p = {{QStringLiteral(":p"), part}};
    // Starts from PRO_TOTAL, adds purchase lines posted 4, and takes off invoice lines posted 3
    // and job lines posted 1. For example, 10 on record, 5 bought, 1 sold and 2 used gives 12.
    double on = value(c, QStringLiteral("select PRO_TOTAL from part where PRO_NO = :p"), p).toDouble();
    on += value(c, QStringLiteral("select sum(PRO_QTY) from order1 where PRO_NO = :p and STK_POST = 4"), p).toDouble();
    on -= value(c, QStringLiteral("select sum(PRO_QTY) from invoice1 where PRO_NO = :p and STK_POST = 3"), p).toDouble();
    on -= value(c, QStringLiteral("select sum(QTY) from service1 where SPR_NO = :p and STK_POST = 1"), p).toDouble();
    return on;
}

// What a register shows beside the row: the part's stock on hand.
void bareExtras(const BareConnection& c, const Register& r, const QString& key)
{
    // Only the part register shows stock on hand, so every other register's bare side reads
    // nothing more.
    if (r.showsStockOnHand)
        benchmark::DoNotOptimize(bareStockOnHand(c, key));
}

// The key of the first (or last) row in list order.
QString endKey(const BareConnection& c, const Register& r, bool last)
{
    // Key and table are spliced into the text, not bound. %1 appears twice: once in the select and
    // once in the order by.
    return value(c, QStringLiteral("select %1 from %2 order by %1 %3 limit 1")
                        .arg(r.key, r.table, last ? QStringLiteral("desc") : QStringLiteral("asc")))
        .toString();
}

const QList<Register>& registerList()
{
    // A function-local static, built on the first call and kept. The registration lambdas capture
    // its Register entries by reference, so those references stay valid for the whole run.
    static const QList<Register> list = {
        {"Customer", [] { return new TRef_Cust_Sql; }, "customer", "CUST_NO", "CUST_NAME"},
        {"Part", [] { return new TRef_Part_Sql; }, "part", "PRO_NO", "PRO_NAME", true},
        {"Technician", [] { return new TRef_Maker_Sql; }, "maker", "MAK_NO", "MAK_NAME"},
        {"Staff", [] { return new TRef_Sale_Sql; }, "sale", "SALE_NO", "SALE_NAME"},
        {"Supplier", [] { return new TRef_Supply_Sql; }, "supply", "CUST_NO", "CUST_NAME"},
        {"Brand", [] { return new TRef_Brand; }, "brand", "BRAND", "BRAND"},
        {"JobName", [] { return new TRef_Job; }, "job_table", "JOB_NO", "JOB_NAME"},
    };
    return list;
}

// The row searched for: two thirds down the list, so neither end helps.
QSqlRecord targetRow(const db::Connection& c, const Register& r)
{
    // With 30 rows, count * 2 / 3 is 20, so the row read is the 21st in key order. An empty table
    // gives offset 0 and no row, hence the empty record.
    const int count = db::Value(c, QStringLiteral("select count(*) from %1").arg(r.table)).toInt();
    QSqlQuery q = db::Run(c, QStringLiteral("select * from %1 order by %2 limit 1 offset :o").arg(r.table, r.key),
                          {{QStringLiteral(":o"), count * 2 / 3}});
    return q.next() ? q.record() : QSqlRecord();
}

std::unique_ptr<RegisterScreen> openRegister(const Register& r)
{
    // The screen is shown, but no events are processed here. Callers that need it painted do that
    // themselves.
    std::unique_ptr<RegisterScreen> screen(r.make());
    screen->show();
    return screen;
}

void registerOpen(benchmark::State& state, const Register& r, bool emptyShop)
{
    if (!ready(state))
        return;
    std::optional<EmptyShop> shop;
    // emplace builds the EmptyShop only when asked. The optional keeps it alive to the end of the
    // function, which covers the timed loop.
    if (emptyShop && !shop.emplace().ready())
        return state.SkipWithError("no empty shop");
    for (auto _ : state) {
        // Each iteration makes, shows and destroys a fresh screen. The destruction at the end of
        // the iteration is timed too.
        auto screen = openRegister(r);
        benchmark::DoNotOptimize(screen->currentRecord());
        QApplication::processEvents();
    }
    checkSilent(state);
}

void registerOpenBare(benchmark::State& state, const Register& r)
{
    if (!ready(state))
        return;
    BareConnection c;
    // The first key is read once, outside the loop. It stands for the row the screen opens on.
    const QString first = endKey(c, r, false);
    for (auto _ : state) {
        // The bare open is a row count, then the first PageSize rows in key order, then the extras
        // for the first key.
        benchmark::DoNotOptimize(value(c, QStringLiteral("select count(*) from %1").arg(r.table)));
        benchmark::DoNotOptimize(
            drain(c, QStringLiteral("select * from %1 order by %2 limit %3").arg(r.table, r.key).arg(RegisterListModel::PageSize)));
        bareExtras(c, r, first);
    }
}

void registerLast(benchmark::State& state, const Register& r)
{
    if (!ready(state))
        return;
    // Opened once. Each iteration puts the screen back on its first row, untimed, so every click
    // travels the whole list.
    auto screen = openRegister(r);
    auto* last = screen->findChild<QAbstractButton*>(QStringLiteral("lastButton"));
    for (auto _ : state) {
        // The reload and the return to row 0 are untimed resets that give every click the same
        // starting point.
        state.PauseTiming();
        screen->list().reload();
        screen->goToRow(0);
        state.ResumeTiming();
        last->click();
        benchmark::DoNotOptimize(screen->currentRecord());
    }
    checkSilent(state);
}

void registerLastBare(benchmark::State& state, const Register& r)
{
    if (!ready(state))
        return;
    BareConnection c;
    // Read once. Each iteration reads the final page in descending key order, plus the extras for
    // that key.
    const QString last = endKey(c, r, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            drain(c, QStringLiteral("select * from %1 order by %2 desc limit %3").arg(r.table, r.key).arg(RegisterListModel::PageSize)));
        bareExtras(c, r, last);
    }
}

void registerSearch(benchmark::State& state, const Register& r, bool byCode)
{
    if (!ready(state))
        return;
    auto screen = openRegister(r);
    // The target row is read through the screen's own connection. Its key or name column becomes
    // the text typed.
    const QSqlRecord target = targetRow(screen->connection(), r);
    const QString text = target.value(byCode ? r.key : r.nameColumn).toString();
    screen->openSearch();
    auto* choice = screen->findChild<QRadioButton*>(byCode ? QStringLiteral("searchByCode")
                                                           : QStringLiteral("searchByName"));
    // Without that radio button, the search runs in whatever mode the search opened with.
    if (choice)
        choice->setChecked(true);
    auto* box = screen->findChild<QLineEdit*>(QStringLiteral("searchText"));
    for (auto _ : state) {
        state.PauseTiming();
        // Signals are blocked while the box is cleared, so emptying it does not start a search of
        // its own. The reset list and row 0 then give every timed setText the same start.
        box->blockSignals(true);
        box->clear();
        box->blockSignals(false);
        screen->list().reload();
        screen->goToRow(0);
        state.ResumeTiming();
        // Setting the text starts the search through the box's signals. This is the only timed
        // step.
        box->setText(text);
    }
    // Checked once, after the loop. The screen must end on a row whose searched column equals the
    // typed text.
    if (screen->currentRecord().value(byCode ? r.key : r.nameColumn).toString() != text)
        state.SkipWithError("the search did not find the row");
    checkSilent(state);
}

void registerSearchBare(benchmark::State& state, const Register& r, bool byCode)
{
    if (!ready(state))
        return;
    BareConnection c;
    const QSqlRecord target = targetRow(c, r);
    const QString column = byCode ? r.key : r.nameColumn;
    // The row found, and the rows the list shows from it on.
    const QString sql = QStringLiteral("select * from %1 where %2 = :v order by %3 limit 1").arg(r.table, column, r.key);
    const QVariantMap params = {{QStringLiteral(":v"), target.value(column)}};
    // The rows from the found key on, PageSize of them in key order: the list's page after the
    // jump.
    const QString page = QStringLiteral("select * from %1 where %2 >= :k order by %2 limit %3").arg(r.table, r.key).arg(RegisterListModel::PageSize);
    const QVariantMap pageParams = {{QStringLiteral(":k"), target.value(r.key)}};
    const QString key = target.value(r.key).toString();
    for (auto _ : state) {
        benchmark::DoNotOptimize(drain(c, sql, params));
        benchmark::DoNotOptimize(drain(c, page, pageParams));
        bareExtras(c, r, key);
    }
}

// ---------------------------------------------------------------- job screen

const QString Head = QStringLiteral("SERV1");
// Every job number of the SERV1 head falls between SERV1000000 and SERV1999999 when compared as
// text. Both bounds are bound as :low and :high.
const QVariantMap HeadRange = {{QStringLiteral(":low"), Head + QStringLiteral("000000")},
                               {QStringLiteral(":high"), Head + QStringLiteral("999999")}};

// A regular customer of the flat-rate head, and the item of their latest job.
struct Regular {
    QString customer, item;
};
Regular regular(const BareConnection& c)
{
    // The customer code is fixed. Their latest job in the head's range supplies the item. With no
    // such job, both strings come back empty.
    QSqlQuery q = db::Run(c, QStringLiteral("select CUST_NO, SER_NO1 from service where CUST_NO = '00002' "
                                            "and SERV_NO between :low and :high order by SERV_NO desc limit 1"),
                          HeadRange);
    return q.next() ? Regular{q.value(0).toString(), q.value(1).toString()} : Regular{};
}

QString latestJob(const BareConnection& c)
{
    // Job numbers are compared as text. This matches numeric order while every number has the same
    // head and the same digit count.
    return value(c, QStringLiteral("select max(SERV_NO) from service where SERV_NO between :low and :high"), HeadRange)
        .toString();
}

// The documents a screen shows and steps through: jobs (the job screen in
// mode 3), flat-rate quotations or purchases of kind 3, each with its
// tables, number range and what the screen reads as it opens.
struct Shown {
    // Each maker below clears its screen class's global Open flag before constructing the screen.
    std::function<std::unique_ptr<ScreenWindow>()> make;
    std::function<void(ScreenWindow&, bool back)> step; // to the previous (or next) document
    // Gives the header, lines and key names that all the bare SQL is built from.
    jobs::JobTables tables;
    QVariantMap range;   // :low, :high
    QString party;       // the customer's (or supplier's) table, by CUST_NO
    bool jobSheet;       // the job sheet rows are read too
    bool checksStock;    // a saved line of a part kept in stock is checked against its stock
    QStringList opening; // the settings and lists read as the screen opens
    // A line of `part` saved on `document` through the program, and taken
    // out again; the bare side's statements of the same save (:n the
    // document, :p the part): the line inserted, the lines' figures read,
    // the header's totals written.
    std::function<joblines::Result(const db::Connection&, const QString& document, const QString& part)> saveLine;
    // Removes the line saveLine added, by the autoId the save returned, so every iteration starts
    // from the same document.
    std::function<void(const db::Connection&, const QString& document, int autoId)> deleteLine;
    // The totals update writes columns to themselves, so a write happens but no value changes.
    QString bareInsert, bareFigures, bareTotals;
};

// The newest document of the range.
QString latestOf(const BareConnection& c, const Shown& shown)
{
    // Within the quotation range QUOT1000000 to QUOT1999999, this is the highest quotation number.
    // An empty range gives SQL NULL, read as an empty string.
    return value(c, QStringLiteral("select max(%1) from %2 where %1 between :low and :high")
                        .arg(shown.tables.key(), shown.tables.header()),
                 shown.range)
        .toString();
}

template <class Screen>
void stepOn(ScreenWindow& screen, bool back)
{
    // The cast takes the window to be a Screen. Each Shown pairs stepOn with the class its make
    // creates.
    auto& s = static_cast<Screen&>(screen);
    if (back)
        s.showPrevious();
    else
        s.showNext();
}

// A screen of the job engine on `tables`, made by `make`.
Shown jobEngineShown(std::function<std::unique_ptr<ScreenWindow>()> make, const jobs::JobTables& tables,
                     const QVariantMap& range)
{
    // One rule is shared by save and delete. Tables and rule are captured by value, so the
    // returned Shown can outlive this call.
    const joblines::TotalsRule rule{false, QStringLiteral("0")};
    auto save = [tables, rule](const db::Connection& c, const QString& document, const QString& part) {
        joblines::Line line;
        line.code = part;
        line.name = QStringLiteral("ทดสอบ");
        line.unit = QStringLiteral("ชิ้น");
        line.qty = 0.001; // always in stock
        line.price = 10;
        line.cutStock = QStringLiteral("1");
        return joblines::SaveLine(c, tables, document, line, rule, 0);
    };
    auto remove = [tables, rule](const db::Connection& c, const QString& document, int autoId) {
        joblines::DeleteLine(c, tables, document, autoId, rule, 0);
    };
    // Fields follow Shown's declaration order: make, step, tables, range, party, jobSheet,
    // checksStock, opening, saveLine, deleteLine, then the three bare statements.
    return {std::move(make),
            stepOn<TServ_Pro>,
            tables,
            range,
            QStringLiteral("customer"),
            tables.hasJobSheet(),
            tables.checksStock(),
            {QStringLiteral("select * from sevrsys"), QStringLiteral("select * from shopsys"),
             QStringLiteral("select brand from brand order by brand"), QStringLiteral("select mak_name from maker"),
             QStringLiteral("select job_name from job_table order by job_auto")},
            save,
            remove,
            QStringLiteral("insert into %1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM, TAX_RATE, "
                           "CUT_STOCK, STK_POST) values (:n, 0.001, :p, 'x', 'y', 10, 0, 0.01, 0, '1', 1)")
                .arg(tables.lines()),
            QStringLiteral("select QTY, P_PERU, DISC, SUM, TAX_RATE from %1 where SERV_NO = :n order by AUTO")
                .arg(tables.lines()),
            QStringLiteral("update %1 set SUM = SUM, TOTAL = TOTAL where SERV_NO = :n").arg(tables.header())};
}

Shown jobsShown()
{
    return jobEngineShown(
        [] {
            ServProOpen = false;
            return std::make_unique<TServ_Pro>(JobScreenMode::ByDocument);
        },
        jobs::JobTables::Jobs(), HeadRange);
}

Shown quotationsShown()
{
    return jobEngineShown(
        [] {
            ServiceOpen = false;
            return std::make_unique<TService>();
        },
        jobs::JobTables::Quotations(),
        {{QStringLiteral(":low"), QStringLiteral("QUOT1000000")}, {QStringLiteral(":high"), QStringLiteral("QUOT1999999")}});
}

// The kind of purchase the generated shop records, read once (the screen
// reads it as it opens).
const purchases::PurchaseKind& generatedKind(const db::Connection& c)
{
    // A static local, loaded through whichever connection asks first. It is then reused for every
    // later save and delete, on any connection.
    static const purchases::PurchaseKind kind = purchases::LoadKind(c);
    return kind;
}

// The purchase screen on the generated purchases of kind 3 (head PART3).
Shown purchasesShown()
{
    // Laid out like the job engine's Shown, with these differences: Tmobile steps, the party is
    // the supply table, there is no job sheet, and a saved line's stock is checked.
    return {[] {
                MobileOpen = false;
                return std::make_unique<Tmobile>();
            },
            stepOn<Tmobile>,
            jobs::JobTables::Purchases(),
            {{QStringLiteral(":low"), QStringLiteral("PART3000000")}, {QStringLiteral(":high"), QStringLiteral("PART3999999")}},
            QStringLiteral("supply"),
            false,
            true,
            {QStringLiteral("select HAVE_VAT, PREFIX3, PREFIX4, TYPE_VAT from shopsys"),
             QStringLiteral("select SALE_NAME from sale order by SALE_NO")},
            [](const db::Connection& c, const QString& document, const QString& part) {
                purchases::Line line;
                line.proNo = part;
                line.proName = QStringLiteral("ทดสอบ");
                line.unit = QStringLiteral("ชิ้น");
                line.qty = 0.001;
                line.unitPrice = 10;
                line.cutStock = QStringLiteral("1");
                return purchases::SaveLine(c, generatedKind(c), document, line);
            },
            [](const db::Connection& c, const QString& document, int autoId) {
                purchases::DeleteLine(c, generatedKind(c), document, autoId);
            },
            QStringLiteral("insert into order1 (INV_NO, PRO_NO, PRO_NAME, PRO_QTY, PRO_UNIT, UNIT_PRICE, DISCOUNT, "
                           "PRICE, TAX_RATE, TAX, TOTAL, CUT_STOCK, STK_POST) values (:n, :p, 'x', 0.001, 'y', 10, "
                           "0, 0.01, 0, 0, 0.01, '1', 4)"),
            QStringLiteral("select PRO_QTY, UNIT_PRICE, DISCOUNT, TAX_RATE from order1 where INV_NO = :n order by AUTO"),
            QStringLiteral("update order0 set TOTAL = TOTAL, SUM_TOTAL = SUM_TOTAL where INV_NO = :n")};
}

// What showing a document reads: its row, its customer (or supplier), its
// lines, its work.
int showJobBare(const BareConnection& c, const QString& job, const Shown& shown)
{
    const QVariantMap p = {{QStringLiteral(":n"), job}};
    // The header row comes first because its CUST_NO picks the party row. drain(q) reads what
    // remains of the header query, and finish releases it before the lines are read on the same
    // connection.
    QSqlQuery& q = c.run(QStringLiteral("select * from %1 where %2 = :n").arg(shown.tables.header(), shown.tables.key()), p);
    int n = 0;
    if (q.next()) {
        n += drain(c, QStringLiteral("select * from %1 where CUST_NO = :c").arg(shown.party),
                   {{QStringLiteral(":c"), q.value(QStringLiteral("CUST_NO"))}});
        n += drain(q);
    }
    q.finish();
    n += drain(c, QStringLiteral("select * from %1 where %2 = :n order by AUTO").arg(shown.tables.lines(), shown.tables.key()), p);
    // Skipped when the Shown has no job sheet. Purchases never read one.
    if (shown.jobSheet)
        n += drain(c, QStringLiteral("select * from job where SERV_NO = :n order by JOB_AUTO"), p);
    return n;
}

// Opening a screen made by `make`.
void screenOpen(benchmark::State& state, const std::function<std::unique_ptr<ScreenWindow>()>& make, bool emptyShop)
{
    if (!ready(state))
        return;
    std::optional<EmptyShop> shop;
    if (emptyShop && !shop.emplace().ready())
        return state.SkipWithError("no empty shop");
    for (auto _ : state) {
        // The screen's whole life is timed: made, shown, events processed, and destroyed as the
        // iteration ends.
        auto screen = make();
        screen->show();
        benchmark::DoNotOptimize(screen.get());
        QApplication::processEvents();
    }
    checkSilent(state);
}

// What a screen reads as it opens: its settings and lists, then (when it
// opens on the newest document) that document.
void screenOpenBare(benchmark::State& state, const Shown& shown, bool showsLast)
{
    if (!ready(state))
        return;
    BareConnection c;
    for (auto _ : state) {
        // The rows of the opening statements are read and dropped.
        for (const QString& sql : shown.opening)
            drain(c, sql);
        // Only the document screens open on their newest document. Modes 1 and 2 pass false here.
        if (showsLast)
            benchmark::DoNotOptimize(showJobBare(c, latestOf(c, shown), shown));
    }
}

void jobList(benchmark::State& state, JobCursor::Filter filter)
{
    if (!ready(state))
        return;
    BareConnection c;
    const Regular who = regular(c);
    // Without a regular customer, the key is empty and the cursor lists by an empty key.
    const QString key = filter == JobCursor::Filter::Item ? who.item : who.customer;
    for (auto _ : state) {
        // A new cursor is made each iteration, so its setup is part of what is timed.
        JobCursor cursor(c, jobs::JobTables::Jobs());
        cursor.setList(Head, filter, key);
        // last moves to the newest job of the list, the same row the bare side reads with order by
        // desc limit 1.
        cursor.last();
        benchmark::DoNotOptimize(cursor.record());
    }
}

void jobListBare(benchmark::State& state, JobCursor::Filter filter)
{
    if (!ready(state))
        return;
    BareConnection c;
    const Regular who = regular(c);
    const bool item = filter == JobCursor::Filter::Item;
    // The filter value is bound beside the head range. The column is spliced in: SER_NO1 for
    // items, CUST_NO for customers.
    QVariantMap p = HeadRange;
    p.insert(QStringLiteral(":k"), item ? who.item : who.customer);
    const QString sql = QStringLiteral("select * from service where %1 = :k and SERV_NO between :low and :high "
                                       "order by SERV_NO desc limit 1")
                            .arg(item ? QStringLiteral("SER_NO1") : QStringLiteral("CUST_NO"));
    for (auto _ : state)
        benchmark::DoNotOptimize(drain(c, sql, p));
}

// The screen shown and painted on the last document.
std::unique_ptr<ScreenWindow> shownJobScreen(const Shown& shown)
{
    // Shown and painted on the document the screen opens with, before any timing.
    auto screen = shown.make();
    screen->show();
    QApplication::processEvents();
    return screen;
}

void showJob(benchmark::State& state, const Shown& shown)
{
    if (!ready(state))
        return;
    auto screen = shownJobScreen(shown);
    // back alternates: one iteration goes to the previous document, the next returns to the
    // newest, so two documents are shown in turn.
    bool back = true;
    // Up to the painted screen: the step, then the layout and the paint of
    // every box that changed, as the clerk sees it.
    for (auto _ : state) {
        shown.step(*screen, back);
        QApplication::processEvents();
        back = !back;
    }
    checkSilent(state);
}

// What a screen's boxes show, to be set again without reading anything.
struct ShownTexts {
    // A QPointer turns null if its widget is destroyed, so a box removed since the capture is
    // skipped rather than touched.
    QList<QPair<QPointer<QLineEdit>, QString>> edits;
    QList<QPair<QPointer<QLabel>, QString>> labels;
    QList<QPair<QPointer<QPlainTextEdit>, QString>> notes;
};

ShownTexts shownTexts(QWidget* screen)
{
    ShownTexts t;
    // findChildren searches recursively, so boxes nested anywhere in the screen are captured.
    for (QLineEdit* e : screen->findChildren<QLineEdit*>())
        t.edits.append({e, e->text()});
    for (QLabel* l : screen->findChildren<QLabel*>())
        t.labels.append({l, l->text()});
    for (QPlainTextEdit* n : screen->findChildren<QPlainTextEdit*>())
        t.notes.append({n, n->toPlainText()});
    return t;
}

void setShownTexts(QWidget* screen, const ShownTexts& t)
{
    for (const auto& [e, text] : t.edits)
        if (e)
            e->setText(text);
    for (const auto& [l, text] : t.labels)
        if (l)
            l->setText(text);
    for (const auto& [n, text] : t.notes)
        if (n)
            n->setPlainText(text);
    // Item views keep their data. Only their viewports are asked to repaint.
    for (QAbstractItemView* v : screen->findChildren<QAbstractItemView*>())
        v->viewport()->update();
}

// The least any screen pays to show another job, reading nothing: the
// boxes of the job screen set to the texts of the two jobs in turn (the
// Thai texts shaped and laid out anew), its grids repainted, and the whole
// painted.
void showJobPaintOnly(benchmark::State& state, const Shown& shown)
{
    if (!ready(state))
        return;
    auto screen = shownJobScreen(shown);
    // One untimed step back, then one forward, capture the texts of the previous document and then
    // of the newest. The loop only swaps between those texts.
    shown.step(*screen, true);
    QApplication::processEvents();
    const ShownTexts before = shownTexts(screen.get());
    shown.step(*screen, false);
    QApplication::processEvents();
    const ShownTexts last = shownTexts(screen.get());
    bool back = true;
    for (auto _ : state) {
        setShownTexts(screen.get(), back ? before : last);
        QApplication::processEvents();
        back = !back;
    }
    checkSilent(state);
}

void showJobBareSql(benchmark::State& state, const Shown& shown)
{
    if (!ready(state))
        return;
    BareConnection c;
    // Stepping back and forth between the last two documents: the step's
    // seek from the one shown, then the document itself.
    const QString last = latestOf(c, shown);
    // :low and :high keep each seek inside the series. Each direction binds only its own bound.
    const QString back = QStringLiteral("select %1 from %2 where %1 < :n and %1 >= :low order by %1 desc limit 1")
                             .arg(shown.tables.key(), shown.tables.header());
    const QString forward = QStringLiteral("select %1 from %2 where %1 > :n and %1 <= :high order by %1 limit 1")
                                .arg(shown.tables.key(), shown.tables.header());
    const QVariantMap low = {{QStringLiteral(":low"), shown.range.value(QStringLiteral(":low"))}};
    const QVariantMap high = {{QStringLiteral(":high"), shown.range.value(QStringLiteral(":high"))}};
    QVariantMap p = low;
    p.insert(QStringLiteral(":n"), last);
    // The document before the newest, read once. Stepping forward from it lands on the newest
    // again.
    const QString before = value(c, back, p).toString();
    bool stepBack = true;
    for (auto _ : state) {
        // Iterations alternate, as in showJob: back from the newest binds :low, forward from the
        // one before binds :high.
        p = stepBack ? low : high;
        p.insert(QStringLiteral(":n"), stepBack ? last : before);
        const QString job = stepBack ? back : forward;
        benchmark::DoNotOptimize(showJobBare(c, value(c, job, p).toString(), shown));
        stepBack = !stepBack;
    }
}

// Opens a search page of the job screen and closes it as soon as it shows
// its first rows (after choosing `sort`, when given, and typing `locate`,
// which must be found unless `mayMiss`).
void closeSearchPageWhenShown(int sort, const QString& locate = QString(), bool mayMiss = false)
{
    // Made on the heap, it deletes itself once it has found the page. A zero interval lets it fire
    // from the event loop that runs while the modal page, opened after start, is showing.
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, sort, locate, mayMiss] {
        // Until a LocateListDialog is the active modal widget, the slot does nothing and the timer
        // fires again.
        if (auto* page = qobject_cast<LocateListDialog*>(QApplication::activeModalWidget())) {
            if (sort > 0)
                page->chooseSort(sort);
            // A miss becomes a message, so checkSilent fails the benchmark. searchPage passes
            // emptyShop as mayMiss, so misses are allowed on the empty shop.
            if (!locate.isEmpty() && !page->locate(locate) && !mayMiss)
                silent.messages << QStringLiteral("not located: ") + locate;
            benchmark::DoNotOptimize(page->rowCount());
            // Closing the modal page lets the open call in the timed loop return, ending that
            // iteration.
            page->reject();
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

enum class SearchPage { Customers, Items, Documents, SoldItems };

// Opens the search page `which` from the job screen in `mode`.
void openSearchPage(TServ_Pro& screen, SearchPage which)
{
    switch (which) {
    case SearchPage::Customers:
        // With the code box empty, the entered signal brings up the customer search page.
        screen.form()->custNoBox()->clear();
        emit screen.form()->custNoEntered();
        break;
    case SearchPage::Items:
        screen.form()->itemBox()->clear();
        emit screen.form()->itemEntered();
        break;
    case SearchPage::Documents: screen.form()->documentSearchButton()->click(); break;
    case SearchPage::SoldItems: screen.openSoldItemSearch(); break;
    }
}

// `sharedFolder`: the shop as on a network folder, where SQLite keeps its
// rollback journal and an open read holds up every other workstation's save.
void searchPage(benchmark::State& state, const char* mode, SearchPage which, int sort, bool emptyShop,
                const QString& locate = QString(), bool sharedFolder = false)
{
    if (!ready(state))
        return;
    std::optional<EmptyShop> shop;
    if (emptyShop && !shop.emplace().ready())
        return state.SkipWithError("no empty shop");
    // Rollback-journal mode is on only while this screen opens its connection. It is switched off
    // right after, so later connections keep the default.
    db::SetRollbackJournalEverywhere(sharedFolder);
    ServProOpen = false;
    auto screen = std::make_unique<TServ_Pro>(jobMode(mode));
    db::SetRollbackJournalEverywhere(false);
    // If reads on this connection do not hold up writers, the shared-folder case cannot be shown,
    // and the benchmark is skipped.
    if (sharedFolder && !screen->connection().readsBlockWriters())
        return state.SkipWithError("the shop kept its write-ahead log");
    screen->show();
    if (which == SearchPage::SoldItems) // offered while a job is typed in
        screen->command(QStringLiteral("เ&พิ่ม"))->trigger();
    for (auto _ : state) {
        // The closing timer is armed before every open, because each timer removes itself after
        // closing one page.
        closeSearchPageWhenShown(sort, locate, emptyShop);
        openSearchPage(*screen, which);
    }
    checkSilent(state);
}

// One keystroke in an open search page (in order `sort`) that leaves the
// text `typed`, which matches nothing.
void typeInSearchPage(benchmark::State& state, const char* mode, SearchPage which, int sort, const QString& typed)
{
    if (!ready(state))
        return;
    ServProOpen = false;
    auto screen = std::make_unique<TServ_Pro>(jobMode(mode));
    screen->show();
    auto* timer = new QTimer;
    timer->setInterval(0);
    // The state is captured by reference. The whole timed loop runs inside this slot while the
    // page opened below is showing.
    QObject::connect(timer, &QTimer::timeout, [timer, sort, typed, &state] {
        if (auto* page = qobject_cast<LocateListDialog*>(QApplication::activeModalWidget())) {
            // Stopped and scheduled for deletion before the loop, so the slot runs the loop only
            // once.
            timer->stop();
            timer->deleteLater();
            if (sort > 0)
                page->chooseSort(sort);
            // Each iteration is one locate of the typed text. A match means the text was badly
            // chosen, and it is recorded as a message.
            for (auto _ : state)
                if (page->locate(typed))
                    silent.messages << QStringLiteral("found: ") + typed;
            page->reject();
        }
    });
    timer->start();
    // Returns only after the slot has run the entire benchmark loop and rejected the page.
    openSearchPage(*screen, which);
    checkSilent(state);
}

// The least a keystroke must read: the typed text's range on the index of
// the searched column, empty.
void typeBare(benchmark::State& state, const QString& sql, const QString& typed, const QVariantMap& params = {})
{
    if (!ready(state))
        return;
    BareConnection c;
    QVariantMap p = params;
    p.insert(QStringLiteral(":lo"), typed);
    // The lower bound is the text as typed. The upper bound is the lowered text followed by
    // U+10FFFF, the highest code point. For example, "AAA" gives "AAA" up to "aaa" plus that code
    // point.
    p.insert(QStringLiteral(":hi"), typed.toLower() + QString::fromUcs4(U"\U0010FFFF", 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(drain(c, sql, p));
}

// The first rows the page's list reads (a list model reads 256 at a time),
// in each order the page shows: the one it opens in, then the one chosen.
void searchPageBare(benchmark::State& state, const QStringList& sqls, const QVariantMap& params)
{
    if (!ready(state))
        return;
    BareConnection c;
    QList<QVariantMap> own; // each statement binds only its own names
    // A name is bound to a statement only if it occurs in that statement's text, so each statement
    // gets just the placeholders it uses.
    for (const QString& sql : sqls) {
        QVariantMap p;
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            if (sql.contains(it.key()))
                p.insert(it.key(), it.value());
        own << p;
    }
    for (auto _ : state)
        for (int i = 0; i < sqls.size(); ++i)
            benchmark::DoNotOptimize(drain(c, sqls[i] + QStringLiteral(" limit 256"), own[i]));
}

// The name on the job of the head's last customer in code order.
QString lastCustomerName(const BareConnection& c)
{
    // The unary plus on +serv_no keeps SQLite from using an index on serv_no for that bound. The
    // one-sided number bound then lets it read in customer order.
    return value(c, QStringLiteral("select cust_name from service where serv_no >= :low and +serv_no <= :high "
                                   "order by cust_no desc limit 1"),
                 HeadRange)
        .toString();
}

// The pages the document search opens with, then the first job of that
// name in customer order and the rows from it on.
void locateNameBare(benchmark::State& state, const QStringList& opening, const QString& documents)
{
    if (!ready(state))
        return;
    BareConnection c;
    QVariantMap name = HeadRange;
    name.insert(QStringLiteral(":name"), lastCustomerName(c));
    // The first job with that name, in customer then number order, gives the (cust_no, serv_no)
    // pair the list starts from.
    const QString find = QStringLiteral("select cust_no, serv_no from service where serv_no >= :low and +serv_no <= :high "
                                        "and cust_name = :name order by cust_no, serv_no limit 1");
    // A row-value comparison is put before the order by. This selects the rows at or after the
    // found pair, then 256 of them in customer order.
    const QString from = QString(documents).replace(QStringLiteral(" order by "),
                                                    QStringLiteral(" and (cust_no, serv_no) >= (:c, :s) order by ")) +
                         QStringLiteral("cust_no, serv_no limit 256");
    for (auto _ : state) {
        for (const QString& sql : opening)
            benchmark::DoNotOptimize(drain(c, sql + QStringLiteral(" limit 256"), HeadRange));
        QSqlQuery& first = c.run(find, name);
        first.next();
        QVariantMap p = HeadRange;
        p.insert(QStringLiteral(":c"), first.value(0));
        p.insert(QStringLiteral(":s"), first.value(1));
        // finish frees the reused query before the page statement runs on the same connection.
        first.finish();
        benchmark::DoNotOptimize(drain(c, from, p));
    }
}

// A part kept in stock with plenty on hand, used on jobs like any other.
QString stockedPart(const BareConnection& c)
{
    // The stocked part with the most on record, ties broken by code, so a 0.001 line never runs it
    // short.
    return value(c, QStringLiteral("select PRO_NO from part where CUT_STOCK = '1' order by PRO_TOTAL desc, PRO_NO "
                                   "limit 1"))
        .toString();
}

void stockOnHand(benchmark::State& state)
{
    if (!ready(state))
        return;
    BareConnection c;
    const QString part = stockedPart(c);
    for (auto _ : state)
        benchmark::DoNotOptimize(StockOnHand(c, part));
}

void stockOnHandBare(benchmark::State& state)
{
    if (!ready(state))
        return;
    BareConnection c;
    const QString part = stockedPart(c);
    for (auto _ : state)
        benchmark::DoNotOptimize(bareStockOnHand(c, part));
}

void saveLine(benchmark::State& state, const Shown& shown)
{
    if (!ready(state))
        return;
    BareConnection c;
    // Document and part are found once. The program's save and delete run on this same connection.
    const QString document = latestOf(c, shown);
    const QString part = stockedPart(c);
    for (auto _ : state) {
        const joblines::Result saved = shown.saveLine(c, document, part);
        // Timing pauses before the check, so the delete and any error handling stay unmeasured.
        state.PauseTiming();
        if (!saved.saved) {
            state.SkipWithError(("not saved: " + saved.message).toStdString().c_str());
            break;
        }
        shown.deleteLine(c, document, saved.autoId);
        state.ResumeTiming();
    }
    checkSilent(state);
}

void saveLineBare(benchmark::State& state, const Shown& shown)
{
    if (!ready(state))
        return;
    BareConnection c;
    const QString document = latestOf(c, shown);
    const QString part = stockedPart(c);
    const QVariantMap n = {{QStringLiteral(":n"), document}};
    const QVariantMap np = {{QStringLiteral(":n"), document}, {QStringLiteral(":p"), part}};
    for (auto _ : state) {
        {
            // One write transaction covers the bare save: an optional stock read, the insert, the
            // figures read and the totals write.
            db::WriteTransaction t(c);
            if (shown.checksStock)
                benchmark::DoNotOptimize(bareStockOnHand(c, part));
            exec(c, shown.bareInsert, np);
            drain(c, shown.bareFigures, n);
            exec(c, shown.bareTotals, n);
            t.commit();
        }
        state.PauseTiming();
        // Deletes the lines row with the highest AUTO, which is the line just inserted when
        // nothing else has written since.
        exec(c, QStringLiteral("delete from %1 where AUTO = (select max(AUTO) from %1)").arg(shown.tables.lines()));
        state.ResumeTiming();
    }
}

jobheader::Header newJob(const QString& customer)
{
    jobheader::Header h;
    h.servDate = h.evalDate = QStringLiteral("13/12/2569");
    // The four unset dates are given the empty date mask, with spaces in place of digits.
    for (QString* blank : {&h.finiDate, &h.recvDate, &h.dueDate, &h.nextDate})
        *blank = QStringLiteral("  /  /    ");
    h.custNo = customer;
    h.custName = QStringLiteral("ลูกค้าประจำ");
    h.custCre = QStringLiteral("สด");
    h.serNo1 = QStringLiteral("BENCH-1");
    h.type = QStringLiteral("ตู้เย็น");
    h.status = QStringLiteral("ไม่เย็น");
    return h;
}

void saveHeader(benchmark::State& state)
{
    if (!ready(state))
        return;
    BareConnection c;
    const QString customer = regular(c).customer;
    jobheader::SaveContext ctx;
    ctx.tax = TaxSystem{false, QStringLiteral("SERV"), QLatin1Char('1')};
    ctx.typeVat = QStringLiteral("0");
    ctx.ofNo = QStringLiteral("01");
    const jobheader::Header h = newJob(customer);
    for (auto _ : state) {
        // Saved with no job number given. The number the save chose comes back in out.jobNo and is
        // deleted, untimed.
        const jobheader::Outcome out = jobheader::SaveHeader(c, jobs::JobTables::Jobs(), QString(), h, ctx);
        state.PauseTiming();
        if (!out.saved) {
            state.SkipWithError(("not saved: " + out.messages.join(QLatin1Char('|'))).toStdString().c_str());
            break;
        }
        db::Exec(c, QStringLiteral("delete from service where SERV_NO = :n"), {{QStringLiteral(":n"), out.jobNo}});
        state.ResumeTiming();
    }
    checkSilent(state);
}

void saveHeaderBare(benchmark::State& state)
{
    if (!ready(state))
        return;
    BareConnection c;
    const QString customer = regular(c).customer;
    for (auto _ : state) {
        QString number;
        {
            db::WriteTransaction t(c);
            // The next number is taken inside the write transaction, so reading it and inserting
            // it happen as one step.
            const QString last = latestJob(c);
            // mid(5) drops the five-letter head. For example, SERV1000123 gives 123, and the new
            // number is SERV1 followed by 000124.
            number = Head + QString::number(last.mid(5).toInt() + 1).rightJustified(6, QLatin1Char('0'));
            exec(c, QStringLiteral("insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, SER_NO1, PROCESS) "
                                    "values (:n, '13/12/2569', :c, 'x', 'BENCH-1', 0)"),
                  {{QStringLiteral(":n"), number}, {QStringLiteral(":c"), customer}});
            t.commit();
        }
        state.PauseTiming();
        exec(c, QStringLiteral("delete from service where SERV_NO = :n"), {{QStringLiteral(":n"), number}});
        state.ResumeTiming();
    }
}

using Action = std::function<void(benchmark::State&)>;

// ---------------------------------------------------------------- parts list

// A few letters from the middle of a part's name two thirds down the list.
QString partNamePiece(const db::Connection& c)
{
    // The offset is two thirds of the part count in name order. With 900 parts, the 601st name is
    // read.
    const QString name = db::Value(c, QStringLiteral("select PRO_NAME from part order by PRO_NAME, PRO_NO limit 1 "
                                                     "offset (select count(*) * 2 / 3 from part)"))
                             .toString();
    // Three characters from the middle. A 10-letter name gives the characters at positions 5, 6
    // and 7.
    return name.mid(name.size() / 2, 3);
}

// The parts list: choosing "all" (choice 5) or a part of the name (choice 1).
void partsListSearch(benchmark::State& state, int choice)
{
    if (!ready(state))
        return;
    Tfind_product_code screen;
    screen.show();
    QApplication::processEvents();
    // For choice 1, the piece is typed once. Each iteration then clicks the same choice again over
    // that text.
    if (choice == 1)
        screen.searchText()->setText(partNamePiece(screen.connection()));
    int rows = 0;
    for (auto _ : state) {
        // button(choice) finds the button by its id in the group, so 5 and 1 are group ids, not
        // positions.
        screen.searchChoice()->button(choice)->click();
        rows = screen.model()->rowCount();
    }
    if (rows == 0)
        state.SkipWithError("the list showed no part");
    checkSilent(state);
}

// The first page of those parts, then their stock on hand.
void partsListSearchBare(benchmark::State& state, int choice)
{
    if (!ready(state))
        return;
    BareConnection c;
    // For choice 5, no filter is spliced in, and the page is the first PageSize parts by name.
    const QString filter = choice == 1 ? QStringLiteral("where PRO_NAME like :piece") : QString();
    const QVariantMap params = choice == 1 ? QVariantMap{{QStringLiteral(":piece"),
                                                          QLatin1Char('%') + partNamePiece(c) + QLatin1Char('%')}}
                                           : QVariantMap{};
    // The page is a CTE, so movements are summed only for its parts. coalesce turns a missing
    // total, or no movement at all, into 0.
    const QString sql =
        QStringLiteral("with page as (select * from part %1 order by PRO_NAME, PRO_NO limit %2)"
                       " select p.PRO_NO, p.PRO_NAME, p.PRO_UNIT, p.PRO_GROUP, p.CUT_STOCK,"
                       " coalesce(p.PRO_TOTAL, 0) + coalesce(m.moved, 0) from page p left join"
                       " (select PRO_NO, sum(q) as moved from ("
                       "  select PRO_NO, PRO_QTY as q from order1 where STK_POST = 4 and PRO_NO in (select PRO_NO from page)"
                       "  union all select PRO_NO, -PRO_QTY from invoice1 where STK_POST = 3 and PRO_NO in (select PRO_NO from page)"
                       "  union all select SPR_NO, -QTY from service1 where STK_POST = 1 and SPR_NO in (select PRO_NO from page)"
                       " ) moved group by PRO_NO) m on m.PRO_NO = p.PRO_NO order by p.PRO_NAME, p.PRO_NO")
            .arg(filter)
            .arg(PartsListModel::PageSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(drain(c, sql, params));
}

void add(const std::string& name, Action f, Action bare)
{
    // Each pair is named X and X_BareSql, and each runs for at least 0.2 seconds.
    benchmark::RegisterBenchmark(name.c_str(), f)->Unit(benchmark::kMillisecond)->MinTime(0.2);
    benchmark::RegisterBenchmark((name + "_BareSql").c_str(), bare)->Unit(benchmark::kMillisecond)->MinTime(0.2);
}

// Opening a screen: also measured on an empty shop, its fixed cost.
void addOpening(const std::string& name, std::function<void(benchmark::State&, bool)> open, Action bare)
{
    // The normal run uses the generated shop. The _EmptyShop copy has no bare partner.
    add(name, [open](benchmark::State& s) { open(s, false); }, bare);
    benchmark::RegisterBenchmark((name + "_EmptyShop").c_str(), [open](benchmark::State& s) { open(s, true); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
}

} // namespace

// Pictures of the job screen (mode 3, showing the last job, and its
// customer search page after typing a name far down its list) and of the
// customer and part registers (at their last row, and the customer
// register's search page after a name search) on the generated shop, to look
// at by eye.
int GrabScreens(const QString& folder)
{
    // Installs the silent dialogs directly, without ready. Returns 1 when the generated shop
    // cannot be used, and 0 once the pictures are saved.
    SetDialogs(&silent);
    const QString problem = UseGeneratedShop();
    if (!problem.isEmpty())
        return 1;
    ServProOpen = false;
    {
        // Scoped, so the job screen is destroyed before the registers are opened.
        TServ_Pro job(JobScreenMode::ByDocument);
        job.show();
        QApplication::processEvents();
        job.showPrevious();
        QApplication::processEvents();
        job.grab().save(folder + QStringLiteral("/job-screen.png"));
        // The same self-deleting timer as closeSearchPageWhenShown, but this one takes the picture
        // before rejecting the page.
        auto* timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [timer, folder] {
            if (auto* page = qobject_cast<LocateListDialog*>(QApplication::activeModalWidget())) {
                page->chooseSort(1);
                page->searchBox()->setText(QStringLiteral("ห้าง"));
                page->locate(page->searchBox()->text());
                page->grab().save(folder + QStringLiteral("/job-customer-search.png"));
                page->reject();
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
        // Opening the customer page blocks until the timer's slot has saved its picture and
        // rejected it.
        job.form()->custNoBox()->clear();
        emit job.form()->custNoEntered();
    }
    for (const Register& r : registerList()) {
        // Only the customer and part registers are pictured.
        if (r.table != QLatin1String("customer") && r.table != QLatin1String("part"))
            continue;
        auto screen = openRegister(r);
        // Sized to its hint, so the picture has a defined size.
        screen->resize(screen->sizeHint());
        screen->findChild<QAbstractButton*>(QStringLiteral("lastButton"))->click();
        QApplication::processEvents();
        screen->grab().save(folder + QStringLiteral("/register-") + r.table + QStringLiteral(".png"));
        if (r.table == QLatin1String("customer")) {
            screen->openSearch();
            if (auto* byName = screen->findChild<QRadioButton*>(QStringLiteral("searchByName")))
                byName->setChecked(true);
            screen->findChild<QLineEdit*>(QStringLiteral("searchText"))->setText(QStringLiteral("ห้างหุ้นส่วนจำกัด ทวี"));
            QApplication::processEvents();
            screen->grab().save(folder + QStringLiteral("/register-customer-search.png"));
        }
    }
    return 0;
}

namespace {
const bool registered = [] {
    // The lambdas capture r by reference into the static list, which lives for the whole run.
    for (const Register& r : registerList()) {
        const std::string n = std::string("BM_Register_") + r.name;
        addOpening(n + "_Open", [&r](benchmark::State& s, bool empty) { registerOpen(s, r, empty); },
            [&r](benchmark::State& s) { registerOpenBare(s, r); });
        add(n + "_Last", [&r](benchmark::State& s) { registerLast(s, r); },
            [&r](benchmark::State& s) { registerLastBare(s, r); });
        add(n + "_SearchCode", [&r](benchmark::State& s) { registerSearch(s, r, true); },
            [&r](benchmark::State& s) { registerSearchBare(s, r, true); });
        add(n + "_SearchName", [&r](benchmark::State& s) { registerSearch(s, r, false); },
            [&r](benchmark::State& s) { registerSearchBare(s, r, false); });
    }
    // Modes 1 and 2 open on no job; mode 3 is among the document screens.
    for (const char* mode : {"1", "2"})
        addOpening(std::string("BM_JobScreen_OpenMode") + mode,
                   [mode](benchmark::State& s, bool empty) {
                       screenOpen(s, [mode] {
                           ServProOpen = false;
                           return std::make_unique<TServ_Pro>(jobMode(mode));
                       }, empty);
                   },
            [](benchmark::State& s) { screenOpenBare(s, jobsShown(), false); });
    add("BM_JobList_Item", [](benchmark::State& s) { jobList(s, JobCursor::Filter::Item); },
        [](benchmark::State& s) { jobListBare(s, JobCursor::Filter::Item); });
    add("BM_JobList_Customer", [](benchmark::State& s) { jobList(s, JobCursor::Filter::Customer); },
        [](benchmark::State& s) { jobListBare(s, JobCursor::Filter::Customer); });
    // The screens of documents: each opens on the newest document of its
    // series, steps between documents and saves a line.
    const struct {
        // Three benchmark names, with the Shown they share.
        const char *open, *show, *saveLine;
        Shown shown;
    } documentScreens[] = {
        {"BM_JobScreen_OpenMode3", "BM_JobScreen_ShowJob", "BM_JobLines_SaveLine", jobsShown()},
        {"BM_QuotationScreen_Open", "BM_QuotationScreen_ShowQuotation", "BM_QuotationLines_SaveLine",
         quotationsShown()},
        {"BM_PurchaseScreen_Open", "BM_PurchaseScreen_ShowPurchase", "BM_PurchaseLines_SaveLine", purchasesShown()},
    };
    for (const auto& d : documentScreens) {
        // Copied out of the array, which lives only inside this lambda, so each capturing lambda
        // holds its own Shown.
        const Shown shown = d.shown;
        addOpening(d.open, [shown](benchmark::State& st, bool empty) { screenOpen(st, shown.make, empty); },
                   [shown](benchmark::State& st) { screenOpenBare(st, shown, true); });
        add(d.show, [shown](benchmark::State& st) { showJob(st, shown); },
            [shown](benchmark::State& st) { showJobBareSql(st, shown); });
        benchmark::RegisterBenchmark((std::string(d.show) + "_PaintOnly").c_str(),
                                     [shown](benchmark::State& st) { showJobPaintOnly(st, shown); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
        add(d.saveLine, [shown](benchmark::State& st) { saveLine(st, shown); },
            [shown](benchmark::State& st) { saveLineBare(st, shown); });
    }
    add("BM_StockOnHand", stockOnHand, stockOnHandBare);
    const QString customers = QStringLiteral("select distinct cust_no, cust_name from service order by ");
    // Customer code order and name order, over the distinct customers found on jobs.
    const QString byCode = customers + QStringLiteral("cust_no"), byName = customers + QStringLiteral("cust_name");
    addOpening("BM_JobScreen_CustomerSearchPage_ByCode",
               [](benchmark::State& s, bool empty) { searchPage(s, "3", SearchPage::Customers, 0, empty); },
               [byCode](benchmark::State& s) { searchPageBare(s, {byCode}, {}); });
    addOpening("BM_JobScreen_CustomerSearchPage_ByName",
               [](benchmark::State& s, bool empty) { searchPage(s, "3", SearchPage::Customers, 1, empty); },
               [byCode, byName](benchmark::State& s) { searchPageBare(s, {byCode, byName}, {}); });
    // Typing a name the list holds only near its end: the first such name,
    // and the rows the list shows from it on.
    const QString late = QStringLiteral("ห้าง");
    addOpening("BM_JobScreen_CustomerSearchPage_LocateLateName",
               [late](benchmark::State& s, bool empty) { searchPage(s, "3", SearchPage::Customers, 1, empty, late); },
        [byCode, byName, customers, late](benchmark::State& s) {
            // section keeps the text before " order by ". The range that starts at the typed name
            // is added to it.
            const QString from = customers.section(QStringLiteral(" order by "), 0, 0) +
                                 QStringLiteral(" where cust_name >= :p order by cust_name");
            searchPageBare(s, {byCode, byName, from}, {{QStringLiteral(":p"), late}});
        });
    // One-sided number bound, so that SQLite reads in customer order.
    const QString documents = QStringLiteral("select cust_no, cust_name, serv_no, serv_date from service "
                                             "where serv_no >= :low and +serv_no <= :high order by ");
    const QString byNumber = documents + QStringLiteral("serv_no");
    const QString byCustomer = documents + QStringLiteral("cust_no, serv_no");
    addOpening("BM_JobScreen_DocumentSearchPage_ByNumber",
               [](benchmark::State& s, bool empty) { searchPage(s, "3", SearchPage::Documents, 0, empty); },
               [byNumber](benchmark::State& s) { searchPageBare(s, {byNumber}, HeadRange); });
    addOpening("BM_JobScreen_DocumentSearchPage_ByCustomer",
               [](benchmark::State& s, bool empty) { searchPage(s, "3", SearchPage::Documents, 2, empty); },
               [byNumber, byCustomer](benchmark::State& s) { searchPageBare(s, {byNumber, byCustomer}, HeadRange); });
    // Typing the name of the last customer in code order, in customer order.
    addOpening("BM_JobScreen_DocumentSearchPage_LocateName",
               [](benchmark::State& s, bool empty) {
                   QString name;
                   // The name is read only on the generated shop, and only when it is ready.
                   if (!empty && ready(s)) {
                       BareConnection c;
                       name = lastCustomerName(c);
                   }
                   // On the empty shop, a single letter is typed instead. Since emptyShop doubles
                   // as mayMiss, a miss there is allowed.
                   searchPage(s, "3", SearchPage::Documents, 2, empty, empty ? QStringLiteral("ก") : name);
               },
               [byNumber, byCustomer, documents](benchmark::State& s) { locateNameBare(s, {byNumber, byCustomer}, documents); });
    // Typing a whole date in date order: the rows from that date on.
    const QString date = QStringLiteral("15/06/2560");
    const QString ymd = YmdSql(QStringLiteral("serv_date"));
    const QString byDate = documents + ymd + QStringLiteral(", serv_no");
    const QString fromDate = QString(documents).replace(QStringLiteral(" order by "),
                                                        QStringLiteral(" and %1 >= :from order by ").arg(ymd)) +
                             ymd + QStringLiteral(", serv_no");
    addOpening("BM_JobScreen_DocumentSearchPage_LocateDate",
               [date](benchmark::State& s, bool empty) { searchPage(s, "3", SearchPage::Documents, 1, empty, date); },
               [byNumber, byDate, fromDate, date](benchmark::State& s) {
                   QVariantMap p = HeadRange;
                   // The typed date is given in the form compared against the ymd expression of
                   // serv_date.
                   p.insert(QStringLiteral(":from"), YmdOf(date));
                   searchPageBare(s, {byNumber, byDate, fromDate}, p);
               });
    const QString items = QStringLiteral("select distinct(ser_no1) from service order by ser_no1");
    addOpening("BM_JobScreen_ItemSearchPage",
               [](benchmark::State& s, bool empty) { searchPage(s, "1", SearchPage::Items, 0, empty); },
               [items](benchmark::State& s) { searchPageBare(s, {items}, {}); });
    const QString sold = QStringLiteral("select inv_no, pro_name, pro_brand, pro_model, pro_btu, attrib from invoice1 "
                                        "where stk_POST = 1 order by inv_no");
    addOpening("BM_JobScreen_SoldItemSearchPage",
               [](benchmark::State& s, bool empty) { searchPage(s, "3", SearchPage::SoldItems, 0, empty); },
               [sold](benchmark::State& s) { searchPageBare(s, {sold}, {}); });
    // Typing a text that matches nothing, in an open page.
    const QString nameTyped = QStringLiteral("นางสาวฮ"), numberTyped = QStringLiteral("699000"),
                  itemTyped = QStringLiteral("AAA");
    // Texts chosen to match nothing, so every keystroke is a miss. A match is recorded as an
    // error.
    add("BM_JobScreen_CustomerSearchPage_TypeNoMatch",
        [nameTyped](benchmark::State& s) { typeInSearchPage(s, "3", SearchPage::Customers, 1, nameTyped); },
        [nameTyped](benchmark::State& s) {
            typeBare(s, QStringLiteral("select cust_name from service where cust_name >= :lo and cust_name <= :hi "
                                       "limit 1"),
                     nameTyped);
        });
    add("BM_JobScreen_DocumentSearchPage_TypeNoMatch",
        [numberTyped](benchmark::State& s) { typeInSearchPage(s, "3", SearchPage::Documents, 0, numberTyped); },
        [numberTyped](benchmark::State& s) {
            // Both the typed number's range and the head range bound the scan.
            typeBare(s, QStringLiteral("select serv_no from service where serv_no >= :lo and serv_no <= :hi "
                                       "and serv_no >= :low and serv_no <= :high limit 1"),
                     numberTyped, HeadRange);
        });
    add("BM_JobScreen_ItemSearchPage_TypeNoMatch",
        [itemTyped](benchmark::State& s) { typeInSearchPage(s, "1", SearchPage::Items, 0, itemTyped); },
        [itemTyped](benchmark::State& s) {
            typeBare(s, QStringLiteral("select ser_no1 from service where ser_no1 >= :lo and ser_no1 <= :hi limit 1"),
                     itemTyped);
        });
    // Every search page opened on a shared folder (rollback journal), beside
    // the same first rows read bare.
    const struct {
        const char* name;
        const char* mode;
        SearchPage which;
        int sort;
        QStringList bare;
        QVariantMap params;
    } shared[] = {
        {"BM_JobScreen_CustomerSearchPage_ByCode_SharedFolder", "3", SearchPage::Customers, 0, {byCode}, {}},
        {"BM_JobScreen_CustomerSearchPage_ByName_SharedFolder", "3", SearchPage::Customers, 1, {byCode, byName}, {}},
        {"BM_JobScreen_DocumentSearchPage_ByNumber_SharedFolder", "3", SearchPage::Documents, 0, {byNumber}, HeadRange},
        {"BM_JobScreen_DocumentSearchPage_ByCustomer_SharedFolder", "3", SearchPage::Documents, 2,
         {byNumber, byCustomer}, HeadRange},
        {"BM_JobScreen_ItemSearchPage_SharedFolder", "1", SearchPage::Items, 0, {items}, {}},
        {"BM_JobScreen_SoldItemSearchPage_SharedFolder", "3", SearchPage::SoldItems, 0, {sold}, {}},
    };
    // Through addOpening, each shared-folder case also gets an _EmptyShop run.
    for (const auto& p : shared)
        addOpening(p.name,
                   [p](benchmark::State& s, bool empty) { searchPage(s, p.mode, p.which, p.sort, empty, {}, true); },
                   [p](benchmark::State& s) { searchPageBare(s, p.bare, p.params); });
    add("BM_PartsList_All", [](benchmark::State& s) { partsListSearch(s, 5); },
        [](benchmark::State& s) { partsListSearchBare(s, 5); });
    add("BM_PartsList_NamePart", [](benchmark::State& s) { partsListSearch(s, 1); },
        [](benchmark::State& s) { partsListSearchBare(s, 1); });
    add("BM_JobHeader_SaveNewHeader", saveHeader, saveHeaderBare);
    // As in ReportBench, the bool only forces these registrations to run at start-up.
    return true;
}();

} // namespace
