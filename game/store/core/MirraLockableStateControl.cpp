/*
 * Works out an item's lock state from its data, its lock model and the store, keeps it in
 * m_LabelState and switches the labels to match. InitState supplies the data; from then on both
 * signals lead to UpdateState, which computes the state anew. TryUnlock, Purchase and IsLocked act
 * on the stored state, so they are only as fresh as the last UpdateState. A tap on a GetFree item
 * hands this object to the ads control, and OnRvReleased records the reward.
 */
#include "game/store/core/MirraLockableStateControl.h"

#include "analytics/MirraFlurry.h"
#include "game/core/GameGlobalData.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/store/ads/MirraAdsControl.h"
#include "game/core/IMirraLockStateModel.h"
#include "game/store/core/MiniStoreManager.h"
#include "game/store/core/MirraMainStorePopManager.h"
#include "game/store/core/MirraStoreControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

HF_REGISTER_COMPONENT(game::MirraLockableStateControl)

namespace game {

namespace {

struct LockableRvProbe {
    std::function<bool()> isRequesting;
};

// A probe that has been set replaces the ads control's answer entirely. Without a probe and
// without an ads control, nothing counts as busy.
bool RvBusy() {
    const auto& probe = studio::detail::World<LockableRvProbe>().isRequesting;
    if (probe) {
        return probe();
    }
    MirraAdsControl* ads = MirraAdsControl::Instance();
    return ads != nullptr && ads->IsRVRequesting();
}

} // namespace

// Passing an empty function removes the probe and brings back the ads control's own answer.
void MirraLockableStateControl::set_IsRVRequesting(std::function<bool()> probe) {
    studio::detail::World<LockableRvProbe>().isRequesting = std::move(probe);
}

const char* MirraLockableStateControl::LabelStateName(LabelState state) {
    switch (state) {
    case LabelState::None:
        return "None";
    case LabelState::GetFree:
        return "GetFree";
    case LabelState::Lock:
        return "Lock";
    case LabelState::Price:
        return "Price";
    case LabelState::Level:
        return "Level";
    }
    return "None";
}

void MirraLockableStateControl::AddListeners() {
    fw::GameView::AddListeners();
    if (!refreshRvSignal) {
        refreshRvSignal = studio::MirraRoot::TryGetInstance<UpdateRvStatusSignal>();
    }
    if (!updateStateSignal) {
        updateStateSignal = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>();
    }
    // Both signals share one handler. They may fire before InitState, which UpdateState covers by
    // returning early.
    if (refreshRvSignal) {
        refreshRvSignal->AddListener(this, &MirraLockableStateControl::UpdateState);
    }
    if (updateStateSignal) {
        updateStateSignal->AddListener(this, &MirraLockableStateControl::UpdateState);
    }
}

void MirraLockableStateControl::RemoveListeners() {
    if (refreshRvSignal) {
        refreshRvSignal->RemoveListener(this, &MirraLockableStateControl::UpdateState);
    }
    if (updateStateSignal) {
        updateStateSignal->RemoveListener(this, &MirraLockableStateControl::UpdateState);
    }
    // A video still running for this item must not answer a destroyed control.
    if (MirraAdsControl* ads = MirraAdsControl::Instance()) {
        ads->ForgetRequest(this);
    }
    fw::GameView::RemoveListeners();
}

// Data and model must be in place before the labels are filled, and m_IsInited must be set before
// UpdateState, which otherwise returns at once. The numbers are written here and not by
// UpdateState, so a changed price or level needs another InitState.
void MirraLockableStateControl::InitState(const MirraLockableItemData& data,
                                          std::shared_ptr<IMirraLockStateModel> model) {
    m_StateData = data;
    m_StateModel = std::move(model);
    m_IsInited = true;
    InitPriceLabel();
    InitLevelLabel();
    UpdateState();
}

void MirraLockableStateControl::SetFirstText(engine::GameObject* label, int value) {
    if (label == nullptr) {
        return;
    }
    if (auto* text = label->GetComponentInChildren<engine::Text>(true)) {
        text->set_text(std::to_string(value));
    }
}

void MirraLockableStateControl::InitPriceLabel() {
    // A price below 1 means the item is not for sale in-game, so the template's text is left
    // alone.
    if (m_StateData.price >= 1) {
        SetFirstText(PriceLabel(), m_StateData.price);
    }
}

void MirraLockableStateControl::InitLevelLabel() {
    if (m_StateData.lockType == MirraLockType::Level && m_StateData.level >= 1) {
        SetFirstText(LevelLabel(), m_StateData.level);
    }
}

// The order of the checks decides: owned in the model, then no lock or store pack bought, then
// video unlock, then the lock type. Later checks count only when the earlier ones did not settle
// the state.
MirraLockableStateControl::LabelState MirraLockableStateControl::GetLabelState() {
    const MirraLockableItemData& d = m_StateData;
    if (m_StateModel && m_StateModel->IsItemPurchased(d.itemId)) {
        return LabelState::None;
    }
    MirraStoreControl* store = MirraStoreControl::Instance();
    if (d.lockType == MirraLockType::Non || (store != nullptr && store->IsPurchased(d.storeProductId))) {
        // Buying the pack lifts the lock but not the in-game price: with price 0 the item is free
        // to use (None), with price 200 it shows Price.
        return d.price < 1 ? LabelState::None : LabelState::Price;
    }
    if (m_StateModel && m_StateModel->IsTempUnlocked(d.itemId)) {
        // With price 200, a video unlock gives None when tempUnlockAsPurchased is true and Price
        // when it is false. With price 0 it gives None either way.
        return d.price < 1 || d.tempUnlockAsPurchased ? LabelState::None : LabelState::Price;
    }
    switch (d.lockType) {
    case MirraLockType::RV:
        // Owners of NoAds are not offered a video; the item shows Lock, so a tap leads to a store.
        // No impression event is sent in this case.
        if (store != nullptr && store->IsPurchased(studio::MirraStoreID::NoAds)) {
            return LabelState::Lock;
        }
        if (MirraAdsControl::RVReady()) {
            analytics::MirraFlurry::LogEvent("Video_Available_Impression", "Impression", FlurryKey());
            return LabelState::GetFree;
        }
        analytics::MirraFlurry::LogEvent("Video_NOT_Available_Impression", "Impression", FlurryKey());
        return LabelState::Lock;
    case MirraLockType::Level:
        // The needed level itself is enough: for level 5, a player at 4 gets Level and a player at
        // 5 gets None. The price is not looked at here, so a priced item also ends at None.
        return GetGameLevel() < d.level ? LabelState::Level : LabelState::None;
    // Non has already returned above, so this covers the lock types other than RV and Level.
    default:
        return LabelState::Lock;
    }
}

void MirraLockableStateControl::ShowLabel(engine::GameObject* label, bool show) {
    if (label != nullptr) {
        label->SetActive(show);
    }
}

void MirraLockableStateControl::SetLevelState(bool show) {
    ShowLabel(LevelLabel(), show);
}

void MirraLockableStateControl::UpdateState() {
    if (!m_IsInited) {
        return;
    }
    // Stored before the labels change, so SetLevelState and SetState overrides already see the new
    // state. The state has a single value, so at most one label is switched on.
    m_LabelState = GetLabelState();
    ShowLabel(GetFreeLabel(), m_LabelState == LabelState::GetFree);
    ShowLabel(LockLabel(), m_LabelState == LabelState::Lock);
    ShowLabel(PriceLabel(), m_LabelState == LabelState::Price);
    SetLevelState(m_LabelState == LabelState::Level);
    SetState(m_LabelState);
}

void MirraLockableStateControl::TryUnlock() {
    // Blocks the tap for every item while a video is being requested, including taps that would
    // only open a store.
    if (RvBusy()) {
        return;
    }
    engine::Debug::LogError(std::string("TryUnlock m_LabelState is : ") + LabelStateName(m_LabelState));
    switch (m_LabelState) {
    case LabelState::GetFree:
        analytics::MirraFlurry::LogEvent("Video_Available_Clicked", "Clicks", FlurryKey());
        // The ads control gets this object itself, which is why RemoveListeners has to withdraw
        // the request.
        if (MirraAdsControl* ads = MirraAdsControl::Instance()) {
            ads->RequesetRV(this);
        }
        break;
    case LabelState::Lock:
    case LabelState::Level: {
        auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
        // The main store opens at the item's position without a chosen product. The mini store is
        // the fallback, also when GameGlobalData is not found, and it receives the product that
        // unlocks this item.
        if (global && global->IAPButtonShowMainStore(static_cast<int>(m_StateData.storeProductId))) {
            MirraMainStorePopManager::ShowMainStorePopup(transform()->position(), studio::MirraStoreID::None);
        } else {
            MiniStoreManager::ShowMiniStorePopup(m_StateData.storeProductId,
                                                 MirraMiniStoreOpenType::ItemClickMiniStore);
        }
        break;
    }
    case LabelState::Price:
    case LabelState::None:
        break;
    }
}

// The unlock is recorded before UpdateState so that the new state reflects it, and the callback
// comes last so that it sees the refreshed labels. Without a model nothing is recorded and the
// callback does not run.
void MirraLockableStateControl::OnRvReleased() {
    if (!m_StateModel) {
        return;
    }
    m_StateModel->TempUnlockItem(m_StateData.itemId);
    UpdateState();
    if (onTempUnlocked) {
        onTempUnlocked();
    }
}

// Returns false and changes nothing unless the item currently shows its price, so a repeated call
// after a recorded purchase does not buy again. No currency is taken here.
bool MirraLockableStateControl::Purchase() {
    if (!m_StateModel || m_LabelState != LabelState::Price) {
        return false;
    }
    m_StateModel->PurchaseItem(m_StateData.itemId);
    UpdateState();
    return true;
}

// Price is neither locked nor purchased: the lock is gone but the item still has to be bought.
// Before InitState the state is None, so this answers false.
bool MirraLockableStateControl::IsLocked() const {
    return m_LabelState == LabelState::GetFree || m_LabelState == LabelState::Lock ||
           m_LabelState == LabelState::Level;
}

engine::GameObject* MirraLockableStateControl::GetFreeLabel() const {
    return m_GetFreeLabel.get();
}
engine::GameObject* MirraLockableStateControl::LockLabel() const {
    return m_LockLabel.get();
}
engine::GameObject* MirraLockableStateControl::PriceLabel() const {
    return m_PriceLabel.get();
}
engine::GameObject* MirraLockableStateControl::LevelLabel() const {
    return m_LevelLabel.get();
}

std::string MirraLockableStateControl::FlurryKey() const {
    return m_StateData.flurryKey.empty() ? m_StateData.itemId : m_StateData.flurryKey;
}

} // namespace game
