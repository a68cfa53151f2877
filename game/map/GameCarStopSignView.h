#pragma once
// GameCarStopSignView: the truck's stop sign on the map ("_Car/StopCar"), shown while the truck is
// away. A tap on it (or a child) raises the truck's stop-sign event, which the truck's panel
// answers; its collider is on only while the sign shows. Owned by the engine with the sign.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string_view>

namespace engine {
class Animator;
class Collider;
} // namespace engine

namespace game {

class GameCarStopSignView : public engine::MonoBehaviour {
    HF_COMPONENT(GameCarStopSignView, "game::GameCarStopSignView")

public:
    GameCarStopSignView() = default;
    GameCarStopSignView(const GameCarStopSignView& other) = default;

    static constexpr const char* kSignPath = "_Car/StopCar";

    engine::Ref<engine::Animator> m_StopSignanimator;
    engine::Ref<engine::Collider> m_StopSignCollider;

    // Plays the state on layer 0 from the normalised time; "show" turns the collider on, "hide" off.
    void PlayAnim(std::string_view state, float normalizedTime);
};

} // namespace game
