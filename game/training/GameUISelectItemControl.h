#pragma once
// GameUISelectItemControl: the cost tip of a training choice button (coins and energy). Part of the
// button's template; owned by the engine with it.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class GameUISelectItemControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameUISelectItemControl, "game::GameUISelectItemControl")
public:
    GameUISelectItemControl() = default;
    GameUISelectItemControl(const GameUISelectItemControl&) = default;

    engine::Ref<engine::GameObject> goldIcon;
    engine::Ref<engine::GameObject> energyIcon;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> goldText;

    // "-{energy}" and "-{gold}".
    void ShowCosts(int gold, int energy);
};

} // namespace game
