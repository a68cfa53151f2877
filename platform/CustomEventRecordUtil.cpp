#include "platform/CustomEventRecordUtil.h"

#include "game/competition/DressageCompetitionDataManager.h"
#include "game/core/GameRecordStateModel.h"
#include "online/client/BaaSManager.h"
#include "online/client/IServerAuthInfo.h"
#include "platform/EventMigrationUtil.h"
#include "studio/core/modules/MirraRoot.h"

#include <any>
#include <map>
#include <string>

namespace platform {

void CustomEventRecordUtil::RecordMainSceneStartedEvent() {
    std::map<std::string, std::any> parameters;
    int level = 0;
    int coins = 0;
    int gems = 0;
    if (auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>()) {
        level = record->level();
        coins = record->coinNum();
        gems = record->diamond();
    }
    const auto dressage = game::DressageCompetitionDataManager::CurSaveData();
    parameters["user_level"] = level;
    parameters["sc_balance"] = coins;
    parameters["hc_balance"] = gems;
    parameters["medals_balance"] = dressage ? dressage->curMedalCount() : 0;
    if (online::BaaSManager* baas = online::BaaSManager::Instance()) {
        if (auto auth = baas->PreferredAuthInfo(); auth && !auth->UserId().empty()) {
            parameters["nakama_user_id"] = auth->UserId();
            parameters["cloud_user_id"] = auth->UserId();
        }
    }
    EventMigrationUtil::RecordEvent("main_scene_started", &parameters);
}

} // namespace platform
