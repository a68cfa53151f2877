#pragma once
// GameBGAdapt: makes a full-screen background cover the screen whatever its shape: the picture is
// scaled up evenly (never down) until both sides reach the screen's. Adapts when it starts; call
// Adapt again after the screen changed. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class GameBGAdapt : public engine::MonoBehaviour {
    HF_COMPONENT(GameBGAdapt, "game::GameBGAdapt")
public:
    GameBGAdapt() = default;
    GameBGAdapt(const GameBGAdapt& other) = default;

    // Uniform scale (at least 1) that makes the background's size cover the screen size.
    static float CoverScale(float width, float height, float screenWidth, float screenHeight);
    void Adapt();

protected:
    void Start() override { Adapt(); }
};

} // namespace game
