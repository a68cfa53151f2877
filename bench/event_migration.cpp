// Migrating analytics events: the before-geo preprocessor turning a typical "transaction" (coins
// spent, two items and a currency received) and a "missionCompleted" into their app-analytics
// events, against handing the same two game events on to the SDK unmigrated. Both arms start the
// mission's task first (so the completion closes it) and send through the same SDK stand-in; the
// "ratio" counter is the migrated arm's time over the plain one's.

#include "bench/BenchSupport.h"

#include "platform/analytics/FirebaseEventBeforeGeoPreprocessor.h"
#include "platform/EventMigrationUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Params = platform::EventMigrationUtil::Params;
using Clock = std::chrono::steady_clock;

// The literal is wrapped in std::string because std::any stores the exact type it is given: a bare
// literal would be held as a const char pointer, and an any_cast to std::string would fail.
std::any ItemEntry(const std::string& name, int amount) {
    return Params{
        {"item", Params{{"itemName", name}, {"itemAmount", amount}, {"itemType", std::string("Goods")}}}};
}

std::any CurrencyEntry(const std::string& name, int amount) {
    return Params{{"virtualCurrency", Params{{"virtualCurrencyName", name},
                                             {"virtualCurrencyAmount", amount},
                                             {"virtualCurrencyType", std::string("GRIND")}}}};
}

// Spent and received products share one shape: lists whose elements are maps with a single key,
// "item" or "virtualCurrency", around the actual fields. The spent side has a currency only, the
// received side has both lists.
Params TransactionEvent() {
    return Params{
        {"transactionName", std::string("Buy Goods")},
        {"transactionType", std::string("TRADE")},
        {"userLevel", 18},
        {"softCurrencyBalance", 5400},
        {"hardCurrencyBalance", 120},
        {"shopID", std::string("Main_Store")},
        {"shopName", std::string("Main Store")},
        {"shopSource", std::string("click_bar")},
        {"buttonID", std::string("buy_corn")},
        {"buttonSource", std::string("hud")},
        {"productsSpent", Params{{"virtualCurrencies", std::vector<std::any>{CurrencyEntry("Coin", 250)}}}},
        {"productsReceived",
         Params{{"items", std::vector<std::any>{ItemEntry("Corn", 20), ItemEntry("Water", 5)}},
                {"virtualCurrencies", std::vector<std::any>{CurrencyEntry("Energy", 10)}}}},
    };
}

// The mission and task ids must equal the ones the benchmark passes to MarkMissionTaskStarted, or
// the completion would not match the task that was started.
Params MissionCompletedEvent() {
    return Params{{"missionID", std::string("M-204")},       {"taskID", std::string("T-1")},
                  {"missionName", std::string("Harvest")},   {"competitionLevel", 3},
                  {"competitionResult", std::string("Win")}, {"userLevel", 18}};
}

// Reads the steady clock, so a change of the system time cannot distort an interval.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_EventMigration(benchmark::State& state) {
    hfbench::QuietLog quiet;
    hfbench::ScratchDir scratch{"migration"};
    engine::ApplicationPaths paths;
    paths.persistentDataPath = (scratch.path() / "data").string();
    engine::Application::Configure(paths);
    auto engine = std::make_unique<engine::Engine>();
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    sdk.SetAnalyticsAvailable(true);
    // An empty handler takes the user properties, so storing them adds nothing to the measured
    // time.
    platform::EventMigrationUtil::set_SetUserPropertiesMethod(
        [](const platform::EventMigrationUtil::Properties&) {});

    platform::FirebaseEventBeforeGeoPreprocessor preprocessor;
    // Built once outside the loop; both arms construct their events from these constants, so that
    // cost falls on both alike.
    const Params transaction = TransactionEvent();
    const Params mission = MissionCompletedEvent();
    double migratedSeconds = 0;
    double plainSeconds = 0;
    std::size_t migratedEvents = 0;
    for (auto _ : state) {
        bool started = false;
        bool taskStarted = false;
        auto start = Clock::now();
        // Starting the task is inside the timed part of both arms, which keeps their times
        // comparable.
        platform::EventMigrationUtil::MarkMissionTaskStarted("M-204", "T-1", started, taskStarted);
        analytics::CampaignEvent t{"transaction", transaction};
        analytics::CampaignEvent m{"missionCompleted", mission};
        preprocessor.WillRecordEvent(t);
        preprocessor.WillRecordEvent(m);
        // The clock is read before the logged events are counted and cleared, so this bookkeeping
        // stays out of the measured time.
        const double migrated = SecondsSince(start);
        // Counted before the clearing below; since the log is emptied after each arm, one
        // iteration's events are not counted again in the next.
        migratedEvents += sdk.LoggedEvents().size();
        sdk.ClearLoggedEvents();

        // The plain arm runs in the same iteration as the migrated one, so slow drifts of the
        // machine touch both. It starts the task afresh, as the first arm's completion has closed
        // it.
        start = Clock::now();
        platform::EventMigrationUtil::MarkMissionTaskStarted("M-204", "T-1", started, taskStarted);
        bool completed = false;
        // Here the completion is marked by a direct call, because the events below go straight to
        // RecordEvent without passing through the preprocessor.
        platform::EventMigrationUtil::MaskMissionTaskCompleted("M-204", "T-1", completed);
        analytics::CampaignEvent t2{"transaction", transaction};
        analytics::CampaignEvent m2{"missionCompleted", mission};
        platform::EventMigrationUtil::RecordEvent(t2.name, &t2.parameters);
        platform::EventMigrationUtil::RecordEvent(m2.name, &m2.parameters);
        const double plain = SecondsSince(start);
        sdk.ClearLoggedEvents();

        migratedSeconds += migrated;
        plainSeconds += plain;
        // Only the migrated arm becomes the benchmark's reported time; the plain arm shows up in
        // the counters alone.
        state.SetIterationTime(migrated);
    }
    const double n = static_cast<double>(state.iterations());
    // Seconds summed over the run become microseconds per iteration: 0.002 s over 1000 iterations
    // is 2.
    state.counters["migrated_us"] = migratedSeconds / n * 1e6;
    state.counters["unmigrated_us"] = plainSeconds / n * 1e6;
    state.counters["events_out"] = static_cast<double>(migratedEvents) / n;
    // Both sums cover the same iterations, so no division by n is needed: 3 s against 1.5 s gives
    // 2.
    state.counters["ratio"] = migratedSeconds / plainSeconds;
    state.SetLabel("transaction + missionCompleted migrated vs handed on");
    // Destroys the engine while the preprocessor and the scratch folder still exist; left to scope
    // exit, the preprocessor would go first.
    engine.reset();
}
// With manual time the one-second minimum counts the migrated arm only, so a run lasts longer than
// that on the wall clock.
BENCHMARK(BM_EventMigration)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
