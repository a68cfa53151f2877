// Saving the game record: GameRecordStateModel::SaveState (the record's JSON written into its
// `state` row through the game database) against a bare prepared SQLite UPDATE of the same text on
// the same file, for a new player's record and for a record grown to a long-playing player's
// size. Both run in the same loop, one after the other, so they meet the same disk; the "ratio"
// counter is SaveState's time over the bare update's, against the goal "goal_ratio"; "fresh_ratio"
// is SaveState's time over the bare update on a fresh connection, against "goal_fresh_ratio".
//
// Further counters split SaveState: "json_us" writes the JSON text alone, "update_state_us" is
// GameDB::UpdateState with a text written beforehand, "bare_update_us" the bare statement and
// "fresh_connection_update_us" the bare statement on a connection opened and closed around it,
// as each operation of the game database does.
// The figures depend on the storage's flush time: HF_BENCH_SCRATCH=/dev/shm/... puts the file on
// memory, where the statements' own cost shows.

#include "bench/BenchSupport.h"

#include "framework/data/GameDB.h"
#include "framework/data/SyncStatesSignal.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/inject/InjectionBinder.h"
#include "runtime/json/JsonMapper.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What a player has gathered after many months: stories, missions, goods, wheels, offers, flags.
void GrowToLongPlayingPlayer(game::GameRecordData& r) {
    for (int i = 0; i < 400; ++i) {
        r.intKeyValueDic.emplace(fmt::format("building_{}_upgradeLevel", i), i * 7 % 13);
    }
    for (int i = 0; i < 200; ++i) {
        r.boolKeyValueDic.emplace(fmt::format("tutorial_step_{}_shown", i), i % 3 == 0);
    }
    for (int i = 0; i < 40; ++i) {
        r.floatKeyValueDic.emplace(fmt::format("event_{}_progress", i), 0.125f * static_cast<float>(i));
    }
    for (int i = 0; i < 60; ++i) {
        r.stringKeyValueDic.emplace(fmt::format("offer_{}_seen", i), "2024-03-1" + std::to_string(i % 10) +
                                                                         "T08:15:30.0000000Z");
    }
    r.curStory.emplace();
    for (int i = 0; i < 30; ++i) {
        game::StoryStepData step;
        step.SetDay(i % 14 + 1);
        step.curStatus = i % 4;
        r.curStory->emplace(fmt::format("story_line_{}", i), step);
    }
    for (int i = 0; i < 100; ++i) {
        r.claimMission.push_back(fmt::format("special_nc_mission_{}", i));
    }
    for (int i = 0; i < 300; ++i) {
        r.finishedStoryList.push_back(fmt::format("NC{}_dialog_{}", i / 10, i % 10));
    }
    for (int i = 0; i < 50; ++i) {
        r.lasetGenericMissions.push_back(fmt::format("generic_mission_{}", i));
    }
    for (int i = 0; i < 40; ++i) {
        r.laundryClothes.push_back(fmt::format("cloth_saddle_pad_{}", i));
        r.newAvailableItems.push_back(fmt::format("item_fence_{}", i));
    }
    for (int i = 0; i < 12; ++i) {
        game::MissionData mission;
        mission.id = fmt::format("mission_{}", i);
        for (int t = 0; t < 3; ++t) {
            game::TaskData task;
            task.missionType = static_cast<game::MissionType>(t);
            task.buildingType = static_cast<game::BuildingType>((i + t) % 9);
            task.activity = static_cast<game::ActivityType>(t + 1);
            task.competitionLevel = i + 1;
            task.status = static_cast<game::MissionStatus>(t % 2);
            mission.taskList.push_back(task);
        }
        mission.typeIndex = i % 3;
        mission.status = game::MissionStatus::CountDown;
        r.missionDatas.push_back(mission);
    }
    for (int i = 0; i < 150; ++i) {
        game::GameGoodsData goods(fmt::format("goods_{}", i), i % 40);
        goods.type = i % 2 == 0 ? "food" : "decoration";
        goods.id = 1000 + i;
        goods.buyPrice = 10 * i;
        goods.sellPrice = 5 * i;
        r._GameGoods.emplace(goods.name, goods);
        r.GameGoodsRecordDic.emplace(goods.name, goods);
    }
    for (int i = 0; i < 60; ++i) {
        r.ddnaTutorialName.push_back(fmt::format("tutorial_{}", i));
        r.ddnaTutorialStep.emplace(fmt::format("tutorial_event_{}", i), i);
    }
    for (int i = 0; i < 10; ++i) {
        r.ddnaActivotyDoing.push_back(fmt::format("activity_mission_{}", i));
    }
    for (int i = 0; i < 40; ++i) {
        r.rvOfferTime.emplace(fmt::format("rv_offer_{}", i), base::DateTime::Now());
        r.suitPackTimes.emplace(fmt::format("suit_pack_{}", i), base::DateTime::Now());
        r.suitPackTimesNotifications.emplace(fmt::format("suit_pack_{}", i), base::DateTime::Now());
        r.purchesSpecialOfferPack.push_back(fmt::format("special_offer_{}", i));
    }
    for (int i = 0; i < 20; ++i) {
        r.inviteReceiveUsers.emplace(fmt::format("player_{:08d}", i), "2024-02-01");
        r.inviteSentUsers.emplace(fmt::format("player_{:08d}", 100 + i), "2024-02-02");
        r.selectHorseName.emplace(fmt::format("horse_{}", i), fmt::format("Stormy {}", i));
        r.tipBuildings.push_back(i % 9);
    }
    for (int i = 0; i < 50; ++i) {
        r.lvUpEffect.push_back(i);
    }
    for (int i = 0; i < 10; ++i) {
        r.FeedPlanList->push_back({{"name", fmt::format("carrot_{}", i)}, {"count", i}, {"unlockLevel", i}});
        r.GirlPicnicList->push_back({{"name", fmt::format("apple_{}", i)}, {"count", i}, {"unlockLevel", i}});
    }
    for (int i = 0; i < 8; ++i) {
        const json::Tree slot = {{"id", i}, {"type", "coin"}, {"amount", 50 * i}, {"weight", 10}};
        r.dailySpinDataDic.emplace(std::to_string(i), slot);
        r.graydailySpinDataDic.emplace(std::to_string(i), slot);
        r.premiumSpinDataDic.emplace(std::to_string(i), slot);
        r.premiumDoubleSpinData.emplace(std::to_string(i), slot);
        r.premiumGoldWedgeSpinData.emplace(std::to_string(i), slot);
    }
    for (int i = 0; i < 30; ++i) {
        r.awardDataDic.emplace(fmt::format("award_{}", i), fw::Pair<int, int>(i, i * 2));
    }
    game::RoleData girl;
    game::RoleData horse;
    horse.uniId = "Horse_0";
    horse.roleType = game::RoleType::Horse_0;
    for (int i = 0; i < 8; ++i) {
        girl.curCloths.push_back(fmt::format("girl_cloth_{}", i));
        girl.defaultCloths.push_back(fmt::format("girl_default_{}", i));
        horse.curCloths.push_back(fmt::format("horse_tack_{}", i));
    }
    r.girl0 = girl;
    r.horse0 = horse;
    const json::Tree skill = {{"level", 12}, {"xp", 3400}, {"unlocked", true}};
    r.jumpSkill = skill;
    r.speedSkill = skill;
    r.staminaSkill = skill;
    r.coinNum = 123456;
    r.diamond = 789;
    r.level = 42;
    r.xp = 98765;
}

