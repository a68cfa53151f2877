// A stored list of owned items that names an item twice (an old file, a cloud copy) reads as one:
// removing the item leaves no copy that is exported and owned again after a restart.
#include "game/core/GameDressStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

namespace dresstest {

class DressOwnedRepeatsTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
    }
    void TearDown() override {
        model.reset();
        binder.Unbind<game::GameDressStateModel>();
        GameDbTest::TearDown();
    }
    game::GameDressStateModel& Restart() {
        model.reset();
        binder.Unbind<game::GameDressStateModel>();
        binder.Bind<game::GameDressStateModel>().ToSingleton();
        model = binder.GetInstance<game::GameDressStateModel>();
        return *model;
    }
    void StoreRow(const std::string& json) {
        Restart().PurchaseItem("seed");
        fw::testdata::Exec(dbFile, "UPDATE state SET state_data = '" + json + "' WHERE state_id = 'GameDressState'");
    }
    std::string Stored() {
        return fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameDressState'");
    }

    inject::InjectionBinder binder;
    std::shared_ptr<game::GameDressStateModel> model;
};

TEST_F(DressOwnedRepeatsTest, ARepeatedIdIsReadOnceAndARemovedItemStaysRemovedAfterARestart) {
    StoreRow(R"({"purchasedItemIds":["top_1","hat_2","top_1"],"roleDressItemIds":{}})");
    auto& m = Restart();
    EXPECT_EQ(m.purchasedItemIds(), (std::vector<std::string>{"top_1", "hat_2"}));
    m.RemovePurchaseItem("top_1");
    m.SaveState();
    EXPECT_EQ(m.cdpJson(), R"(["hat_2"])");

    auto& next = Restart();
    EXPECT_FALSE(next.IsItemPurchased("top_1"));
    EXPECT_EQ(next.purchasedItemIds(), (std::vector<std::string>{"hat_2"}));
}

TEST_F(DressOwnedRepeatsTest, TheCloudCopyAndTheSetterKeepEachIdOnce) {
    StoreRow(R"({"purchasedItemIds":["top_1","top_1","hat_2"],"roleDressItemIds":{}})");
    auto& m = Restart();
    // The cloud copy no longer owns top_1: no copy of it survives the replacement.
    ASSERT_TRUE(m.ResumeDataByJson(R"(["hat_2","boot_4","boot_4"])"));
    EXPECT_EQ(m.purchasedItemIds(), (std::vector<std::string>{"hat_2", "boot_4"}));
    EXPECT_EQ(Restart().purchasedItemIds(), (std::vector<std::string>{"hat_2", "boot_4"}));

    model->set_purchasedItemIds({"a", "b", "a", "a"});
    EXPECT_EQ(model->purchasedItemIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Stored(), R"({"purchasedItemIds":["a","b"],"roleDressItemIds":{}})");
}

} // namespace dresstest
