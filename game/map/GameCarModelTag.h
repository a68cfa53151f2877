#pragma once
// GameCarModelTag: marks the truck model; the goods box and the drive's dust and smoke are attached
// at its box bone. Owned by the engine with the truck model.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace game {

class GameCarModelTag : public engine::MonoBehaviour {
    HF_COMPONENT(GameCarModelTag, "game::GameCarModelTag")

public:
    GameCarModelTag() = default;
    GameCarModelTag(const GameCarModelTag& other) = default;

    engine::Ref<engine::Transform> m_BoxBone;
};

} // namespace game