// A database file of its own, the game database over it and the game record's model.
struct SaveSetup {
    hfbench::QuietLog quiet;
    hfbench::ScratchDir scratch{"save"};
    std::filesystem::path dbFile;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<fw::GameDB> db;
    inject::InjectionBinder binder;
    std::shared_ptr<game::GameRecordStateModel> model;

    SaveSetup() {
        engine::ApplicationPaths paths;
        paths.persistentDataPath = (scratch.path() / "data").string();
        paths.streamingAssetsPath = (scratch.path() / "StreamingAssets").string();
        engine::Application::Configure(paths);
        engine = std::make_unique<engine::Engine>();
        dbFile = scratch.path() / "game.db";
        std::filesystem::copy_file(hfbench::ShippedDatabase(), dbFile);
        db = std::make_unique<fw::GameDB>();
        db->UseDatabaseFile(dbFile.string());
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<game::GameRecordStateModel>().ToSingleton();
        model = binder.GetInstance<game::GameRecordStateModel>();
    }
    ~SaveSetup() {
        model.reset();
        binder.Unbind<game::GameRecordStateModel>();
        db.reset();
        engine.reset();
    }
};

void BM_SaveGameRecord(benchmark::State& state) {
    const bool longPlaying = state.range(0) == 1;
    SaveSetup setup;
    game::GameRecordStateModel& model = *setup.model;
    if (longPlaying) {
        GrowToLongPlayingPlayer(model.Record());
    }
    // SQLite leaves a page alone when an update writes what it already holds, so every write of
    // the loop changes the row: two texts of the record that differ in the wallet alone.
    game::GameRecordData& record = model.Record();
    const std::string stateId = record.GetStateName();
    const int wallets[2] = {1000, 2000};
    std::string texts[2];
    for (int k = 0; k < 2; ++k) {
        record.coinNum = wallets[k];
        texts[k] = json::ToJson(record);
    }
    record.coinNum = wallets[1];
    if (!model.SaveState()) {
        state.SkipWithError("SaveState failed");
        return;
    }
    record.coinNum = wallets[0];

    SQLite::Database bare(setup.dbFile.string(), SQLite::OPEN_READWRITE, 1000);
    const char* sql = "UPDATE state SET state_data = ?, state_sync = ? WHERE state_id = ?";
    SQLite::Statement update(bare, sql);
    auto run = [&](SQLite::Statement& st, const std::string& text) {
        st.reset();
        st.bind(1, text);
        st.bind(2, static_cast<int>(fw::SyncStatus::Outdated));
        st.bind(3, stateId);
        const int changed = st.exec();
        st.reset();
        return changed;
    };
    // What every operation of the game database does: a connection of its own for the statement.
    auto freshConnectionUpdate = [&](const std::string& text) {
        SQLite::Database connection(setup.dbFile.string(), SQLite::OPEN_READWRITE, 1000);
        SQLite::Statement st(connection, sql);
        return run(st, text);
    };

    double saveSeconds = 0.0;
    double bareSeconds = 0.0;
    double freshSeconds = 0.0;
    double jsonSeconds = 0.0;
    double updateStateSeconds = 0.0;
    bool ok = true;
    for (auto _ : state) {
        // The row holds texts[1] here; the writes alternate, so each one changes the row.
        auto start = Clock::now();
        ok = model.SaveState() && ok;
        const double save = SecondsSince(start);
        state.SetIterationTime(save);
        saveSeconds += save;

        start = Clock::now();
        ok = run(update, texts[1]) == 1 && ok;
        bareSeconds += SecondsSince(start);

        start = Clock::now();
        ok = freshConnectionUpdate(texts[0]) == 1 && ok;
        freshSeconds += SecondsSince(start);

        start = Clock::now();
        ok = setup.db->UpdateState(stateId, texts[1]) && ok;
        updateStateSeconds += SecondsSince(start);

        start = Clock::now();
        std::string written = json::ToJson(record);
        benchmark::DoNotOptimize(written.data());
        jsonSeconds += SecondsSince(start);
        ok = written == texts[0] && ok;
    }
    if (!ok) {
        state.SkipWithError("a save failed");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["json_bytes"] = static_cast<double>(texts[0].size());
    state.counters["bare_update_us"] = bareSeconds / n * 1e6;
    state.counters["json_us"] = jsonSeconds / n * 1e6;
    state.counters["update_state_us"] = updateStateSeconds / n * 1e6;
    state.counters["fresh_connection_update_us"] = freshSeconds / n * 1e6;
    state.counters["ratio"] = saveSeconds / bareSeconds;
    state.counters["goal_ratio"] = 3.0;
    // Each save opens and closes its own connection: against the bare statement that does as well.
    state.counters["fresh_ratio"] = saveSeconds / freshSeconds;
    state.counters["goal_fresh_ratio"] = 1.5;
    state.SetLabel(longPlaying ? "long-playing player's record vs bare UPDATE"
                               : "new player's record vs bare UPDATE");
}
BENCHMARK(BM_SaveGameRecord)
    ->ArgName("long_playing")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

} // namespace
