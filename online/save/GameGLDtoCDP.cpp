#include "online/save/GameGLDtoCDP.h"

#include "online/save/GamePopupUtil.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/PopupShowOptions.h"

#include "analytics/CampaignManager.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/map/BuildingStateManager.h"
#include "online/liveops/BESaveData.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

GameGLDtoCDP* GameGLDtoCDP::Instance() {
    return &studio::detail::World<GameGLDtoCDP>();
}

GLDtoCDPData GameGLDtoCDP::GetCurData() {
    std::string buildingJson;
    if (auto buildings = studio::MirraRoot::TryGetInstance<game::BuildingStateManager>()) {
        buildingJson = buildings->DataJson();
    }
    GLDtoCDPData data;
    if (auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>()) {
        data.curDataJson = record->cdpJson();
    }
    if (auto save = studio::MirraRoot::TryGetInstance<game::GameSaveModule>()) {
        data.plantJson = save->cdpJson();
    }
    data.buildingJson = buildingJson;
    data.backendJson = BESaveData::Instance().Json();
    data.saveTime = base::DateTime::Now().ToString();
    data.ddnaUserId = analytics::CampaignManager::Instance()->CurrUserId();
    return data;
}

void GameGLDtoCDP::SaveData() {
    SyncDataToBaaS(json::ToJson(GetCurData()));
}

void GameGLDtoCDP::SyncDataToBaaS(const std::string& dataJson) {
    BaaSSaveBridge::WriteMainData(dataJson);
}

bool GameGLDtoCDP::IsBaaSSyncEnabled() {
    return BaaSSaveBridge::IsCloudSyncEnabled();
}

bool GameGLDtoCDP::IsBaaSDataPending() {
    return BaaSSaveBridge::IsCloudDataPending();
}

void GameGLDtoCDP::ReceiveData(std::function<void(bool)> pOnEnterInterent) {
    BaaSSaveManager* manager = BaaSSaveManager::Instance();
    const std::string pending = manager ? manager->PendingCloudDataJson().value_or("") : std::string();
    auto extra = std::make_shared<PopupExtraInfo>(SignMode::None, pending);
    GamePopupUtil::ShowSelectionPopup(PopupType::SyncSelect, nullptr, extra, [pOnEnterInterent](int index) {
        if (index != 0 && index != 1) {
            // Nothing was chosen: the cloud save stays pending, and whoever waits goes on.
            if (pOnEnterInterent) {
                pOnEnterInterent(false);
            }
            return;
        }
        if (BaaSSaveManager* m = BaaSSaveManager::Instance()) {
            m->ApplySyncSelection(index == 0, false);
        }
        if (pOnEnterInterent) {
            pOnEnterInterent(index == 0);
        }
    });
}

} // namespace online
