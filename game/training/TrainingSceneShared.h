#pragma once

// Small helpers shared by the training scene manager's sources.

#include "game/core/ActivityType.h"
#include "game/ui/ObjectShow.h"
#include "runtime/engine/core/GameObject.h"

namespace game::training_scene {

inline bool IsHorseTraining(ActivityType type) {
    return type == ActivityType::TrainObstacle || type == ActivityType::TrainRunning;
}

} // namespace game::training_scene
