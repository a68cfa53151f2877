/*
 * Offers to end a running building upgrade for gems. SpeedUp takes the manager's current record,
 * prices the time left, then pays and raises speedUpEvent inside one commit; the popup does not
 * complete the upgrade itself but leaves that to the action given to Create. Closing without a
 * speed-up raises no event. The two tip templates at the end are plain base popups with a frame
 * and a close button.
 */
#include "game/map/ComSiloUpdatePopup.h"

#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

namespace game {

ComSiloUpdatePopup* ComSiloUpdatePopup::Create(const BuildingStateStruct& state,
                                               std::function<void(bool)> action) {
    auto* popup = ComPopupManager::ShowPopupOf<ComSiloUpdatePopup>("ComSiloUpdatePopup", PrePopHideType::HideAll,
                                                                   "ComSiloUpdatePopup->Create");
    if (popup == nullptr) {
        return nullptr;
    }
    popup->buildingState = state;
    if (action) {
        popup->speedUpEvent.Subscribe(std::move(action));
    }
    return popup;
}

int ComSiloUpdatePopup::SpeedUpPrice() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return 0;
    }
    // Works on the popup's own copy of the state, so SpeedUp refreshes that copy before asking.
    // With 30.5 s left the price is that of 31 s; a past end time counts as 0 s.
    const double left = (buildingState.UpgradeState.CountDownEndTime - record->nowTime()).TotalSeconds();
    return record->GetDiamonByTime(std::ceil(std::max(left, 0.0)));
}

bool ComSiloUpdatePopup::SpeedUp() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (_used || !record) {
        return false;
    }
    // The upgrade as it stands now: one that ended meanwhile costs nothing to finish.
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    // Without a manager, or a record for this building, the state from the popup's opening is used
    // and the speed-up still goes on.
    if (BuildingStateStruct* live = manager ? manager->GetBuildingStateStruct(buildingState.Type_) : nullptr) {
        buildingState = *live;
    }
    const bool running = buildingState.UpgradeState.State == BuildingState::Status::Progress;
    // An upgrade that is no longer running is priced 0 but still takes the way through Pay and the
    // event, so the listener can be called for an upgrade that has already ended.
    const int price = running ? SpeedUpPrice() : 0;
    // Refused before _used is set, so the player can get more gems and press again in the same
    // popup.
    if (record->diamond() < price) {
        return false;
    }
    // Set before the commit because the listener runs inside it: a SpeedUp called from there
    // returns false at the top instead of paying twice.
    _used = true;
    // The gems and the finished upgrade (the listener's part) reach the file in one commit.
    PlayerAction action("finish the silo upgrade", record);
    if (manager) {
        manager->TakePartIn(action);
    }
    if (!action.Commit([&] {
            // Payment comes before the event, so a refused payment ends the commit body without
            // the listener having run.
            if (!action.Pay({PayCurrency::Diamond, price})) {
                return false;
            }
            speedUpEvent.Invoke(true);
            return true;
        })) {
        // Opens the popup for another try; the listeners are still subscribed, as they are cleared
        // only after a successful commit.
        _used = false;
        return false;
    }
    speedUpEvent.Clear();
    Close();
    return true;
}

void ComSiloUpdatePopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kSpeedUpButton) {
        SpeedUp();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComSiloUpdatePopup)

HF_TEMPLATE("ComSiloUpdatePopup", [] {
    auto* root = engine::GameObject::Create("ComSiloUpdatePopup");
    auto* popup = root->AddComponent<game::ComSiloUpdatePopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_silo_update_title", "txt_silo_update_content");
    // The button must carry kSpeedUpButton, the name ClickChildBtn compares; any other name goes
    // to the base class.
    game::PopupTemplates::AddButton(*popup, game::ComSiloUpdatePopup::kSpeedUpButton, "txt_com_speed_up");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})

// The silo's room tips: full at its top level, or full and to be upgraded; each read and closed.
HF_TEMPLATE("SiloFullTipPopup", [] {
    auto* root = engine::GameObject::Create("SiloFullTipPopup");
    auto* popup = root->AddComponent<game::ComPopupBase>();
    // The tips use ComPopupBase directly, so each template sets its own popup name here.
    popup->m_DDNAPopupName = "SiloFullTipPopup";
    game::PopupTemplates::AddFrame(*popup, "txt_silo_full_title", "txt_silo_full_content");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})

HF_TEMPLATE("SiloTipUpdatePopup", [] {
    auto* root = engine::GameObject::Create("SiloTipUpdatePopup");
    auto* popup = root->AddComponent<game::ComPopupBase>();
    popup->m_DDNAPopupName = "SiloTipUpdatePopup";
    game::PopupTemplates::AddFrame(*popup, "txt_silo_tip_update_title", "txt_silo_tip_update_content");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
