// The history searches on the generated shop: a search typed and Enter
// pressed (an item number's beginning, a part of a name, an empty name and
// a part of a part code), and the page of every job line, each to its first
// page shown; beside each, the page's own statement run bare.
#include "BareSql.h"
#include "ReportTiming.h"
#include "Shop.h"
#include "reports/HistorySearches.h"
#include "reports/ReportRun.h"
#include "reports/ReportWindows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

struct Case {
    const char* name;
    std::function<ReportScreen*()> make;
    reports::ReportSpec (*declaration)();
    QString text;
    bool allRows = false; // "ดูทั้งหมด" rather than Enter
};

void searchToFirstPage(benchmark::State& state, const Case& k)
{
    if (!ShopReady(state))
        return;
    std::unique_ptr<ReportScreen> screen(k.make());
    screen->show();
    QApplication::processEvents();
    QLineEdit* text = screen->textBox(reports::history::TextFlag);
    text->setText(k.text);
    auto* viewAll = screen->findChild<QPushButton*>(QStringLiteral("viewAll"));
    auto* allGrid = screen->findChild<QTableView*>(QStringLiteral("allGrid"));
    int rows = 0;
    for (auto _ : state) {
        if (k.allRows)
            viewAll->click();
        else
            emit text->returnPressed();
        QApplication::processEvents();
        rows = (k.allRows ? allGrid : screen->grid())->model()->rowCount();
    }
    state.counters["rows"] = rows;
}

void searchBare(benchmark::State& state, const Case& k)
{
    if (!ShopReady(state))
        return;
    BareConnection c;
    const reports::ReportSpec spec = k.declaration();
    const reports::Criteria criteria =
        k.allRows ? reports::Criteria{} : reports::Criteria{{reports::history::TextFlag, k.text}};
    const reports::Statement s = spec.pageStatement(criteria, nullptr, reports::ReportPageRows);
    TimeDraining(state, c, s);
}

template <class Window>
Case make(const char* name, reports::ReportSpec (*declaration)(), const char* text, bool allRows = false)
{
    return Case{name, [] { return static_cast<ReportScreen*>(new Window); }, declaration, QString::fromUtf8(text), allRows};
}

const bool registered = [] {
    const Case cases[] = {
        make<Thistory_sn>("ItemPrefix", &reports::RepairHistoryByItem, "mit00042"),
        make<Thistory_na>("NameContains", &reports::RepairHistoryByName, "สุนทร"),
        make<Thistory_na>("NameEmpty", &reports::RepairHistoryByName, ""),
        make<Thistory_pt>("PartContains", &reports::PartsHistory, "88500593"),
        make<Thistory_pt>("PartsAllRows", &reports::PartsHistory, "", true),
    };
    for (const Case& k : cases) {
        const std::string base = std::string("BM_History_") + k.name;
        benchmark::RegisterBenchmark(base.c_str(), [k](benchmark::State& s) { searchToFirstPage(s, k); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
        benchmark::RegisterBenchmark((base + "_BareSql").c_str(), [k](benchmark::State& s) { searchBare(s, k); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }
    return true;
}();

} // namespace
