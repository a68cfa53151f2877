#pragma once
// ObstacleItem: a part of an obstacle that stands at a set height. A component of that part.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class ObstacleItem : public engine::MonoBehaviour {
    HF_COMPONENT(ObstacleItem, "game::ObstacleItem")
public:
    float _Height = 0.0f;

    // Stores the height and raises the object to it.
    void SetHeight(float height);
};

} // namespace game
