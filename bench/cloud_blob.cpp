// Building the cloud save's progress blob of a late-game player: GameGLDtoCDP::GetCurData and the
// blob's JSON text (every model's own JSON, nested as strings), against the game record's own JSON
// alone, which is the blob's largest part. The blob is built on every save the game makes on the
// map, so the difference is the price of carrying the other models and of escaping the texts.

#include "bench/BenchSupport.h"

#include "framework/data/GameDB.h"
#include "framework/data/SyncStatesSignal.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/core/GameDressStateModel.h"
#include "online/save/GameGLDtoCDP.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/modules/MirraRoot.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Months of play: flags, missions, stories, goods, offers; hundreds of owned clothes; a full save.
void GrowToLateGame(game::GameRecordStateModel& recordModel, game::GameDressStateModel& dress,
                    game::GameSaveModule& save) {
    // Record() hands back the model's own record by reference, so each insertion below lands in
    // the singleton that is serialised later, not in a copy.
    game::GameRecordData& r = recordModel.Record();
    for (int i = 0; i < 400; ++i) {
        // The value groups as (i * 7) % 13 and so stays within 0 to 12: i = 2 gives 14 % 13 = 1.
        r.intKeyValueDic.emplace(fmt::format("building_{}_upgradeLevel", i), i * 7 % 13);
    }
    for (int i = 0; i < 200; ++i) {
        r.boolKeyValueDic.emplace(fmt::format("tutorial_step_{}_shown", i), i % 3 == 0);
    }
    for (int i = 0; i < 60; ++i) {
        r.stringKeyValueDic.emplace(fmt::format("offer_{}_seen", i), "2024-03-15T08:15:30.0000000Z");
    }
    for (int i = 0; i < 300; ++i) {
        // Ten dialogs for each of thirty speakers, without repeats: i = 137 gives NC13_dialog_7.
        r.finishedStoryList.push_back(fmt::format("NC{}_dialog_{}", i / 10, i % 10));
    }
    for (int i = 0; i < 100; ++i) {
        r.claimMission.push_back(fmt::format("special_nc_mission_{}", i));
    }
    for (int i = 0; i < 150; ++i) {
        // The second argument cycles through 0 to 39, so zero occurs too, at i = 0, 40, 80 and
        // 120. The same entry goes into both dictionaries under its own name, which makes this
        // group weigh twice in the JSON.
        game::GameGoodsData goods(fmt::format("goods_{}", i), i % 40);
        goods.type = i % 2 == 0 ? "food" : "decoration";
        goods.id = 1000 + i;
        r._GameGoods.emplace(goods.name, goods);
        r.GameGoodsRecordDic.emplace(goods.name, goods);
    }
    for (int i = 0; i < 40; ++i) {
        // Taken from the clock, so the record's text is not identical from one run to the next.
        r.rvOfferTime.emplace(fmt::format("rv_offer_{}", i), base::DateTime::Now());
        r.purchesSpecialOfferPack.push_back(fmt::format("special_offer_{}", i));
    }
    r.level = 42;
    r.xp = 98765;
    r.coinNum = 123456;
    r.diamond = 789;

    std::vector<std::string> owned;
    for (int i = 0; i < 600; ++i) {
        // The trailing index keeps the 600 ids distinct while the first number repeats every
        // twelve: i = 25 gives cloth_1_25.
        owned.push_back(fmt::format("cloth_{}_{}", i % 12, i));
    }
    dress.set_purchasedItemIds(std::move(owned));

    json::Tree& levels = save.LevelSaveData();
    // Assigning an empty object drops whatever the module held and fixes the node's type before
    // string keys are used on it. Row i = 5 becomes stars 1, best 1005, unlocked true.
    levels = json::Tree::object();
    for (int i = 0; i < 120; ++i) {
        levels[fmt::format("competition_{}", i)] = {{"stars", i % 4}, {"best", 1000 + i}, {"unlocked", true}};
    }
    json::Tree& land = save.LandSaveData();
    land = json::Tree::array();
    for (int i = 0; i < 24; ++i) {
        land.push_back({{"plot", i}, {"plant", "Wheat"}, {"ripeAt", "03/05/2024 14:07:09"}});
    }
}

// The world both benchmarks measure in: an engine, a database copy and a context whose models are
// grown to late-game size. Both build it the same way, outside their timed loops, so their times
// can be compared. The log silencer and the scratch folder are declared first, so they are
// destroyed after everything that the destructor releases.
struct BlobSetup {
    hfbench::QuietLog quiet;
    hfbench::ScratchDir scratch{"cloud_blob"};
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<fw::GameDB> db;
    engine::GameObject* root = nullptr;
    std::unique_ptr<inject::Context> context;
    // Shares ownership of the bound record model, so the timed loop can call it without a lookup
    // in the binder.
    std::shared_ptr<game::GameRecordStateModel> record;

    BlobSetup() {
        engine::ApplicationPaths paths;
        paths.persistentDataPath = (scratch.path() / "data").string();
        paths.streamingAssetsPath = (scratch.path() / "StreamingAssets").string();
        engine::Application::Configure(paths);
        engine = std::make_unique<engine::Engine>();
        const std::filesystem::path dbFile = scratch.path() / "game.db";
        // Works on a copy, so the shipped database is not the file being opened. copy_file throws
        // if the source is missing or the target already exists.
        std::filesystem::copy_file(hfbench::ShippedDatabase(), dbFile);
        db = std::make_unique<fw::GameDB>();
        db->UseDatabaseFile(dbFile.string());
        root = engine::GameObject::Create("ContextRoot");
        context = std::make_unique<inject::Context>(root);
        auto& b = context->injectionBinder();
        // The binder gets a pointer without ownership; db must therefore outlive the context.
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        // Singleton bindings matter here: the instances filled by GrowToLateGame must be the ones
        // handed out to later requests.
        b.Bind<game::GameRecordStateModel>().ToSingleton();
        b.Bind<game::GameDressStateModel>().ToSingleton();
        b.Bind<game::GameSaveModule>().ToSingleton();
        studio::MirraRoot::set_Context(context.get());
        record = b.GetInstance<game::GameRecordStateModel>();
        GrowToLateGame(*record, *b.GetInstance<game::GameDressStateModel>(), *b.GetInstance<game::GameSaveModule>());
    }
    // The order follows the dependencies. The shared record is let go first, then the global
    // context pointer is cleared before the context it points to is destroyed. The database
    // follows, because the context holds it without owning it, and the engine goes last, as the
    // context's root object was created after it.
    ~BlobSetup() {
        record.reset();
        studio::MirraRoot::set_Context(nullptr);
        context.reset();
        db.reset();
        engine.reset();
    }
};

void BM_CloudBlobText(benchmark::State& state) {
    BlobSetup setup;
    online::GameGLDtoCDP* blob = online::GameGLDtoCDP::Instance();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Each iteration pays for gathering the models' data, for turning it into text and for
        // freeing that text at the end of the loop body.
        std::string text = json::ToJson(blob->GetCurData());
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    // Size of the last iteration's text in units of 1024 bytes: 51200 bytes show as 50.
    state.counters["blob_kb"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_CloudBlobText)->Unit(benchmark::kMicrosecond);

void BM_GameRecordJsonAlone(benchmark::State& state) {
    BlobSetup setup;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = setup.record->cdpJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["record_kb"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_GameRecordJsonAlone)->Unit(benchmark::kMicrosecond);

} // namespace
