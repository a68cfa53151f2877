/*
 * Offers to end another building's running work for gems and tells the opener how it went. Create
 * fills the popup and subscribes the caller's action; SpeedUp reads the building again from the
 * manager, prices the time left, then pays and completes the work in one commit. Its two success
 * paths, ClosePopup and OnDestroy go through Report, whose flag lets only the first result out, so
 * closing after a successful speed-up adds no false.
 */
#include "game/map/ComBuildingBusyPopup.h"

#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

namespace game {

ComBuildingBusyPopup* ComBuildingBusyPopup::Create(std::optional<BuildingStateStruct> self,
                                                   const BuildingStateStruct& busy,
                                                   std::function<void(bool)> action) {
    auto* popup = ComPopupManager::ShowPopupOf<ComBuildingBusyPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                                     "ComBuildingBusyPopup->Create");
    if (popup == nullptr) {
        return nullptr;
    }
    // Filled only after ShowPopupOf returns, so whatever the popup runs while it is being opened
    // still sees default values.
    popup->selfState = std::move(self);
    popup->buildingState = busy;
    // An empty function is not subscribed, because calling one throws when the event is raised.
    if (action) {
        popup->speedUpEvent.Subscribe(std::move(action));
    }
    return popup;
}

int ComBuildingBusyPopup::SpeedUpPrice() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return 0;
    }
    // The time left is never below zero and is rounded up to whole seconds: 90.2 s is priced as
    // 91, an end time 5 s in the past as 0.
    const double left = (buildingState.NormalState.CountDownEndTime - record->nowTime()).TotalSeconds();
    return record->GetDiamonByTime(std::ceil(std::max(left, 0.0)));
}

bool ComBuildingBusyPopup::SpeedUp() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (_reported || !record) {
        return false;
    }
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    BuildingStateStruct* busy = manager ? manager->GetBuildingStateStruct(buildingState.Type_) : nullptr;
    if (busy == nullptr) {
        engine::Debug::LogError("ComBuildingBusyPopup->SpeedUp: no state of the busy building; nothing is paid");
        return false;
    }
    // The copy is brought up to date first, because SpeedUpPrice reads the end time from it.
    buildingState = *busy;
    if (!busy->IsInWorking()) {
        // The work ended meanwhile: nothing is left to pay for, and the way is free.
        Report(true);
        Close();
        return true;
    }
    const int price = SpeedUpPrice();
    if (record->diamond() < price) {
        return false;
    }
    // The gems and the finished work of the busy building reach the file in one commit.
    const BuildingType type = buildingState.Type_;
    PlayerAction action("speed up the busy building", record);
    // The manager joins before Commit, so that its building change belongs to the same commit as
    // the gems.
    manager->TakePartIn(action);
    if (!action.Commit([&] {
            if (!action.Pay({PayCurrency::Diamond, price})) {
                return false;
            }
            manager->DoMiniGameComplete(type);
            return true;
        })) {
        // Nothing was reported yet, so the popup stays usable and the button can be pressed again.
        return false;
    }
    // True has to be reported before closing, because ClosePopup and OnDestroy report false when
    // nothing was reported earlier.
    Report(true);
    Close();
    return true;
}

void ComBuildingBusyPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kSpeedUpButton) {
        SpeedUp();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

void ComBuildingBusyPopup::ClosePopup() {
    Report(false);
    ComPopupBase::ClosePopup();
}

void ComBuildingBusyPopup::OnDestroy() {
    Report(false);
    ComPopupBase::OnDestroy();
}

void ComBuildingBusyPopup::Report(bool success) {
    if (_reported) {
        return;
    }
    // Set before Invoke, so a listener that closes the popup or presses the button again cannot
    // raise the event a second time.
    _reported = true;
    speedUpEvent.Invoke(success);
    speedUpEvent.Clear();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComBuildingBusyPopup)

HF_TEMPLATE("ComBuildingBusyPopup", [] {
    auto* root = engine::GameObject::Create("ComBuildingBusyPopup");
    auto* popup = root->AddComponent<game::ComBuildingBusyPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_building_busy_title", "txt_building_busy_content");
    game::PopupTemplates::AddButton(*popup, game::ComBuildingBusyPopup::kSpeedUpButton, "txt_com_speed_up");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
