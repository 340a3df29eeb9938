// The job's printed documents on the generated shop: building a return slip
// and an intake receipt of a job with 20 lines, each beside the bare SQL of
// the rows it reads and beside the same document on an empty shop; and a
// 200-page PDF of return slips.
#include "BareSql.h"
#include "Shop.h"
#include "data/Database.h"
#include "documents/DocumentRegistry.h"
#include "documents/ReturnSlip.h"
#include "print/Renderer.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

// A job of its own, out of the way of the generated numbers.
const QString BenchJob = QStringLiteral("ZZ019999999");
constexpr int BenchLines = 20;

// While alive, the shop in force holds BenchJob with 20 lines, for the
// customer the shop has first (none on an empty shop); removed afterwards,
// so the shop stays as generated.
class TwentyLineJob {
public:
    explicit TwentyLineJob(const db::Connection& c) : m_c(c)
    {
        remove();
        const QString customer = db::Value(c, QStringLiteral("select min(CUST_NO) from customer")).toString();
        db::Exec(c, QStringLiteral("insert into service (SERV_NO, SERV_DATE, CUST_NO, CUST_NAME, TYPE, BRAND, MODEL,"
                                   " SER_NO1, DAMAGE, RECV_DATE, MAKER_NO, MAKER_NAME, DISCOUNT, TAX, SUM, STAX, TOTAL)"
                                   " values (:n, '05/12/2569', :c, 'ลูกค้าทดสอบความเร็ว', 'เครื่องปรับอากาศ', 'ไดกิ้น',"
                                   " 'FTKC12', 'SN-1', 'ไม่เย็น', '10/12/2569', '01', 'ช่างเอก', 0, 7, 2000, 140, 2140)"),
                 {{QStringLiteral(":n"), BenchJob}, {QStringLiteral(":c"), customer}});
        for (int i = 0; i < BenchLines; ++i)
            db::Exec(c, QStringLiteral("insert into service1 (SERV_NO, QTY, SPR_NO, DESCRIP, U_NAME, P_PERU, DISC, SUM,"
                                       " TAX_RATE) values (:n, 1, :p, :d, 'ชิ้น', 100, 0, 100, 7)"),
                     {{QStringLiteral(":n"), BenchJob}, {QStringLiteral(":p"), QStringLiteral("P-%1").arg(i)},
                      {QStringLiteral(":d"), QStringLiteral("อะไหล่ทดสอบรายการที่ %1").arg(i + 1)}});
    }
    ~TwentyLineJob() { remove(); }

private:
    void remove()
    {
        for (const char* table : {"service1", "service"})
            db::Exec(m_c, QStringLiteral("delete from %1 where SERV_NO = :n").arg(QLatin1String(table)),
                     {{QStringLiteral(":n"), BenchJob}});
    }
    const db::Connection& m_c;
};


void buildDocument(benchmark::State& state, const char* name, bool emptyShop)
{
    if (!ShopReady(state))
        return;
    std::optional<EmptyShop> shop;
    if (emptyShop && !shop.emplace().ready())
        return state.SkipWithError("no empty shop");
    {
        db::Connection c(QStringLiteral("bench-document"));
        TwentyLineJob job(c);
        for (auto _ : state) {
            const documents::Built b = documents::Build(c, QLatin1String(name), {BenchJob, 1});
            if (!b.document) {
                state.SkipWithError(b.problem.toStdString().c_str());
                break;
            }
            benchmark::DoNotOptimize(b.document->pageCount());
        }
    }
}

// The rows a job's document reads: the job, its lines, its work items, its
// customer, the two settings rows.
void documentBare(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    BareConnection c(QStringLiteral("bench-document"));
    TwentyLineJob job(c);
    const QVariantMap key = {{QStringLiteral(":n"), BenchJob}};
    for (auto _ : state) {
        QSqlQuery& header = c.run(QStringLiteral("select * from service where SERV_NO = :n"), key);
        const QString customer = header.next() ? header.value(QStringLiteral("CUST_NO")).toString() : QString();
        header.finish();
        drain(c, QStringLiteral("select * from service1 where SERV_NO = :n order by AUTO"), key);
        drain(c, QStringLiteral("select * from job where SERV_NO = :n order by JOB_AUTO"), key);
        drain(c, QStringLiteral("select * from customer where CUST_NO = :c"), {{QStringLiteral(":c"), customer}});
        drain(c, QStringLiteral("select * from sevrsys"));
        benchmark::DoNotOptimize(drain(c, QStringLiteral("select * from shopsys")));
    }
}

// 200 pages of return slips (two pages each, on the trade-document form),
// laid out and written as one PDF. Reported as pages per second.
void BM_ReturnSlips200PagesToPdf(benchmark::State& state)
{
    documents::JobRecord job;
    job.header = {{"SERV_NO", BenchJob}, {"CUST_NAME", QStringLiteral("นายสมชาย ใจดี")}, {"SUM", 2000.0},
                  {"TAX", 7.0}, {"STAX", 140.0}, {"TOTAL", 2140.0}, {"RECV_DATE", QStringLiteral("10/12/2569")}};
    for (int i = 0; i < BenchLines; ++i)
        job.lines.append({{"SPR_NO", QStringLiteral("P-%1").arg(i)},
                          {"DESCRIP", QStringLiteral("อะไหล่ทดสอบรายการที่ %1").arg(i + 1)},
                          {"QTY", 1.0}, {"U_NAME", QStringLiteral("ชิ้น")}, {"P_PERU", 100.0}, {"DISC", 0.0}, {"SUM", 100.0}});
    job.settings = {{"F_PER1", QStringLiteral("1")}, {"LINE3", QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี")},
                    {"BLANK", 0}, {"PRN_BARCODE", QStringLiteral("1")}};
    job.shop = {{"OF_NAME", QStringLiteral("ร้านช่างดีการช่าง")}, {"OF_TEL", QStringLiteral("043-123456")}};
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        print::Document all;
        while (all.pageCount() < 200) {
            const print::Document slip = documents::ReturnSlip(job, documents::ReturnSlipLayout::TPrnDOPart5);
            all.title = slip.title;
            all.paper = slip.paper;
            all.pages += slip.pages;
        }
        pages = all.pageCount();
        if (!print::WritePdf(all, dir.filePath(QStringLiteral("slips.pdf")))) {
            state.SkipWithError("the PDF was not written");
            return;
        }
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReturnSlips200PagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

const bool registered = [] {
    for (const char* name : {"return-slip", "intake-receipt"}) {
        const std::string n = std::string("BM_Document_") + (name[0] == 'r' ? "ReturnSlip" : "IntakeReceipt");
        benchmark::RegisterBenchmark(n.c_str(), [name](benchmark::State& s) { buildDocument(s, name, false); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
        benchmark::RegisterBenchmark((n + "_BareSql").c_str(), documentBare)->Unit(benchmark::kMillisecond)->MinTime(0.2);
        benchmark::RegisterBenchmark((n + "_EmptyShop").c_str(), [name](benchmark::State& s) { buildDocument(s, name, true); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }
    return true;
}();

} // namespace
