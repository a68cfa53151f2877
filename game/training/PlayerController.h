#pragma once
// PlayerController: marks the trick game's player object in the scene; it has no behaviour.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class PlayerController : public engine::MonoBehaviour {
    HF_COMPONENT(PlayerController, "game::PlayerController")

public:
    PlayerController() = default;
    PlayerController(const PlayerController&) = default;
};

} // namespace game
