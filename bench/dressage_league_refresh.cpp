// Cost of the dressage league's catch-up refresh after an absence of a whole season: every step of
// the season (the shipped table's length and step) over the 49 riders of the shipped names, with
// the contender draw, the rank move and the record's reading and writing, as the tournament's
// periodic check runs it in one frame. Compare the time with a 16 ms frame.

#include "bench/BenchSupport.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/TempRefreshParameter.h"
#include "game/core/CsvParser2.h"
#include "runtime/base/Random.h"
#include "runtime/engine/io/File.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using Manager = game::DressageCompetitionDataManager;

game::GLDRows ShippedTable(const char* name) {
    const auto text = engine::File::ReadAllText(std::string(HF_SOURCE_DIR) + "/assets/Resources/GLD/" + name);
    return text ? game::CsvParser2::Parse(*text) : game::GLDRows{};
}

void BM_DressageLeagueWholeSeasonCatchUp(benchmark::State& state) {
    hfbench::QuietLog quiet;
    const game::TempRefreshParameter p =
        game::TempRefreshParameter::Read(ShippedTable("DressageRankData.csv"), game::TempRefreshParameter::Shipped());
    const std::vector<std::string> names = Manager::LeagueRiderNames(ShippedTable("OpponentsData.csv"));
    base::Random random(11);
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        json::Tree record = json::Tree::object();
        game::DressageCompetiitonSaveData save(record);
        save.Init();
        Manager::InitPlayerData(save, names, p);
        save.set_DressageRewardCount(120);
        state.ResumeTiming();
        Manager::RefreshLeague(save, p, p.TotalCompTime, random);
        steps = save.curRefreshCount();
        benchmark::DoNotOptimize(save.CurRank());
    }
    state.counters["riders"] = static_cast<double>(names.size());
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["frame_ms"] = 16.0;
}
BENCHMARK(BM_DressageLeagueWholeSeasonCatchUp)->Unit(benchmark::kMillisecond);

} // namespace
