/*
 * Swaps the store for the premium wheel when the store's gold-wheel button is pressed.
 * ClickBtnEvent first finds the wheel's template, going from its name to a bundle name, a level
 * and the loaded bundle, and touches the open popups only once it has it. Then it closes the
 * store, sets the wheel's static flag and shows the wheel.
 */
#include "game/store/wheels/ComBtnEventReceiver.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"

namespace game {

void ComBtnEventReceiver::ClickBtnEvent(const std::string& name) {
    if (name != kStoreGoldSpinZGroup) {
        return;
    }
    ComPopupManager* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        return;
    }
    const std::string wheelName = GameWheelDataControl::WheelPopupPath();
    GameAssetsControl* assets = GameAssetsControl::Instance();
    // A missing asset control, a missing bundle and a missing asset all end as a null template, so
    // the single check below covers every way the lookup can fail.
    engine::AssetBundle* pack =
        assets != nullptr
            ? assets->GetAssetBundleByLv(assets->GetLvByAssetName(GameGLDDefine::GetOdrModelBundleName(wheelName)))
            : nullptr;
    engine::GameObject* templ = pack != nullptr ? pack->LoadAsset<engine::GameObject>(wheelName) : nullptr;
    if (templ == nullptr) {
        // The store stays open: leaving it for a wheel that cannot show would leave the player nowhere.
        engine::Debug::LogWarning("ComBtnEventReceiver->ClickBtnEvent: the premium wheel [" + wheelName +
                                  "] is not loaded");
        return;
    }
    for (ComPopupBase* popup : manager->OpenPopups()) {
        if (popup->popupName() == kStorePopupName) {
            popup->Close();
        }
    }
    // Set before ShowPopup, so the flag is already in place when the wheel comes up.
    GamePremiumWheelPopup::set_isZGroupOpen(true);
    manager->ShowPopup(templ, PrePopHideType::HideAll, nullptr);
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComBtnEventReceiver)
