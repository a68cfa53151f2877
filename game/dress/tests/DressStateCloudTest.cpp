// The dress state's cloud copy: the owned ids go out as a JSON array and come back in order without
// repeats; a copy that is not such an array changes nothing, neither now nor at the next start.
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameDressStateModel.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

namespace dressstatecloudtest {

// Runs the dress state model on a real test database and plays restarts by replacing the model.
// Checks on the model show what is held in memory, while Stored and Restart show what was really
// written.
class DressStateCloudTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // The base fixture keeps ownership of the database and the binder only points to it, so
        // the model must be gone before the base's teardown.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
    }
    void TearDown() override {
        model.reset();
        binder.Unbind<game::GameDressStateModel>();
        GameDbTest::TearDown();
    }
    // A new start: a fresh model loads the stored row.
    game::GameDressStateModel& Restart() {
        // The model is bound as a singleton, so without the unbinding GetInstance would return the
        // old one and nothing would be loaded. References from an earlier Restart must not be used
        // after this.
        model.reset();
        binder.Unbind<game::GameDressStateModel>();
        binder.Bind<game::GameDressStateModel>().ToSingleton();
        model = binder.GetInstance<game::GameDressStateModel>();
        return *model;
    }
    // Reads the row from the database file, past the model, so it shows what was saved even when
    // memory already differs.
    std::string Stored() {
        return fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'GameDressState'");
    }

    inject::InjectionBinder binder;
    std::shared_ptr<game::GameDressStateModel> model;
};

TEST_F(DressStateCloudTest, CopyGoesOutAndComesBackInOrderWithoutRepeats) {
    auto& fresh = Restart();
    EXPECT_EQ(fresh.cdpJson(), "[]");
    EXPECT_EQ(fresh.GetRoleDressItems("girl"), nullptr) << "a role without an entry has none, not an empty list";
    // The same id goes into the owned list and into the girl's outfit. The incoming copy must
    // replace the first and leave the second alone.
    fresh.PurchaseItem("old_top");
    fresh.UpdateRoleDressItems("girl", {"old_top"});

    // The second "hat_1" is dropped and the first keeps its place, giving hat_1, boot_2, top_3.
    // "old_top" is no longer owned because the copy replaces the list and is not merged into it.
    ASSERT_TRUE(fresh.ResumeDataByJson(R"(["hat_1","boot_2","hat_1","top_3"])"));
    EXPECT_EQ(fresh.cdpJson(), R"(["hat_1","boot_2","top_3"])");
    EXPECT_FALSE(fresh.IsItemPurchased("old_top"));
    EXPECT_TRUE(fresh.IsItemPurchased("top_3"));

    // Nothing was saved by hand since the copy came in, so finding its ids here proves that taking
    // the copy also stored it.
    auto& next = Restart();
    EXPECT_EQ(next.purchasedItemIds(), (std::vector<std::string>{"hat_1", "boot_2", "top_3"}));
    EXPECT_TRUE(next.IsItemPurchased("boot_2")) << "the membership set is rebuilt at load";
    ASSERT_NE(next.GetRoleDressItems("girl"), nullptr);
    EXPECT_EQ(*next.GetRoleDressItems("girl"), std::vector<std::string>{"old_top"});

    // An empty array is a valid copy and empties the list, unlike the empty text in the next test,
    // which is refused.
    ASSERT_TRUE(next.ResumeDataByJson("[]"));
    EXPECT_TRUE(next.purchasedItemIds().empty());
    next.SaveState();
    EXPECT_EQ(Restart().cdpJson(), "[]");
}

TEST_F(DressStateCloudTest, BrokenCopyLeavesTheOwnedItemsAndTheStoredRow) {
    auto& m = Restart();
    m.PurchaseItems({"top_1", "hat_2"}, true);
    const std::string before = Stored();
    // Empty text, an object, an array with a number in it, an unclosed array, null and a bare
    // string. Two of them begin with the valid "top_1", so the whole text must be checked before
    // the owned list is touched.
    for (const char* broken : {"", "{\"purchasedItemIds\":[]}", "[\"top_1\",3]", "[\"top_1\"", "null", "\"top\""}) {
        EXPECT_FALSE(m.ResumeDataByJson(broken)) << broken;
        EXPECT_EQ(m.purchasedItemIds(), (std::vector<std::string>{"top_1", "hat_2"})) << broken;
    }
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(Restart().IsItemPurchased("hat_2"));
}

TEST_F(DressStateCloudTest, RemovalReachesTheStoreOnlyWithTheNextSave) {
    auto& m = Restart();
    m.PurchaseItem("top_1");
    m.PurchaseItem("hat_2");
    m.RemovePurchaseItem("top_1");
    // Removing an id that was never owned must change nothing.
    m.RemovePurchaseItem("never_owned");
    // Both purchases were written at once, but the removal of "top_1" has so far happened only in
    // memory. The comparison is with the exact text, so the order of the keys counts too.
    EXPECT_EQ(Stored(), R"({"purchasedItemIds":["top_1","hat_2"],"roleDressItemIds":{}})");
    m.SaveState();
    EXPECT_FALSE(Restart().IsItemPurchased("top_1"));

    // Goes through model because Restart has replaced the object that m referred to. Setting the
    // whole list must refresh the membership check and be stored without a separate save.
    model->set_purchasedItemIds({"a", "b"});
    EXPECT_TRUE(model->IsItemPurchased("a"));
    EXPECT_EQ(Restart().cdpJson(), R"(["a","b"])");
}

} // namespace dressstatecloudtest
