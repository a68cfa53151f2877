/*
 * Checks the global record against a real database row, from the defaults through the setters to
 * the key store and its recovery from bad text. The fixture's model writes, Stored reads the row
 * with plain SQL, and Reload builds a second model over the same database. Values checked through
 * those two have therefore been saved and do not come from the first model's memory.
 */
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"
#include "studio/core/data/MirraGlobalRecordModel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace studio {
namespace {

class GlobalRecordTest : public fw::testdata::GameDbTest {
protected:
    // The base set-up comes first because db is bound here, and the bindings must be in place
    // before GetInstance builds the model.
    void SetUp() override {
        GameDbTest::SetUp();
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<MirraGlobalRecordModel>().ToSingleton();
        record = binder.GetInstance<MirraGlobalRecordModel>();
    }
    // The model is let go before the base tear-down, since it only borrows the fixture's database.
    void TearDown() override {
        record.reset();
        binder.Unbind<MirraGlobalRecordModel>();
        GameDbTest::TearDown();
    }
    nlohmann::json Stored() {
        return nlohmann::json::parse(fw::testdata::QueryText(
            dbFile, "SELECT state_data FROM state WHERE state_id = 'MirraRecordState'"));
    }
    // A second model over the same database (the next launch).
    std::shared_ptr<MirraGlobalRecordModel> Reload() {
        // No injector is involved, so the database is set by hand and Init is called explicitly,
        // after it.
        auto fresh = std::make_shared<MirraGlobalRecordModel>();
        fresh->_gameDB = inject::NonOwning<fw::IGameDB>(db.get());
        fresh->Init();
        return fresh;
    }

    inject::InjectionBinder binder;
    std::shared_ptr<MirraGlobalRecordModel> record;
};

TEST_F(GlobalRecordTest, ANewRecordIsEmpty) {
    EXPECT_EQ(record->SessionNumber(), 0);
    EXPECT_EQ(record->GameDuration(), 0);
    EXPECT_FALSE(record->FirstTimeFlowOver());
    EXPECT_EQ(record->CurGPType(), GPType::None);
    // SaveStr is empty here, so each getter takes the path where Find returns null.
    EXPECT_EQ(record->GetInt("anything"), 0);
    EXPECT_EQ(record->GetString("anything"), "");
    EXPECT_FALSE(record->GetBool("anything"));
    EXPECT_EQ(record->GetFloat("anything"), 0.0f);
    EXPECT_FALSE(record->HasKey("anything"));
    EXPECT_EQ(record->GetState().ToLogString(), "MirraRecordState");
}

TEST_F(GlobalRecordTest, EverySetterSavesTheWholeRecord) {
    record->set_SessionNumber(3);
    record->set_GameDuration(42);
    record->set_FunnelSceneCount(2);
    record->set_FirstTimeFlowOver(true);
    record->set_CurGPType(GPType::Test_B);
    record->set_CurLocalGPType(GPType::Test_A);
    const nlohmann::json stored = Stored();
    // The whole object is compared, so a field missing from the JSON list or added to it fails
    // here. The enums are stored as numbers: Test_A as 1, Test_B as 2.
    EXPECT_EQ(stored,
              nlohmann::json::parse(R"({"mGameDuration":42,"mSessionNumber":3,"mFirstTimeFlowOver":true,
        "mFunnelSceneCount":2,"curLocalGpType":1,"curGpType":2,"SaveStr":""})"));
    EXPECT_EQ(StateSync("MirraRecordState"), 1) << "marked for the server sync";

    auto next = Reload();
    EXPECT_EQ(next->SessionNumber(), 3);
    EXPECT_EQ(next->GameDuration(), 42);
    EXPECT_EQ(next->CurGPType(), GPType::Test_B);
}

TEST_F(GlobalRecordTest, KeyStoreValuesAreReadWithTheirOwnType) {
    record->SetData("flag", true);
    record->SetData("count", 7);
    record->SetData("ratio", 0.25f);
    // A literal takes the const char* overload. Without it, the pointer would convert to bool and
    // the store would hold true.
    record->SetData("name", "Star");
    struct Case {
        const char* key;
        bool b;
        int i;
        float f;
        const char* s;
    };
    // Each row reads one key with all four getters. Only GetFloat and GetString cross types: the
    // integer 7 also reads as 7.0 and "7". The value 0.25 is exact in binary, so it can be
    // compared without a tolerance.
    const Case cases[] = {
        {"flag", true, 0, 0.0f, "true"},
        {"count", false, 7, 7.0f, "7"},
        {"ratio", false, 0, 0.25f, "0.25"},
        {"name", false, 0, 0.0f, "Star"},
    };
    auto next = Reload();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(next->HasKey(c.key));
        EXPECT_EQ(next->GetBool(c.key), c.b);
        EXPECT_EQ(next->GetInt(c.key), c.i);
        EXPECT_EQ(next->GetFloat(c.key), c.f);
        EXPECT_EQ(next->GetString(c.key), c.s);
    }
    // Parsed twice, because SaveStr is JSON text held inside a JSON string.
    EXPECT_EQ(nlohmann::json::parse(Stored()["SaveStr"].get<std::string>())["count"], 7);
}

TEST_F(GlobalRecordTest, AKeyWrittenAgainTakesTheNewValueAndType) {
    record->SetData("store_item_state_Main", 1);
    // The text replaces the number under the same key, so GetInt falls back to 0.
    record->SetData("store_item_state_Main", std::string("x"));
    EXPECT_EQ(record->GetString("store_item_state_Main"), "x");
    EXPECT_EQ(record->GetInt("store_item_state_Main"), 0);
    EXPECT_EQ(Reload()->GetString("store_item_state_Main"), "x");
}

TEST_F(GlobalRecordTest, AnUnreadableKeyStoreStartsEmptyAndTheRestOfTheRecordLoads) {
    // UPDATE changes existing rows only, so this relies on the fixture's model having stored one
    // during set-up.
    fw::testdata::Exec(dbFile,
                       "UPDATE state SET state_data = '{\"mSessionNumber\":5,\"SaveStr\":\"{not json\"}' "
                       "WHERE state_id = 'MirraRecordState'");
    auto loaded = Reload();
    EXPECT_EQ(loaded->SessionNumber(), 5);
    // This first key read triggers the parse, so it has to come before the log check.
    EXPECT_FALSE(loaded->HasKey("x"));
    ExpectLogContains("MirraGlobalRecordModel->JsData: the key store is not a JSON object");
    // The write replaces the unreadable text with {"x":1}, and the session number saved beside it
    // stays 5.
    loaded->SetData("x", 1);
    EXPECT_EQ(Reload()->GetInt("x"), 1);
    EXPECT_EQ(Reload()->SessionNumber(), 5);
}

} // namespace
} // namespace studio
