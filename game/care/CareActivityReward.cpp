/*
 * Sends a reward transaction under a temporary button id and passes reward icons on to the fly
 * tool, keeping no state of its own.
 */
#include "game/care/CareActivityReward.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/ui/ComFlyEffectTool.h"

namespace game {

void CareActivityReward::SendRewardTransaction(const std::string& buttonId, const analytics::Products& received) {
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    // Copied by value, since button refers to the shared id that is about to change; a reference
    // would restore the new id instead of the old one.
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

// The fly tool saves the value before anything is shown, into the record when no bar shows it.
void CareActivityReward::FlyReward(const std::string& key, engine::Vector3 from, int value, float delay) {
    // Zero or less means no reward, so no effect is started.
    if (value <= 0) {
        return;
    }
    ComFlyEffectTool::AddEffect(key, from, value, delay, false, true);
}

} // namespace game
