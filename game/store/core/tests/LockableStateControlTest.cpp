// Lockable items: which lock label an item shows for its lock kind, ownership, store packs, video
// readiness and level; the unlock by a rewarded video that lasts for the run; the in-game purchase
// that is stored; the tap that opens the mini store or asks for a video.
#include "game/store/core/MirraLockableStateControl.h"

#include "game/store/ads/MirraAdsControl.h"
#include "game/store/core/MiniStoreManager.h"
#include "game/store/core/MirraMainStorePopManager.h"
#include "game/store/core/MirraStoreKey.h"
#include "game/store/core/tests/LockableSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace locktest {

using game::MirraLockType;
using LabelState = game::MirraLockableStateControl::LabelState;
using studio::MirraStoreID;

// Global data whose in-app buttons lead to the main store.
class LockableMainStoreGlobal : public game::GameGlobalData {
public:
    // Ignores its argument, so every in-app button counts as one that leads to the main store.
    bool IAPButtonShowMainStore(int) override { return true; }
};

// Builds items with four separate labels in the locktest world, so a test can compare the state an
// item reports with the objects it really shows.
class LockableControlTest : public LockableWorldTest {
protected:
    // Video readiness and the request check are static, so a value left behind would change the
    // labels or block the taps of the next test.
    void TearDown() override {
        game::MirraAdsControl::set_RVReady(false);
        game::MirraLockableStateControl::set_IsRVRequesting(nullptr);
        LockableWorldTest::TearDown();
    }
    engine::GameObject* Label(engine::GameObject* item, const char* name) {
        auto* label = engine::GameObject::Create(name, item->transform());
        // The text starts as "tmpl", which lets a test tell a label whose number was never written
        // from one that was filled.
        engine::GameObject::Create("Text", label->transform())->AddComponent<engine::Text>()->set_text("tmpl");
        return label;
    }
    // InitState is left to the caller. Until it runs the four labels are all active, so Shown
    // gives 1111.
    game::MirraLockableStateControl* MakeItem() {
        auto* item = engine::GameObject::Create("Item");
        auto* control = item->AddComponent<game::MirraLockableStateControl>();
        control->m_GetFreeLabel = engine::Ref<engine::GameObject>(Label(item, "Free"));
        control->m_LockLabel = engine::Ref<engine::GameObject>(Label(item, "Lock"));
        control->m_PriceLabel = engine::Ref<engine::GameObject>(Label(item, "Price"));
        control->m_LevelLabel = engine::Ref<engine::GameObject>(Label(item, "Level"));
        return control;
    }
    // The labels shown, in the order free, lock, price, level.
    static std::string Shown(const game::MirraLockableStateControl& c) {
        // Builds one digit per label from its own active flag: 0010 means that the price label
        // alone is switched on.
        std::string shown;
        for (engine::GameObject* label : {c.GetFreeLabel(), c.LockLabel(), c.PriceLabel(), c.LevelLabel()}) {
            shown += label->activeSelf() ? "1" : "0";
        }
        return shown;
    }
    static std::string FirstText(engine::GameObject* label) {
        // The true argument includes inactive objects, needed because tests also read numbers from
        // labels that are hidden.
        return label->GetComponentInChildren<engine::Text>(true)->text();
    }
    // The store product, flurryKey and tempUnlockAsPurchased keep their defaults here; a test that
    // depends on them sets them on the result.
    static game::MirraLockableItemData Item(const std::string& id, MirraLockType type, int price = 0,
                                            int level = 0) {
        game::MirraLockableItemData data;
        data.itemId = id;
        data.lockType = type;
        data.price = price;
        data.level = level;
        return data;
    }
};

