/*
 * Shows a reward and turns the accepted tap into a flight to its counter. Create opens the popup
 * and StoreRewardPopInit then fills in the type, count and store. Taps on the area, child buttons
 * and the back button all meet in CloseStorePopup, which Update's timer gates. That call takes the
 * touch hold, launches the flyer and closes the popup; the flyer's callback carries what the
 * landing needs, so it does not use this popup.
 */
#include "game/store/popup/StoreRewardPopupView.h"

#include "game/store/popup/GameStorePopup.h"
#include "game/store/popup/StoreRewardCurve.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/audio/MirraAudio.h"

namespace game {

StoreRewardPopupView* StoreRewardPopupView::Create() {
    auto* view = ComPopupManager::ShowPopupOf<StoreRewardPopupView>(kTemplatePath, PrePopHideType::NotHide,
                                                                    "StoreRewardPopupView->Create");
    // The null is passed on after logging, so a caller must test the result before
    // StoreRewardPopInit.
    if (view == nullptr) {
        engine::Debug::LogError("StoreRewardPopupView: the popup \"StoreRewardPopup\" could not open");
    }
    return view;
}

std::string StoreRewardPopupView::GetLoadName(StoreRewardType type) {
    switch (type) {
    case StoreRewardType::Diamond:
        return "Gems";
    case StoreRewardType::energy:
        return "Energy";
    case StoreRewardType::Coin:
        return "Coins";
    default:
        return "";
    }
}

// Row 3 of Coins gives "Coins03"; a type without a name gives only the digits.
std::string StoreRewardPopupView::GetIconPath(StoreRewardType type, int row) {
    return GetLoadName(type) + base::Format("{0:D2}", row);
}

// The rank counts from 0 and icon rows from 1: rank 0 shows row 01, rank 5 row 06, and rank -1
// also row 06.
void StoreRewardPopupView::StoreRewardPopInit(GameStorePopup* store, StoreRewardType type, int rank, int count) {
    gameStorePop = engine::Ref<GameStorePopup>(store);
    rewardTypeRecord = type;
    rewardCountRecord = count;
    // A negative rank is a pack outside the six rows; it shows the largest pack's icon.
    rewardImg = GetIconPath(type, rank < 0 ? 6 : rank + 1);
    RewardCountText = "+" + std::to_string(count);
    studio::MirraAudio::PlaySound("get_diamond");
}

void StoreRewardPopupView::Init() {
    engine::Transform* tap = transform()->Find(kTapAreaName);
    PopupTemplates::ListenToTapArea(tap != nullptr ? tap->gameObject() : nullptr, this,
                                    &StoreRewardPopupView::CloseStorePopup, _tapListening);
}

void StoreRewardPopupView::Update() {
    timer += engine::Time::deltaTime();
    if (timer > kClickDelay) {
        allowClick = true;
    }
}

// allowClick starts out true, so early on it is the timer test that refuses: a tap at 0.5 s plays
// the sound and returns. Acceptance clears both, so a second tap right after cannot launch another
// flyer.
void StoreRewardPopupView::CloseStorePopup() {
    studio::MirraAudio::PlaySound("store_tap_item");
    if (!allowClick || timer <= kClickDelay) {
        return;
    }
    allowClick = false;
    timer = 0.0f;
    // Touch stays off from the accepted tap until the counter's pulse ends.
    _hold = std::make_shared<studio::MirraTouchHold>(studio::MirraMainController::HoldTouch());
    // Needs _hold already set, because the landing callback copies it.
    ShowStorePopGetReward();
    Close();
}

// Answers true even when the press came too early to close the popup.
bool StoreRewardPopupView::OnBackButtonPress() {
    CloseStorePopup();
    return true;
}

void StoreRewardPopupView::ClickChildBtn(const std::string&) {
    CloseStorePopup();
}

void StoreRewardPopupView::ShowStorePopGetReward() {
    // Checked before the object is created, so a type without a counter leaves no idle flyer
    // behind.
    if (rewardTypeRecord != StoreRewardType::Diamond && rewardTypeRecord != StoreRewardType::energy &&
        rewardTypeRecord != StoreRewardType::Coin) {
        return;
    }
    // The flyer lives in the store popup (it outlives this popup); without a store, beside the bars.
    GameStorePopup* store = gameStorePop.get();
    auto* flyer = engine::GameObject::Create("StoreRewardCurve");
    if (store != nullptr) {
        flyer->transform()->SetParent(store->transform(), false);
    }
    auto* curve = flyer->AddComponent<StoreRewardCurve>();
    curve->destroyWhenLanded = true;
    if (store != nullptr) {
        // The store's counters count up on landing; a store closed meanwhile leaves it to the bar.
        engine::Ref<GameStorePopup> storeRef(store);
        // The copied shared pointer keeps touch held after this popup lets go of its own. The
        // store is held as a Ref and looked up again at landing, since it may have closed during
        // the flight.
        curve->onFlyEnd = [storeRef, hold = _hold](StoreRewardType type, int amount) {
            if (GameStorePopup* open = storeRef.get()) {
                // Stored first because the callback is handed only the type and the hold, not the
                // amount.
                open->StoreRewardCount = amount;
                open->RewardFlyEndCallBack(type, hold);
            } else {
                StoreRewardCurve::RewardFlyEnd(type, amount);
            }
        };
    }
    // Comes after parenting, since Init sets a position local to the parent.
    curve->Init(rewardTypeRecord, rewardCountRecord);
}

} // namespace game

HF_REGISTER_COMPONENT(game::StoreRewardPopupView)

HF_TEMPLATE(game::StoreRewardPopupView::kTemplatePath, [] {
    // The tap area added here must keep the name that Init searches for under the root.
    auto* root = engine::GameObject::Create(game::StoreRewardPopupView::kTemplatePath);
    root->AddComponent<game::StoreRewardPopupView>();
    // The whole popup is its tap area.
    game::PopupTemplates::AddTapArea(root, game::StoreRewardPopupView::kTapAreaName);
    return root;
})
