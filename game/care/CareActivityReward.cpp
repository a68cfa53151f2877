#include "game/care/CareActivityReward.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRewardData.h"
#include "game/ui/ComFlyEffectTool.h"
#include "runtime/engine/core/Debug.h"

namespace game {

void CareActivityReward::SendRewardTransaction(const std::string& buttonId, const analytics::Products& received) {
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    const std::string previous = button;
    button = buttonId;
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        manager->FindRelatedMissionByTask([&received](const MissionData* related, const TaskData* task) {
            game::GameDDNATransactionData::LunchDDNA(&received, nullptr, false, related, task);
        });
    } else {
        game::GameDDNATransactionData::LunchDDNA(&received, nullptr, false);
    }
    game::GameDDNATransactionData::shopButtonID() = previous;
}

// Grants a reward through the fly tool when its bar shows, else straight into the record; either
// way the value is saved before anything is shown.
void CareActivityReward::FlyReward(const std::string& key, engine::Vector3 from, int value, float delay) {
    if (value <= 0) {
        return;
    }
    if (ComFlyEffectTool::GetFlyToUiBar(key) != nullptr) {
        ComFlyEffectTool::AddEffect(key, from, value, delay, false, true);
        return;
    }
    if (GameGoodsControl* goods = GameGoodsControl::Instance()) {
        engine::Debug::LogWarning("The " + key + " reward is granted without its bar on screen");
        GameRewardData reward;
        reward.rewardDic[key] = value;
        goods->SaveRewardData(reward);
    }
}

} // namespace game
