/*
 * These tests drive a StoreItemStateListener against the fixture's store control and check what
 * its receivers hear and what reaches the global record. Each test seeds the record or the billing
 * state first, then builds the control, then the listener, and steps frames until the listener has
 * started. A receiver hears its item's state once on registration and afterwards only changes. In
 * the record, 1 stands for an owned item and 2 for one that was owned and then lost.
 */
#include "game/store/core/StoreItemStateListener.h"
#include "game/store/core/tests/StoreControlSupport.h"
#include "studio/core/data/MirraGlobalRecordModel.h"

#include <gtest/gtest.h>

namespace storecontroltest {
namespace {

using game::StoreItemState;

// Writes both callbacks into one list of strings, so a single comparison checks content, order and
// number of calls.
class StoreItemsListenerReceiver : public game::IStoreItemStateReceiver {
public:
    explicit StoreItemsListenerReceiver(ID id) : id_(id) {}
    ID ListeningId() const override { return id_; }
    void ReceiveInitialState(StoreItemState state) override {
        heard.push_back("init " + game::StoreItemStateName(state));
    }
    void ReceiveStateChange(StoreItemState from, StoreItemState to) override {
        heard.push_back(game::StoreItemStateName(from) + " -> " + game::StoreItemStateName(to));
    }
    std::vector<std::string> heard;

private:
    ID id_;
};

class StoreItemsStateListenerTest : public StoreControlTest {
protected:
    void SetUp() override {
        StoreControlTest::SetUp();
        binder.Bind<studio::MirraGlobalRecordModel>().ToSingleton();
    }
    void TearDown() override {
        // The listener goes first, while the record model it was given is still bound and the base
        // fixture is still up.
        if (auto* go = listenerObject.get()) {
            engine::Object::DestroyImmediate(go);
        }
        binder.Unbind<studio::MirraGlobalRecordModel>();
        StoreControlTest::TearDown();
    }
    game::StoreItemStateListener* MakeListener() {
        auto* go = engine::GameObject::Create("StoreItemsStateListener");
        // The object stays inactive until both fields are filled, so that activation finds the
        // signal and the record in place.
        go->SetActive(false);
        listenerObject = engine::Ref<engine::GameObject>(go);
        auto* listener = go->AddComponent<game::StoreItemStateListener>();
        listener->StoreUpdateStateSignal = Get<studio::MirraStoreUpdateStateSignal>();
        listener->GlobalRecordModel = Get<studio::MirraGlobalRecordModel>();
        go->SetActive(true);
        return listener;
    }
    std::shared_ptr<studio::MirraGlobalRecordModel> Record() { return Get<studio::MirraGlobalRecordModel>(); }
    engine::Ref<engine::GameObject> listenerObject;
};

TEST_F(StoreItemsStateListenerTest, OwnershipChangesAcrossRunsAreReportedOnceAndStored) {
    Record()->SetData("store_item_state_WinterLook", 1);      // owned in the last run, refunded since
    Record()->SetData("store_item_state_ChristmasOutfit", 1); // owned then and now
    Catalogue({"christmas_outfit"});
    auto* control = MakeControl();
    auto* listener = MakeListener();
    StoreItemsListenerReceiver refunded(ID::WinterLook), kept(ID::ChristmasOutfit), never(ID::GrandHorse);
    // Registered twice on purpose: the expected list below has a single init entry.
    listener->RegisterReceiver(&refunded);
    listener->RegisterReceiver(&refunded);
    listener->RegisterReceiver(&never);
    StepFrames(2);
    ASSERT_TRUE(listener->IsListening());
    listener->RegisterReceiver(&kept); // after start-up

    // Setting the purchase state is followed by a dispatch of the update signal, the same pair
    // used for the later refund.
    control->UpdateItemPurchaseState(ID::WinterLook, true); // bought again
    Get<studio::MirraStoreUpdateStateSignal>()->Dispatch();

    // The stored 1 gives the init entry, the catalogue without this item gives Revoked at
    // start-up, and the purchase gives Authorized again.
    EXPECT_EQ(refunded.heard, (std::vector<std::string>{"init Authorized", "Authorized -> Revoked",
                                                        "Revoked -> Authorized"}));
    EXPECT_EQ(kept.heard, std::vector<std::string>{"init Authorized"});
    EXPECT_EQ(never.heard, std::vector<std::string>{"init Unauthorized"});
    EXPECT_EQ(Record()->GetInt("store_item_state_WinterLook"), 1);
    EXPECT_FALSE(Record()->HasKey("store_item_state_GrandHorse")) << "nothing stored until bought";

    listener->UnRegisterReceiver(&refunded);
    control->UpdateItemPurchaseState(ID::WinterLook, false);
    Get<studio::MirraStoreUpdateStateSignal>()->Dispatch();
    EXPECT_EQ(refunded.heard.size(), 3u) << "an unregistered receiver hears nothing";
    // The refund is stored even though the item's receiver is gone; recording doesn't depend on
    // anyone listening.
    EXPECT_EQ(Record()->GetInt("store_item_state_WinterLook"), 2);
}

TEST_F(StoreItemsStateListenerTest, ListeningWaitsForTheStoreControlToStart) {
    sdk::BillingSdk::Current().set_FlagReadable(false);
    Catalogue({"grand_horse"});
    MakeControl();
    auto* listener = MakeListener();
    StoreItemsListenerReceiver horse(ID::GrandHorse);
    listener->RegisterReceiver(&horse);
    StepFrames(3);
    EXPECT_FALSE(listener->IsListening());
    // Registration reports a state even before listening begins.
    EXPECT_EQ(horse.heard, std::vector<std::string>{"init Unauthorized"});
    Get<fw::IBillingService>()->RestorePurchases();
    StepFrames(2);
    EXPECT_TRUE(listener->IsListening());
    // Start-up adds only the change; the init entry isn't repeated.
    EXPECT_EQ(horse.heard, (std::vector<std::string>{"init Unauthorized", "Unauthorized -> Authorized"}));
    EXPECT_EQ(Record()->GetInt("store_item_state_GrandHorse"), 1);
}

} // namespace
} // namespace storecontroltest
