#pragma once

// Small helpers shared by the training scene manager's sources.

#include "game/core/ActivityType.h"
#include "runtime/engine/core/GameObject.h"

namespace game::training_scene {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) {
        go->SetActive(active);
    }
}

inline bool IsHorseTraining(ActivityType type) {
    return type == ActivityType::TrainObstacle || type == ActivityType::TrainRunning;
}

} // namespace game::training_scene
