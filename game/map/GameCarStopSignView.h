#pragma once
// GameCarStopSignView: the truck's stop sign on the map ("_Car/StopCar"). It marks the tappable
// sign: a tap on it (or a child) raises the truck's stop-sign event, which the truck's panel
// answers. Owned by the engine with the sign.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class GameCarStopSignView : public engine::MonoBehaviour {
    HF_COMPONENT(GameCarStopSignView, "game::GameCarStopSignView")

public:
    GameCarStopSignView() = default;
    GameCarStopSignView(const GameCarStopSignView& other) = default;
};

} // namespace game
