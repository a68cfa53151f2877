#include "game/dress/MapFashionContestControl.h"

#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/FashionContestModule.h"
#include "game/dress/FashionContestSaveData.h"
#include "game/dress/MapFashionContestButton.h"
#include "game/dress/MapFashionContestPopup.h"
#include "game/ui/ComPopupData.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/BaaSMPBridge.h"
#include "online/contest/MPContestNotificationData.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(game::MapFashionContestControl)

namespace game {

bool MapFashionContestControl::IsIntroDue(int level, const FashionContestSaveData& save) {
    return (!save.hasRecommend && level > 2) || (!save.hasRecommendActive && level >= 6);
}

MapFashionContestPopup* MapFashionContestControl::ShowFashionContestPopup(bool autoOpen) {
    engine::Debug::Log(std::string("MapFashionContestControl: the contest list opens (") +
                       (autoOpen ? "auto" : "requiredClick") + ")");
    return MapFashionContestPopup::Create();
}

void MapFashionContestControl::OnDestroy() {
    FashionContestModule* module = FashionContestModule::Instance();
    if (module != nullptr && module->PositionList == &m_PositionList) {
        module->PositionList = nullptr;
    }
}

void MapFashionContestControl::Start() {
    // The outfit preview slides the map's panels away while it is open.
    if (FashionContestModule* module = FashionContestModule::Instance()) {
        module->PositionList = &m_PositionList;
    }
    ShowContestButton(false);
    if (!FashionContestModule::ABTestEnable()) {
        engine::Debug::Log("MapFashionContestControl: the contest is off for this player; no contest button");
        return;
    }
    AddRecommendPopup();
    StartCoroutine(RequestNotificationData(), "MapFashionContestControl.RequestData");
    if (MapFashionContestButton* button = m_ButtonFashionContest.get()) {
        button->OnClickAction = [] {
            online::BaaSSaveBridge::CheckBaaSServiceThenRun([] { ShowFashionContestPopup(false); });
        };
        engine::Debug::Log(std::string("MapFashionContestControl: contest button ") +
                           (ButtonShown() ? "shown" : "hidden until the intro closes") + ", " +
                           (button->LockShown() ? "locked below level 6" : "unlocked"));
    }
}

void MapFashionContestControl::AddRecommendPopup() {
    if (m_HasAddedRecommendPopup) {
        return;
    }
    FashionContestModule* module = FashionContestModule::Instance();
    auto global = module ? module->GlobalData() : nullptr;
    if (!FashionContestModule::ABTestEnable()) {
        if (global) {
            global->RemovePopupFromDic(kRecommendPopupId);
        }
        return;
    }
    FashionContestSaveData* save = module ? module->saveData() : nullptr;
    auto record = module ? module->recordStateModel() : nullptr;
    const int level = record ? record->level() : 1;
    if (save == nullptr || !IsIntroDue(level, *save)) {
        ShowContestButton(true);
        return;
    }
    m_HasAddedRecommendPopup = true;
    ShowContestButton(false);
    if (global) {
        ComPopupData entry(kRecommendPopupId, kRecommendPopupId, "", 1);
        global->AddPopupToDic(&entry, true);
    }
}

void MapFashionContestControl::ShowContestButton(bool show) {
    if (MapFashionContestButton* button = m_ButtonFashionContest.get()) {
        button->gameObject()->SetActive(show);
    }
}

bool MapFashionContestControl::ButtonShown() const {
    const MapFashionContestButton* button = m_ButtonFashionContest.get();
    return button != nullptr && button->gameObject()->activeSelf();
}

void MapFashionContestControl::OnLevelUp(int) { AddRecommendPopup(); }

engine::Routine MapFashionContestControl::RequestNotificationData() {
    if (!online::MPContestNotificationData::GetNeedUpdate()) {
        co_return;
    }
    engine::WaitUntil started{[] { return MapFashionContestPopup::IsStartUpCompleted(); }};
    co_yield std::move(started);
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        co_return;
    }
    async::Task<std::shared_ptr<online::ContestMenuData>> task = bridge->ContestBridge().RequestOpenContestDataAsync();
    auto menu = std::make_shared<std::shared_ptr<online::ContestMenuData>>();
    std::function<void(std::shared_ptr<online::ContestMenuData>)> end = [menu](auto answer) { *menu = answer; };
    engine::Routine wait = online::BaaSWaiter::WaitForTask<std::shared_ptr<online::ContestMenuData>>(task, end);
    co_yield std::move(wait);
    online::MPContestNotificationData::SaveContestList(menu->get());
}

} // namespace game
