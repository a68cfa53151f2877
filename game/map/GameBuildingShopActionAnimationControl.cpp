/*
 * Decides whether the store tip is visible and keeps it pulsing while it is. UpdateStoreTipUis
 * works the answer out afresh from the player's record on each call, and pulsing_ holds the last
 * applied answer so that the tween starts and stops only on a change. Start makes the first call;
 * later changes show only when the method is called again.
 */
#include "game/map/GameBuildingShopActionAnimationControl.h"

#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::GameBuildingShopActionAnimationControl)

namespace game {

void GameBuildingShopActionAnimationControl::Start() {
    UpdateStoreTipUis();
}

void GameBuildingShopActionAnimationControl::OnDestroy() {
    tween::Tween::Kill(this);
}

void GameBuildingShopActionAnimationControl::UpdateStoreTipUis() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return;
    }
    ComPopupManager* popups = ComPopupManager::Instance();
    const bool storeOpen = popups != nullptr && popups->GetExistPopBase(kStorePopup) != nullptr;
    // Once the key is 1 the offers are not looked at again, and nothing in this class sets it back
    // to 0.
    if (record->GetInt(kDailyDealTipKey) == 0 && engine::PlayerPrefs::GetInt("TimesLaunched", 0) >= 2 &&
        !storeOpen) {
        const base::DateTime now = record->nowTime();
        for (const auto& [name, time] : record->rvOfferTime()) {
            // One offer whose time has passed is enough, so the search ends at the first.
            if (time < now) {
                record->SetData(kDailyDealTipKey, 1);
                break;
            }
        }
    }
    // A missing key means no sale is waiting; only a key that is present and false counts as
    // pending.
    const bool christmasPending = record->HasKey(kChristmasSaleKey) && !record->GetBool(kChristmasSaleKey);
    const bool show = record->GetInt(kDailyDealTipKey) == 1 || christmasPending;
    engine::GameObject* tip = storeTipUi.get();
    if (tip == nullptr) {
        return;
    }
    if (tip->activeSelf() != show) {
        tip->SetActive(show);
    }
    // Without this check every call would restart the pulse from its normal size.
    if (show == pulsing_) {
        return;
    }
    pulsing_ = show;
    // The old tween must go before the scale is reset, or it would write its own value over it. A
    // hidden tip is thus left at normal size.
    tween::Tween::Kill(this);
    tip->transform()->set_localScale(engine::Vector3::one());
    if (!show) {
        return;
    }
    engine::Ref<engine::Transform> t(tip->transform());
    // The scale swings from 1.0 to 1.3 in 0.75 seconds and back in the same time, 1.5 seconds a
    // round, without end. The functions hold a ref and test it because the tip can be destroyed
    // while the tween runs; having this component as target lets Kill(this) stop it.
    tween::Tween::To([t] { return t ? t->localScale().x : 1.0f; },
                     [t](float s) {
                         if (t) {
                             t->set_localScale(engine::Vector3::one() * s);
                         }
                     },
                     kPulseScale, kPulseTime)
        .SetLoops(-1, tween::LoopType::Yoyo)
        .SetTarget(this)
        .SetLink([t] { return t.IsAlive(); });
}

} // namespace game
