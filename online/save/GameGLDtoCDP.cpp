#include "online/save/GameGLDtoCDP.h"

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

} // namespace online
