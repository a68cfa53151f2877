#include "framework/data/StateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

namespace fw::testdata {

class RewardModel : public StateModel<RewardRecord> {
public:
    int performedAfterSync = 0;
    void PerformAfterSync() override { ++performedAfterSync; }
    bool AddCoins(int n) {
        Data().coins += n;
        return Save();
    }
};

class UnshippedModel : public StateModel<UnshippedRecord> {
public:
    bool Set(int v) {
        Data().value = v;
        return Save();
    }
};

namespace {

class StateModelTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<RewardModel>().ToSingleton();
        binder.Bind<UnshippedModel>().ToSingleton();
    }
    void TearDown() override {
        binder.Unbind<RewardModel>();
        binder.Unbind<UnshippedModel>();
        GameDbTest::TearDown();
    }
    std::string StoredText(const std::string& id) {
        return QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = '" + id + "'");
    }
    inject::InjectionBinder binder;
};

TEST_F(StateModelTest, LoadsOnInjectionAndHandsOutCopies) {
    auto model = binder.GetInstance<RewardModel>();
    ExpectLogContains("Name is RewardModel");
    RewardRecord copy = model->GetState();
    EXPECT_EQ(copy.coins, 10) << "an empty row is a new player's record";
    copy.coins = 999;
    EXPECT_EQ(model->GetState().coins, 10) << "changing a copy leaves the model alone";

    ASSERT_TRUE(model->AddCoins(5));
    EXPECT_EQ(StoredText("rewardState"), R"({"coins":15,"claimed":[]})");
    EXPECT_EQ(StateSync("rewardState"), static_cast<int>(SyncStatus::Outdated));
}

TEST_F(StateModelTest, ASyncReloadsOnlyWhenItNamesTheModelsRow) {
    auto model = binder.GetInstance<RewardModel>();
    auto signal = binder.GetInstance<SyncStatesSignal>();
    const RewardRecord before = model->GetState();
    ASSERT_TRUE(db->SyncState("rewardState", R"({"coins":77})"));

    signal->Dispatch({"currencyState", "energyState"});
    EXPECT_EQ(model->GetState().coins, 10);
    EXPECT_EQ(model->performedAfterSync, 0);

    signal->Dispatch({"energyState", "rewardState"});
    EXPECT_EQ(model->GetState().coins, 77);
    EXPECT_EQ(model->performedAfterSync, 1);
    EXPECT_EQ(before.coins, 10) << "a copy taken before keeps its values";
}

TEST_F(StateModelTest, ARecordWithoutARowStartsNewAndItsSaveCreatesTheRow) {
    auto model = binder.GetInstance<UnshippedModel>();
    EXPECT_EQ(model->GetState().value, 0);
    ASSERT_TRUE(model->Set(4));
    EXPECT_EQ(StoredText("unshippedState"), R"({"value":4})");
}

TEST_F(StateModelTest, AnUnreadableRowIsNeverOverwritten) {
    Exec(dbFile, R"(UPDATE state SET state_data = '{"coins":' WHERE state_id = 'rewardState')");
    auto model = binder.GetInstance<RewardModel>();
    ExpectLogContains("Loaded empty data for : RewardModel");
    EXPECT_FALSE(model->HasRecord());
    EXPECT_EQ(model->GetState().coins, 10) << "a new record stands in";
    EXPECT_FALSE(model->AddCoins(1));
    ExpectLogContains("Error in RewardModel.Save");
    EXPECT_EQ(StoredText("rewardState"), R"({"coins":)");

    // A readable row from the server replaces it, and saving works again.
    db->SyncState("rewardState", R"({"coins":3})");
    binder.GetInstance<SyncStatesSignal>()->Dispatch({"rewardState"});
    EXPECT_TRUE(model->AddCoins(1));
    EXPECT_EQ(model->GetState().coins, 4);
}

TEST_F(StateModelTest, LoadAnswersWhetherTheRecordCouldBeRead) {
    struct Case {
        const char* what;
        const char* stored; // nullptr: no row
        bool loaded;
        bool hasRecord;
    };
    const std::vector<Case> cases = {
        {"a readable row", R"({"coins":5})", true, true},
        {"an empty row", "", true, true},
        {"no row", nullptr, true, true},
        {"an unreadable row", R"({"coins":)", false, false},
    };
    auto model = binder.GetInstance<RewardModel>();
    for (const auto& c : cases) {
        if (c.stored == nullptr) {
            Exec(dbFile, "DELETE FROM state WHERE state_id = 'rewardState'");
        } else {
            Exec(dbFile, std::string("INSERT OR REPLACE INTO state (state_id, state_data, state_sync) VALUES "
                                     "('rewardState', '") +
                             c.stored + "', 0)");
        }
        EXPECT_EQ(model->Load(), c.loaded) << c.what;
        EXPECT_EQ(model->HasRecord(), c.hasRecord) << c.what;
    }
}

TEST_F(StateModelTest, AModelStopsListeningWhenItGoes) {
    auto signal = binder.GetInstance<SyncStatesSignal>();
    {
        auto model = binder.GetInstance<RewardModel>();
        EXPECT_EQ(signal->listenerCount(), 1u);
        binder.Unbind<RewardModel>();
    }
    EXPECT_EQ(signal->listenerCount(), 0u);
    signal->Dispatch({"rewardState"});
}

} // namespace
} // namespace fw::testdata
