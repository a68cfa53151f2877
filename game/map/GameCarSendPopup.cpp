/*
 * Carries the player's choice from the Send button to the truck's panel. ShowPopup works out the
 * delivery time before the popup appears; Send sets canSend, reports the mission and closes;
 * ClosePopup stores the time if the truck was sent and raises OnSendColose. Closing without Send
 * raises it with false and leaves the record's time alone.
 */
#include "game/map/GameCarSendPopup.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MissionData.h"
#include "game/core/PlayerAction.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingShopItemTools.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraSprite.h"

HF_REGISTER_COMPONENT(game::GameCarSendPopup)

namespace game {

// Negative input counts as 0 and hours don't wrap at 24: 3725 gives "1:02:05" and 90000 gives
// "25:00:00".
std::string GameCarSendPopup::DeliveryTimeText(int seconds) {
    seconds = std::max(seconds, 0);
    return base::Format("{0:D1}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void GameCarSendPopup::Start() {
    if (engine::Image* icon = iconImage.get()) {
        studio::MirraSprite::SetSprite(icon, GameBuildingShopItemTools::GetItemIcon(BuildingType::Truck),
                                       true);
    }
    ComPopupBase::Start();
}

void GameCarSendPopup::ShowPopup() {
    InitCarUI();
    ComPopupBase::ShowPopup();
}

void GameCarSendPopup::InitCarUI() {
    GameActivitiesGLD* table = GameAssetsControl::gameActicitiesGLD();
    // Turns the table's value into seconds by the factor 60: 3 becomes 180 and is shown as
    // "0:03:00". Without a loaded table the time is 0.
    tGLDTime = table != nullptr && table->isLoaded() ? table->GetTruckDeliveryTime() * 60 : 0;
    if (engine::Text* text = m_DeliveryTime.get()) {
        text->set_text(DeliveryTimeText(tGLDTime));
    }
}

void GameCarSendPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == "Send") {
        OnSendButtonClick();
    }
}

void GameCarSendPopup::OnSendButtonClick() {
    // canSend doubles as the guard against a second press, which would report the mission twice.
    if (isClosed() || canSend) {
        return;
    }
    canSend = true;
    m_DDNAPopupResult = analytics::DDNAPopupResult::Send;
    MissionData mission;
    mission.id = "T1";
    mission.ddnaName = "Truck";
    TaskData task;
    task.missionType = MissionType::SendCar;
    task.ddnaActionType = "Truck";
    // The list takes a copy, so the task must be filled in before this; the report below reads the
    // list's entry.
    mission.taskList.push_back(task);
    const game::GameDDNAManager::Parameters spend = {{"timer", tGLDTime}};
    game::GameDDNAManager::Instance()->SendMissionStartedDDNA(mission, mission.taskList.front(), false,
                                                                   &spend, true);
    CloseBtnClick();
}

void GameCarSendPopup::ClosePopup() {
    if (isClosed()) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // The commit is used only for a sent truck whose record has a database; the other cases take
    // the plain path below.
    if (canSend && record && record->_gameDB) {
        // The delivery time, the truck's started timer and the send mission reach the file in one
        // commit: the listeners' saves join it.
        PlayerAction send("send truck", record);
        if (auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
            // Joined before the commit starts, because the event's listeners run inside it.
            buildings->TakePartIn(send);
        }
        send.Commit([&] {
            // Stored before the event is raised, so a listener that reads the record finds the new
            // time.
            record->set_truckCostTimes(tGLDTime);
            OnSendColose.Invoke(true);
            return true;
        });
    } else {
        // Without a database the time is still set in the record; without a record only the event
        // is raised. The panel gets its answer either way.
        if (canSend && record) {
            record->set_truckCostTimes(tGLDTime);
        }
        OnSendColose.Invoke(canSend);
    }
    // Comes last, since the event is a field of this popup and has to be raised while the popup is
    // still there.
    ComPopupBase::ClosePopup();
}

} // namespace game

HF_TEMPLATE(game::GameCarSendPopup::kPath, [] {
    auto* root = engine::GameObject::Create("GameCarSendPopup");
    auto* popup = root->AddComponent<game::GameCarSendPopup>();
    game::PopupTemplates::AddFrame(*popup, "");
    // ClickChildBtn compares the button's name with "Send", so the two strings must change
    // together.
    game::PopupTemplates::AddButton(*popup, "Send", "txt_com_btn_go");
    game::PopupTemplates::AddCloseButton(*popup);
    popup->m_DeliveryTime = engine::Ref<engine::Text>(
        engine::GameObject::Create("DeliveryTime", root->transform())->AddComponent<engine::Text>());
    popup->iconImage = engine::Ref<engine::Image>(
        engine::GameObject::Create("Icon", root->transform())->AddComponent<engine::Image>());
    return root;
})
