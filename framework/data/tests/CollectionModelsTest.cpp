/*
 * Checks what config models and shared-state models do with their tables: loading, logging,
 * handing out copies, reloading after a sync and saving. Two small models expose how many records
 * they hold, and the fixture binds them over a real database file together with the sync signals.
 * A model reads its table when it is first requested, so tests either write rows before
 * GetInstance or write them later and dispatch a signal naming the table.
 */
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/AssetData.h"
#include "framework/data/ConfigModel.h"
#include "framework/data/SharedStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace fw::testdata {

// Counts the validation calls, so a test can tell a reload caused by a sync from no reload at all.
// Held reads the protected list directly, without going through the lookups under test.
class LevelModel : public SharedStateModel<LevelRecord> {
public:
    int validatedAfterSync = 0;
    bool ValidateAfterSync() override {
        ++validatedAfterSync;
        return true;
    }
    std::size_t Held() const { return _sharedStateItems.size(); }
};

class ItemModel : public ConfigModel<ItemRecord> {
public:
    std::size_t Held() const { return _configs.size(); }
};

namespace {

class CollectionModelsTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The logger's settings are static and outlive a test, so they are reset here before
        // logging is switched on and again in TearDown.
        CoreLogger::ResetForTests();
        CoreLogger::set_Enabled(true);
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncSharedStateSignal>().ToSingleton();
        binder.Bind<SyncConfigsSignal>().ToSingleton();
        binder.Bind<LevelModel>().ToSingleton();
        binder.Bind<ItemModel>().ToSingleton();
    }
    void TearDown() override {
        binder.Unbind<LevelModel>();
        binder.Unbind<ItemModel>();
        CoreLogger::ResetForTests();
        GameDbTest::TearDown();
    }
    // Needs n of at least 1, since VALUES with no rows is not valid SQL. Doubled braces are fmt's
    // escape for a literal brace, and the two-digit padding makes text order equal number order: i
    // = 7 adds ,('i07', '{"id":"i07","price":7}').
    void AddItems(int n) {
        std::string sql = "INSERT INTO item_config VALUES ";
        for (int i = 0; i < n; ++i) {
            sql += fmt::format("{}('i{:02}', '{{\"id\":\"i{:02}\",\"price\":{}}}')", i ? "," : "", i, i, i);
        }
        Exec(dbFile, sql);
    }
    inject::InjectionBinder binder;
};

// 30 rows pass the limit of 25, so the log shows i00 to i24, then the closing note, and never i25.
TEST_F(CollectionModelsTest, AConfigurationLoadLogListsAtMost25Records) {
    AddItems(30);
    auto model = binder.GetInstance<ItemModel>();
    EXPECT_EQ(model->Held(), 30u);
    ExpectLogContains("LOAD CONFIG (ItemModel) got 30 configs:\nItemRecord i00");
    ExpectLogContains(
        "ItemRecord i24\n.... (Reached maximum items to display. Displayed 25 items out of 30)");
    EXPECT_FALSE(LogContains("ItemRecord i25"));
}

TEST_F(CollectionModelsTest, ConfigurationsAreCopiesAndUnknownIdsRaise) {
    // Row 'b' has text where a number belongs and cannot be read. Row 'a2' has its own key, but
    // its JSON repeats the id "a", so two records with one id are loaded.
    Exec(dbFile,
         R"(INSERT INTO item_config VALUES ('a', '{"id":"a","price":1}'), ('b', '{"id":"b","price":"x"}'),
                    ('a2', '{"id":"a","price":2}'))");
    auto model = binder.GetInstance<ItemModel>();
    EXPECT_EQ(model->Held(), 2u) << "the unreadable row is skipped, the others kept";
    EXPECT_EQ(model->GetConfig("a").price, 1) << "the first of two records with one id";
    auto all = model->GetAllConfigs();
    all[0].price = 100;
    EXPECT_EQ(model->GetConfig("a").price, 1);
    EXPECT_THROW(model->GetConfig("zzz"), AssertionException);
    ExpectLogContains("ItemModel.GetConfig(id) - Request for config data with illegal id: zzz");
}

TEST_F(CollectionModelsTest, ModelsReloadOnlyForTheirOwnTable) {
    auto items = binder.GetInstance<ItemModel>();
    auto levels = binder.GetInstance<LevelModel>();
    // Both models were created on empty tables. Writing through the database does not tell them,
    // so they stay empty until a signal names their table.
    db->SaveConfig("item_config", "n", R"({"id":"n","price":5})");
    db->SaveSharedState("level_state", "l1", R"({"id":"l1","stars":1})");

    binder.GetInstance<SyncConfigsSignal>()->Dispatch({"rank_config"});
    binder.GetInstance<SyncSharedStateSignal>()->Dispatch({"event_state"});
    EXPECT_EQ(items->Held(), 0u);
    EXPECT_EQ(levels->Held(), 0u);
    EXPECT_EQ(levels->validatedAfterSync, 0);

    // The model's table stands second and appears twice, so the whole list has to be searched, not
    // just its first name.
    binder.GetInstance<SyncConfigsSignal>()->Dispatch({"rank_config", "item_config", "item_config"});
    binder.GetInstance<SyncSharedStateSignal>()->Dispatch({"level_state"});
    EXPECT_EQ(items->GetConfig("n").price, 5);
    EXPECT_EQ(levels->GetSharedStateItem("l1")->stars, 1);
    EXPECT_EQ(levels->validatedAfterSync, 1);
}

TEST_F(CollectionModelsTest, SharedRecordsSaveInsertAndReloadInTableOrder) {
    // "b" is in the table before "a" is saved, so the expected order b, a is the order of
    // insertion and not of ids.
    Exec(dbFile, R"(INSERT INTO level_state VALUES ('b', '{"id":"b","stars":1}', 0))");
    auto levels = binder.GetInstance<LevelModel>();
    LevelRecord a;
    a.id = "a";
    a.stars = 3;
    ASSERT_TRUE(levels->Save(a));
    auto all = levels->GetAllSharedState();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, "b");
    EXPECT_EQ(all[1].id, "a");
    EXPECT_FALSE(levels->GetSharedStateItem("A").has_value()) << "ids match exactly";

    EXPECT_TRUE(levels->DeleteSharedState(all[0]));
    EXPECT_EQ(levels->Held(), 1u);
    // Clearing empties the stored table along with the list in memory; the count below also covers
    // the row deleted just before.
    levels->OnClearSharedState();
    EXPECT_EQ(levels->Held(), 0u);
    EXPECT_EQ(QueryInt(dbFile, "SELECT count(*) FROM level_state"), 0);
}

// The asset type is written by name in the log text but by number, here 3, in JSON.
TEST(AssetData, TextFormAndJson) {
    AssetData asset("hero", AssetType::ServerImage, "img/hero.png");
    EXPECT_EQ(asset.ToString(), "[AssetData: Id=hero, Type=ServerImage, Value=img/hero.png]");
    EXPECT_EQ(json::ToJson(asset.Clone()), R"({"id":"hero","assetType":3,"value":"img/hero.png"})");
}

} // namespace
} // namespace fw::testdata
