// The studio store popups: the mini store keeps only the button of the item it was opened for,
// goes away on a store update and leads on to the main store; the main store flies out of the
// tapped spot and back, or grows in place when no spot is given.
#include "game/store/core/MiniStoreManager.h"
#include "game/store/core/MirraMainStorePopManager.h"
#include "game/store/core/MirraStoreItemButton.h"
#include "game/store/core/MirraStoreKey.h"
#include "game/store/core/tests/LockableSupport.h"

#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/Transform.h"

#include <gtest/gtest.h>

namespace locktest {

using studio::MirraStoreID;

class MainStoreTest : public LockableWorldTest {
protected:
    // Gives the T component on the view object of the popup opened at this index. The index counts
    // from the last clear of the handles, so a mini store opened first is 0 and the main store it
    // leads to is 1. It returns null for an index past the end, a handle of another kind or a
    // handle without a view, so callers assert on it before use.
    template <class T> T* Opened(std::size_t index) {
        if (index >= modality_->handles.size()) {
            return nullptr;
        }
        auto* handle = dynamic_cast<fw::AppModalHandleBase*>(modality_->handles[index].get());
        fw::AppModalView* view = handle ? handle->appModalView() : nullptr;
        return view ? view->gameObject()->GetComponent<T>() : nullptr;
    }
    // Keeps one entry per button found, duplicates included, so comparing with a one-element list
    // also fails when a second button carries the same id.
    static std::vector<MirraStoreID> ItemIds(studio::MirraGenericPopupBase& popup) {
        std::vector<MirraStoreID> ids;
        for (auto* button : popup.gameObject()->GetComponentsInChildren<game::MirraStoreItemButton>(true)) {
            ids.push_back(button->StoreID());
        }
        return ids;
    }
    // Sends the click signal itself instead of simulating a touch. The object must not be null, so
    // a name passed to Child has to exist in the popup.
    void Click(engine::GameObject* buttonObject) {
        binder().GetInstance<studio::MirraUIButtonClickSignal>()->Dispatch(
            buttonObject->GetComponent<studio::MirraUINormalButton>());
    }
    static engine::GameObject* Child(studio::MirraGenericPopupBase& popup, const std::string& name) {
        for (auto* t : popup.gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
            if (t->gameObject()->name() == name) {
                return t->gameObject();
            }
        }
        return nullptr;
    }
    // A view that is still opening or already closing counts as not open, because only the exact
    // Open state passes.
    static bool ModalOpen(studio::MirraGenericPopupBase& popup) {
        auto* modal = popup.gameObject()->GetComponent<fw::AppModalView>();
        return modal != nullptr && modal->State() == fw::AppModalView::States::Open;
    }
};

TEST_F(MainStoreTest, TheMiniStoreKeepsOnlyTheItemItWasOpenedForAndCloseOnAStoreUpdate) {
    for (MirraStoreID id : {MirraStoreID::NoAds, MirraStoreID::WinterLook}) {
        SCOPED_TRACE(studio::ToString(id));
        // Both ids run in one world. Without the clears, Opened(0) would find the popup of the
        // first round and the click list would still hold its Close.
        modality_->handles.clear();
        modality_->masks.clear();
        clicks_.clear();
        game::MiniStoreManager::ShowMiniStorePopup(id, game::MirraMiniStoreOpenType::AutoOpenMiniStore);
        EXPECT_EQ(modality_->masks, std::vector<fw::IModalMaskType>{fw::IModalMaskType::NonMasked});
        auto* mini = Opened<game::MiniStoreManager>(0);
        ASSERT_NE(mini, nullptr);
        // The ids are read after two frames, the time the popup is given to drop the buttons of
        // the other items.
        StepFrames(2);
        EXPECT_EQ(ItemIds(*mini), std::vector<MirraStoreID>{id});
        StepSeconds(0.6f);
        EXPECT_TRUE(ModalOpen(*mini));

        // The purchase the mini store offered: the store announces it and the popup goes.
        SetOwned(id, true);
        StoreUpdated();
        StepSeconds(0.6f);
        EXPECT_FALSE(ModalOpen(*mini));
        // The ownership change and the store update both come before this, yet the popup may
        // report its close only once.
        EXPECT_EQ(clicks_, std::vector<std::string>{"Close"}) << "closed once";
    }
}

TEST_F(MainStoreTest, TheMainStoreOpenedFromTheMiniStoreGrowsInPlaceWithItsRestoreButtonHidden) {
    game::MiniStoreManager::ShowMiniStorePopup(MirraStoreID::PremiumOutfit,
                                               game::MirraMiniStoreOpenType::ItemClickMiniStore);
    auto* mini = Opened<game::MiniStoreManager>(0);
    ASSERT_NE(mini, nullptr);
    StepSeconds(0.6f);
    Click(Child(*mini, "MainStore"));
    // No frame has passed since the click, so both reports come from within the dispatch, the tap
    // on the main store button before the close of the mini store.
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Main_Store", "Close"}));
    ASSERT_EQ(modality_->opened, (std::vector<std::string>{game::MirraStoreKey::MiniStorePopupPath,
                                                            game::MirraStoreKey::MainStorePopupPath}));
    EXPECT_EQ(game::MirraMainStorePopManager::MiniStoreID(), MirraStoreID::PremiumOutfit);
    auto* main = Opened<game::MirraMainStorePopManager>(1);
    ASSERT_NE(main, nullptr);
    // The zero vector stands for "no tapped spot" and selects growing in place instead of flying.
    EXPECT_EQ(main->m_ClickButtonPos, engine::Vector3::zero());
    engine::Transform* panel = main->m_ScaleParent->transform();
    // The resting position is read before the first frame, while the opening animation has not yet
    // had a chance to move the panel.
    const engine::Vector3 rest = panel->position();
    StepFrames(1);
    EXPECT_EQ(panel->position(), rest) << "no tapped spot: it grows where it stands";
    EXPECT_FALSE(main->m_RestoreBtn->activeSelf());
    // The same 0.6 seconds let the mini store close and the main store finish opening.
    StepSeconds(0.6f);
    EXPECT_FALSE(ModalOpen(*mini));
    EXPECT_TRUE(ModalOpen(*main));
}

TEST_F(MainStoreTest, TheMainStoreFliesOutOfTheTappedSpotAndBackWhenClosed) {
    // The x of 120 has to lie to the right of the panel's resting x, because the halfway check
    // below compares along that axis.
    const engine::Vector3 tapped{120.0f, -40.0f, 0.0f};
    auto* main = game::MirraMainStorePopManager::ShowMainStorePopup(tapped, MirraStoreID::None);
    ASSERT_NE(main, nullptr);
    engine::Transform* panel = main->m_ScaleParent->transform();
    const engine::Vector3 rest = panel->position();
    StepFrames(1);
    EXPECT_EQ(main->m_StartPos, tapped);
    // A quarter of a second lands inside the flight, with x strictly between the resting place and
    // 120. The next 0.4 seconds carry it past the end.
    StepSeconds(0.25f);
    const engine::Vector3 halfway = panel->position();
    EXPECT_GT(halfway.x, rest.x);
    EXPECT_LT(halfway.x, tapped.x);
    StepSeconds(0.4f);
    // The comparison is exact, so the flight has to finish on the resting position itself and not
    // merely near it.
    EXPECT_EQ(panel->position(), rest);

    Click(Child(*main, "CloseBtn"));
    StepSeconds(0.6f);
    // The panel is still read after closing, so the popup object has to outlive its own closing
    // animation.
    EXPECT_EQ(panel->position(), tapped);
    EXPECT_EQ(clicks_, std::vector<std::string>{"Close"});
    EXPECT_FALSE(ModalOpen(*main));
}

} // namespace locktest
