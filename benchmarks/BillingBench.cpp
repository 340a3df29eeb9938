// Billing on the generated shop: listing a month's credit jobs, reading the
// job list of one group, and recording a group's collection state, each
// beside its own statements run bare.
#include "BareSql.h"
#include "Shop.h"
#include "jobs/Collection.h"

#include <benchmark/benchmark.h>

namespace {

// A month of jobs that fell due and were collected (state 1), flat-rate.
collection::Criteria monthPaid()
{
    collection::Criteria c;
    c.from = QStringLiteral("01/06/2560");
    c.to = QStringLiteral("30/06/2560");
    c.type = QStringLiteral("1");
    c.state = collection::Received;
    return c;
}


// The billing key of the month's largest group.
QString largestGroup(const db::Connection& c)
{
    QHash<QString, int> sizes;
    for (const collection::Job& j : collection::ListJobs(c, monthPaid()))
        ++sizes[j.billingKey];
    QString key;
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        if (key.isEmpty() || it.value() > sizes.value(key))
            key = it.key();
    return key;
}

void listMonth(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    db::Connection c(QStringLiteral("bench-billing"));
    int rows = 0;
    for (auto _ : state)
        rows = collection::ListJobs(c, monthPaid()).size();
    state.counters["rows"] = rows;
}

void listMonthBare(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    BareConnection c(QStringLiteral("bench-billing"));
    const collection::Statement s = collection::ListStatement(monthPaid());
    for (auto _ : state)
        benchmark::DoNotOptimize(drain(c, s.sql, s.params));
}

void showGroup(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    db::Connection c(QStringLiteral("bench-billing"));
    const QString key = largestGroup(c);
    int rows = 0;
    for (auto _ : state) {
        const QList<collection::Job> jobs = collection::GroupJobs(c, monthPaid(), key);
        benchmark::DoNotOptimize(collection::TotalUnits(jobs));
        rows = jobs.size();
    }
    state.counters["rows"] = rows;
}

void showGroupBare(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    BareConnection c(QStringLiteral("bench-billing"));
    const collection::Statement s = collection::GroupStatement(monthPaid(), largestGroup(c));
    for (auto _ : state)
        benchmark::DoNotOptimize(drain(c, s.sql, s.params));
}

// Each run turns the group's state from collected to waiting or back.
void saveGroupState(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    db::Connection c(QStringLiteral("bench-billing"));
    const QList<collection::Job> jobs = collection::GroupJobs(c, monthPaid(), largestGroup(c));
    bool forth = true;
    for (auto _ : state) {
        const int from = forth ? collection::Received : collection::Waiting;
        const int to = forth ? collection::Waiting : collection::Received;
        benchmark::DoNotOptimize(collection::SaveState(c, jobs, from, to));
        forth = !forth;
    }
    if (!forth)
        collection::SaveState(c, jobs, collection::Waiting, collection::Received);
}

void saveGroupStateBare(benchmark::State& state)
{
    if (!ShopReady(state))
        return;
    BareConnection c(QStringLiteral("bench-billing"));
    const QList<collection::Job> jobs = collection::GroupJobs(c, monthPaid(), largestGroup(c));
    const QString update = QStringLiteral("update service set FG_OK = :to where SERV_NO = :n and FG_OK = :from");
    bool forth = true;
    const auto flip = [&](int from, int to) {
        db::WriteTransaction t(c);
        for (const collection::Job& j : jobs)
            exec(c, update, {{QStringLiteral(":to"), to}, {QStringLiteral(":n"), j.servNo}, {QStringLiteral(":from"), from}});
        t.commit();
    };
    for (auto _ : state) {
        flip(forth ? collection::Received : collection::Waiting, forth ? collection::Waiting : collection::Received);
        forth = !forth;
    }
    if (!forth)
        flip(collection::Waiting, collection::Received);
}

const bool registered = [] {
    const struct {
        const char* name;
        void (*program)(benchmark::State&);
        void (*bare)(benchmark::State&);
    } cases[] = {{"BM_Billing_ListMonth", listMonth, listMonthBare},
                 {"BM_Billing_ShowGroup", showGroup, showGroupBare},
                 {"BM_Billing_SaveGroupState", saveGroupState, saveGroupStateBare}};
    for (const auto& k : cases) {
        benchmark::RegisterBenchmark(k.name, k.program)->Unit(benchmark::kMillisecond)->MinTime(0.2);
        benchmark::RegisterBenchmark((std::string(k.name) + "_BareSql").c_str(), k.bare)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }
    return true;
}();

} // namespace
