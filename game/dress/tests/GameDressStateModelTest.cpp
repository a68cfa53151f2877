// The dress state: owned items are stored in the order first bought, never twice, and a new start
// knows them again.
#include "game/core/GameDressStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

namespace dresstest {

class GameDressStateModelTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The database stays owned by the base fixture; the binder only borrows it and must not
        // delete it.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
    }
    void TearDown() override {
        // The model and its binding go before the base fixture takes down the database they work
        // on.
        model.reset();
        binder.Unbind<game::GameDressStateModel>();
        GameDbTest::TearDown();
    }
    // Plays a restart: the old model is let go, its singleton binding is replaced and a new
    // instance is built, which can know only what was stored. A reference returned by an earlier
    // call must not be used afterwards.
    game::GameDressStateModel& Start() {
        model.reset();
        binder.Unbind<game::GameDressStateModel>();
        binder.Bind<game::GameDressStateModel>().ToSingleton();
        model = binder.GetInstance<game::GameDressStateModel>();
        return *model;
    }
    std::string Stored() {
        // Reads the row straight from the database file, so the checks see what was really written
        // and not what the model holds in memory.
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameDressState'");
    }

    inject::InjectionBinder binder;
    std::shared_ptr<game::GameDressStateModel> model;
};

TEST_F(GameDressStateModelTest, PurchasesAreStoredOnceAndKnownAfterARestart) {
    auto& m = Start();
    EXPECT_FALSE(m.IsItemPurchased("top_1"));
    m.PurchaseItem("top_1");
    m.PurchaseItem("hat_2");
    // Buying top_1 a second time neither adds it again nor moves it behind hat_2.
    m.PurchaseItem("top_1");
    m.TempUnlockItem("shoe_3");
    m.UpdateRoleDressItems("girl", {"top_1"});
    EXPECT_EQ(Stored(), R"({"purchasedItemIds":["top_1","hat_2"],"roleDressItemIds":{"girl":["top_1"]}})");

    auto& again = Start();
    EXPECT_TRUE(again.IsItemPurchased("hat_2"));
    EXPECT_FALSE(again.IsTempUnlocked("shoe_3")) << "unlocks for one run are not stored";
    // Removing top_1 leaves hat_2 alone in the list. The bulk purchase then skips the hat_2
    // already there and appends boot_4, which gives hat_2, boot_4.
    again.RemovePurchaseItem("top_1");
    again.PurchaseItems({"hat_2", "boot_4"}, true);
    EXPECT_EQ(again.purchasedItemIds(), (std::vector<std::string>{"hat_2", "boot_4"}));
    // The girl's stored look still names top_1: giving up ownership does not change what a role
    // wears.
    EXPECT_EQ(Stored(), R"({"purchasedItemIds":["hat_2","boot_4"],"roleDressItemIds":{"girl":["top_1"]}})");
}

} // namespace dresstest
