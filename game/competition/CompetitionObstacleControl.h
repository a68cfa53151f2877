#pragma once
// CompetitionObstacleControl: puts a rod obstacle's knocked rods back in place (still, at their
// rest pose). Owned by the engine; it lives on the obstacle.

#include "game/core/Obstacle.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class CompetitionObstacleControl : public engine::MonoBehaviour {
    HF_COMPONENT(CompetitionObstacleControl, "game::CompetitionObstacleControl")
public:
    CompetitionObstacleControl() = default;
    CompetitionObstacleControl(const CompetitionObstacleControl& other) = default;

    ObstacleType obsType = ObstacleType::Rod;
    std::vector<engine::Ref<engine::GameObject>> rodModels;

    void InitControl();
};

} // namespace game
