// The truck's panel: its send popup, its stop sign and its panel hidden while it drives.

#include "game/map/MainSceneBuildingUiInfo.h"

#include "game/core/analytics/GameDDNAMissionTools.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/GameCarSendPopup.h"
#include "game/map/MainSceneBuildingUiInfoShared.h"
#include "game/core/MissionData.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/ElapsedTime.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

namespace game {

namespace {

using Status = BuildingState::Status;

} // namespace

// Opens the send popup and runs pAction only if the popup closes with the truck sent. Closing it
// unsent, or failing to open it, drops the action without a call. The analytics task is set before
// the popup opens, even if that then fails.
void MainSceneBuildingUiInfo::ShowCarSendPopup(std::function<void()> pAction) {
    SetAnalyticsTask(static_cast<int>(MissionType::SendCar),
                     game::GameDDNAMissionTools::GetBuildDDNAKey(BuildingType::Truck),
                     BuildingTypeName(static_cast<int>(BuildingType::Truck)));
    auto* popup = ComPopupManager::ShowPopupOf<GameCarSendPopup>(
        GameCarSendPopup::kPath, PrePopHideType::HideAll, "MainSceneBuildingUiInfo");
    if (popup == nullptr) {
        return;
    }
    // The action is moved into the subscription because the popup answers after this method has
    // returned. The caller may pass an empty function, hence the second test.
    popup->OnSendColose.Subscribe([action = std::move(pAction)](bool sent) {
        if (sent && action) {
            action();
        }
    });
}

// For the truck each click flips the stop sign's flag and CheckProgressBar then applies it. For
// other buildings the click only closes an open panel.
void MainSceneBuildingUiInfo::OnCarStopSignClick() {
    if (buildingType() != BuildingType::Truck) {
        if (uiShowed) {
            HideUiInfo();
        }
        return;
    }
    _CarStopSignClick = !_CarStopSignClick;
    CheckProgressBar();
}

// pState is true when the truck starts its run and false when it is back. Either way the stop
// sign's flag is reset, so a click made before the change does not carry over.
void MainSceneBuildingUiInfo::OnCarAnimStateChange(bool pState) {
    _CarStopSignClick = false;
    if (!pState) {
        // Back: the parts the run hid show again (those hidden before it, such as the finished
        // upgrade's button, stay hidden), then the panel follows the truck's state.
        _CarIsRun = false;
        for (const auto& part : _hiddenByRun) {
            // A recorded part may be gone by now, such as the pointing hand that OnShowTipEvent
            // hangs on this panel.
            if (part) {
                part->SetActive(true);
            }
        }
        _hiddenByRun.clear();
        // Comes after the parts are shown again, so that the truck's state has the last word on
        // what is visible.
        InitUis(true, true);
        return;
    }
    // Only the first start of a run records the visible parts. A repeated start would find them
    // all hidden and replace the list with an empty one, and nothing would be shown on return.
    if (!_CarIsRun) {
        _hiddenByRun.clear();
        for (int i = 0; i < transform()->childCount(); ++i) {
            engine::GameObject* part = transform()->GetChild(i)->gameObject();
            // Tests the part's own flag, so the list comes out right even if the panel itself is
            // inactive.
            if (part->activeSelf()) {
                _hiddenByRun.emplace_back(part);
            }
        }
    }
    _CarIsRun = true;
    // The search runs once and includes animators on inactive objects; those added to the panel
    // later are not in the list.
    if (!animatorsFound_) {
        animatorsFound_ = true;
        for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true)) {
            _UIAnimators.emplace_back(animator);
        }
    }
    // Runs on repeated starts as well, so parts switched on during the run are hidden again.
    for (int i = 0; i < transform()->childCount(); ++i) {
        transform()->GetChild(i)->gameObject()->SetActive(false);
    }
    for (const auto& animator : _UIAnimators) {
        if (animator) {
            animator->transform()->set_localScale(engine::Vector3::zero());
        }
    }
}

} // namespace game
