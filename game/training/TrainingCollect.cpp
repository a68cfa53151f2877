/*
 * Wraps the end of a training in one PlayerAction: the building states join it first, then Commit
 * runs the step that grants the rewards and idles the building.
 */
#include "game/training/TrainingCollect.h"

#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

bool CollectTraining(BuildingStateManager* buildings, std::shared_ptr<GameRecordStateModel> record,
                     BuildingType building, ActivityType activity, const std::function<bool()>& grantRewards) {
    if (!record) {
        record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    if (buildings == nullptr) {
        engine::Debug::LogError("CollectTraining: no building states; the training's reward is granted "
                                "without collecting the building");
    }
    PlayerAction action("collect training", record);
    if (buildings != nullptr) {
        buildings->TakePartIn(action);
    }
    bool granted = false;
    const bool stored = action.Commit([&] {
        granted = grantRewards && grantRewards();
        if (buildings != nullptr) {
            buildings->DoMiniGameRecover(building, activity);
        }
        // Answers true even when no reward was granted, because the building's change still has to
        // be stored; granted tells the caller the difference.
        return true;
    });
    return stored && granted;
}

} // namespace game