// Each row is one item in one world state, checked in three ways: the reported state, the active
// labels and IsLocked. Rows that differ in a single value show which rule decides. A video item
// priced 5 and unlocked by a video is None when that unlock counts as a purchase and Price when it
// does not.
TEST_F(LockableControlTest, TheLabelFollowsLockKindOwnershipPacksVideosAndLevel) {
    struct Case {
        const char* name;
        MirraLockType type;
        int price;
        int level;
        bool owned;          // in the dress state
        bool packOwned;      // the item's store product
        bool tempUnlocked;   // by a video this run
        // Whether the video unlock counts as owning the item; when false, a price above 0 is still
        // asked.
        bool tempAsPurchased;
        bool noAds;
        bool rvReady;
        LabelState expected;
        const char* shown;
    };
    // Ownership in the dress state comes first and hides the lock and the price. A bought pack
    // lifts the lock but leaves a price of 5 to pay, while with price 0 nothing is shown.
    // Otherwise the lock kind decides: a video item is GetFree when a video is ready and no-ads is
    // not owned, else Lock, and in this fresh state level 1 is open while level 2 is locked.
    const Case cases[] = {
        {"owned gold item", MirraLockType::Gold, 5, 0, true, false, false, true, false, false, LabelState::None, "0000"},
        {"free item", MirraLockType::Non, 0, 0, false, false, false, true, false, false, LabelState::None, "0000"},
        {"priced free item", MirraLockType::Non, 5, 0, false, false, false, true, false, false, LabelState::Price, "0010"},
        {"pack bought, priced", MirraLockType::IAP, 5, 0, false, true, false, true, false, false, LabelState::Price, "0010"},
        {"pack bought, no price", MirraLockType::RV, 0, 0, false, true, false, true, false, true, LabelState::None, "0000"},
        {"video unlock, priced, counts as owned", MirraLockType::RV, 5, 0, false, false, true, true, false, true, LabelState::None, "0000"},
        {"video unlock, priced, still to pay", MirraLockType::RV, 5, 0, false, false, true, false, false, true, LabelState::Price, "0010"},
        {"video ready", MirraLockType::RV, 0, 0, false, false, false, true, false, true, LabelState::GetFree, "1000"},
        {"no video", MirraLockType::RV, 0, 0, false, false, false, true, false, false, LabelState::Lock, "0100"},
        {"no-ads buyer sees no video", MirraLockType::RV, 0, 0, false, false, false, true, true, true, LabelState::Lock, "0100"},
        {"level 1 open", MirraLockType::Level, 0, 1, false, false, false, true, false, false, LabelState::None, "0000"},
        {"level 2 locked", MirraLockType::Level, 0, 2, false, false, false, true, false, false, LabelState::Level, "0001"},
        {"store item", MirraLockType::IAP, 0, 0, false, false, false, true, false, true, LabelState::Lock, "0100"},
        {"gold item", MirraLockType::Gold, 5, 0, false, false, false, true, false, false, LabelState::Lock, "0100"},
        {"activity item", MirraLockType::Activity, 0, 0, false, false, false, true, false, false, LabelState::Lock, "0100"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dress state is shared by the whole loop, so a new id per row keeps an earlier
        // purchase or video unlock from leaking into the next case.
        const std::string id = "cloth_" + std::to_string(++n);
        auto data = Item(id, c.type, c.price, c.level);
        data.storeProductId = MirraStoreID::PremiumOutfit;
        data.tempUnlockAsPurchased = c.tempAsPurchased;
        if (c.owned) {
            dress()->PurchaseItem(id);
        }
        if (c.tempUnlocked) {
            dress()->TempUnlockItem(id);
        }
        // Both products are written in every row, false included, because the store control would
        // otherwise keep what the previous row set. This comes before InitState, which works out
        // the label.
        game::MirraStoreControl::Instance()->UpdateItemPurchaseState(MirraStoreID::PremiumOutfit, c.packOwned);
        game::MirraStoreControl::Instance()->UpdateItemPurchaseState(MirraStoreID::NoAds, c.noAds);
        game::MirraAdsControl::set_RVReady(c.rvReady);

        auto* control = MakeItem();
        control->InitState(data, dress());
        EXPECT_EQ(control->CurLabelState(), c.expected);
        EXPECT_EQ(Shown(*control), c.shown);
        // IsLocked is expected to be false for None and also for Price, where the item waits for
        // payment and not for an unlock.
        EXPECT_EQ(control->IsLocked(), c.expected == LabelState::GetFree || c.expected == LabelState::Lock ||
                                           c.expected == LabelState::Level);
    }
}

TEST_F(LockableControlTest, PriceAndLevelLabelsShowTheirNumbersAndAnUninitialisedItemShowsNothingNew) {
    auto* control = MakeItem();
    control->UpdateState();
    EXPECT_FALSE(control->IsInited());
    EXPECT_EQ(Shown(*control), "1111") << "nothing happens before InitState";

    control->InitState(Item("boots", MirraLockType::Level, 250, 7), dress());
    // Both numbers are written, 250 and 7, although the lock kind is Level and the price label
    // stays hidden.
    EXPECT_EQ(FirstText(control->PriceLabel()), "250");
    EXPECT_EQ(FirstText(control->LevelLabel()), "7");
    EXPECT_EQ(Shown(*control), "0001");

    auto* gold = MakeItem();
    gold->InitState(Item("hat", MirraLockType::Gold, 0, 9), dress());
    EXPECT_EQ(FirstText(gold->PriceLabel()), "tmpl") << "no price, no number";
    EXPECT_EQ(FirstText(gold->LevelLabel()), "tmpl") << "only a level lock shows its level";
}

// Separates the two ways to own an item: a video unlock lives only in the running dress state,
// while Purchase reaches the database. Building the dress state anew from that database shows
// which of them is left.
TEST_F(LockableControlTest, AVideoUnlocksTheItemForTheRunOnlyWhileABoughtOneStaysOwned) {
    game::MirraAdsControl::set_RVReady(true);
    auto* video = MakeItem();
    int unlocked = 0;
    video->onTempUnlocked = [&] { ++unlocked; };
    video->InitState(Item("video_top", MirraLockType::RV), dress());
    auto* bought = MakeItem();
    bought->InitState(Item("gold_top", MirraLockType::Non, 30), dress());
    EXPECT_EQ(video->CurLabelState(), LabelState::GetFree);
    EXPECT_EQ(video->GetRVKey(), "video_top");

    // Stands for the end of a rewarded video: the item becomes owned for this run and the callback
    // fires once.
    video->OnRvReleased();
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(video->IsPurchased());
    EXPECT_TRUE(bought->Purchase()) << "a priced item is bought once the caller has paid";
    EXPECT_TRUE(bought->IsPurchased());
    EXPECT_FALSE(bought->Purchase()) << "an owned item is not bought again";

    // Two minutes pass in half-second steps and then the video signal refreshes the item, so an
    // unlock that ran out with time or was dropped by a refresh would show here.
    StepSeconds(120.0f, 0.5f);
    RvStatusChanged();
    EXPECT_TRUE(video->IsPurchased()) << "the unlock holds for the whole run";

    // The next start reads the stored state: the video unlock is gone, the purchase stays.
    auto next = RestartDress();
    // New controls are needed because the earlier ones were initialised with the previous dress
    // state.
    auto* videoAgain = MakeItem();
    videoAgain->InitState(Item("video_top", MirraLockType::RV), next);
    auto* boughtAgain = MakeItem();
    boughtAgain->InitState(Item("gold_top", MirraLockType::Non, 30), next);
    EXPECT_EQ(videoAgain->CurLabelState(), LabelState::GetFree);
    EXPECT_TRUE(boughtAgain->IsPurchased());
    EXPECT_EQ(next->purchasedItemIds(), std::vector<std::string>{"gold_top"});
}

// A null model is accepted: ownership reads as false, and a finished video or a purchase has
// nowhere to be recorded. The callback therefore stays silent, Purchase returns false and the
// price of 10 remains on show.
TEST_F(LockableControlTest, WithoutAModelNothingIsOwnedAndNeitherVideosNorPurchasesChangeIt) {
    auto* control = MakeItem();
    bool ran = false;
    control->onTempUnlocked = [&] { ran = true; };
    control->InitState(Item("top", MirraLockType::Non, 10), nullptr);
    EXPECT_EQ(control->CurLabelState(), LabelState::Price);
    control->OnRvReleased();
    EXPECT_FALSE(control->Purchase());
    EXPECT_FALSE(ran);
    EXPECT_EQ(control->CurLabelState(), LabelState::Price);
}

// Puts a video item and a pack item side by side: both follow the store signal, but only the video
// item reports impressions, under its flurryKey.
TEST_F(LockableControlTest, StoreUpdatesAndVideoReadinessRefreshTheLabelAndEachRvRefreshSendsAnImpression) {
    auto* rv = MakeItem();
    auto data = Item("rv_hat", MirraLockType::RV);
    data.flurryKey = "hat_flurry";
    rv->InitState(data, dress());
    auto* pack = MakeItem();
    auto packData = Item("pack_top", MirraLockType::IAP);
    packData.storeProductId = MirraStoreID::WinterLook;
    pack->InitState(packData, dress());
    EXPECT_EQ(rv->CurLabelState(), LabelState::Lock);

    // Readiness is set before the signal goes out, since the refresh that the signal starts reads
    // it.
    game::MirraAdsControl::set_RVReady(true);
    RvStatusChanged();
    EXPECT_EQ(rv->CurLabelState(), LabelState::GetFree);
    EXPECT_EQ(pack->CurLabelState(), LabelState::Lock);

    SetOwned(MirraStoreID::WinterLook, true);
    EXPECT_EQ(pack->CurLabelState(), LabelState::None) << "the pack's purchase unlocks its items";
    // Three refreshes of the video item: InitState without a video, the readiness signal, and the
    // store signal from SetOwned, which reaches it although another item's pack was bought.
    EXPECT_EQ(events_, (std::vector<std::string>{"Video_NOT_Available_Impression Impression=hat_flurry",
                                                 "Video_Available_Impression Impression=hat_flurry",
                                                 "Video_Available_Impression Impression=hat_flurry"}));

    engine::Object::Destroy(rv->gameObject());
    // The step lets the destruction finish before the signal is sent. The pack item is still
    // alive, but it sends no impressions, so the list has to stay empty.
    StepFrames(1);
    events_.clear();
    StoreUpdated();
    EXPECT_TRUE(events_.empty()) << "a destroyed item no longer listens";
}

// What TryUnlock does depends on the label state: Lock opens a store, GetFree asks for a video and
// Price does nothing. A running video request stops the first two.
TEST_F(LockableControlTest, ALockedTapOpensTheMiniOrMainStoreForTheItemsPackAndAVideoTapAsksForTheVideo) {
    auto* locked = MakeItem();
    auto data = Item("gala_dress", MirraLockType::IAP);
    data.storeProductId = MirraStoreID::GreenFormal;
    locked->InitState(data, dress());
    locked->TryUnlock();
    // An ASSERT and not an EXPECT, because masks[0] below must exist.
    ASSERT_EQ(modality_->opened, std::vector<std::string>{game::MirraStoreKey::MiniStorePopupPath});
    EXPECT_EQ(modality_->masks[0], fw::IModalMaskType::NonMasked);
    EXPECT_EQ(game::MiniStoreManager::MiniStoreID(), MirraStoreID::GreenFormal);
    EXPECT_EQ(game::MiniStoreManager::MiniStoreOpenType(), game::MirraMiniStoreOpenType::ItemClickMiniStore);

    game::MirraAdsControl::set_RVReady(true);
    auto* video = MakeItem();
    video->InitState(Item("rv_boots", MirraLockType::RV), dress());
    // InitState has already sent an impression, so the list is cleared to leave the click alone.
    // No flurryKey is set here, and the event carries the item id instead.
    events_.clear();
    video->TryUnlock();
    EXPECT_EQ(events_, std::vector<std::string>{"Video_Available_Clicked Clicks=rv_boots"});

    // While a video is asked for, or in the frame its answer came, taps start nothing.
    game::MirraLockableStateControl::set_IsRVRequesting([] { return true; });
    events_.clear();
    video->TryUnlock();
    locked->TryUnlock();
    EXPECT_TRUE(events_.empty());
    // Still the one popup from the first tap.
    EXPECT_EQ(modality_->opened.size(), 1u);

    game::MirraLockableStateControl::set_IsRVRequesting(nullptr);
    auto* priced = MakeItem();
    priced->InitState(Item("cheap", MirraLockType::Non, 3), dress());
    priced->TryUnlock();
    EXPECT_EQ(modality_->opened.size(), 1u) << "a priced item is bought by its screen, not by the tap";

    // Where the global data sends in-app buttons to the main store, it flies out of the item.
    binder().Unbind<game::GameGlobalData>();
    // The item was initialised under the former global data, so this expects the tap to look the
    // data up anew and not use an earlier answer.
    binder().Bind<game::GameGlobalData>().ToValue(studio::MirraGlobalData::Create<LockableMainStoreGlobal>());
    locked->transform()->set_position(engine::Vector3{30.0f, 20.0f, 0.0f});
    locked->TryUnlock();
    ASSERT_EQ(modality_->opened.size(), 2u);
    EXPECT_EQ(modality_->opened[1], game::MirraStoreKey::MainStorePopupPath);
    // The test modality opens each handle as it is added, so the view should already exist here.
    auto* handle = dynamic_cast<fw::AppModalHandleBase*>(modality_->handles[1].get());
    ASSERT_TRUE(handle && handle->appModalView());
    auto* main = handle->appModalView()->gameObject()->GetComponent<game::MirraMainStorePopManager>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->m_ClickButtonPos, (engine::Vector3{30.0f, 20.0f, 0.0f}));
    // GreenFormal was set on MiniStoreManager by the first tap; the main store popup has an id of
    // its own, expected to be None on this direct path.
    EXPECT_EQ(game::MirraMainStorePopManager::MiniStoreID(), MirraStoreID::None);
}

} // namespace locktest
