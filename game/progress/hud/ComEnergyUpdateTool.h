#pragma once
// ComEnergyUpdateTool: the energy ticker that refills one energy point per refill interval, a view
// component with no display of its own. The game's start instantiates it from the template
// "ComEnergyUpdateTool" under the main controller, where it lives for the process; the engine owns
// it. The interval is class-wide: the design data and the energy A/B test set it before the ticker
// runs.

#include "framework/kernel/injection/GameView.h"

namespace game {

class ComEnergyUpdateTool : public fw::GameView {
    HF_COMPONENT(ComEnergyUpdateTool, "game::ComEnergyUpdateTool")
    HF_INJECTABLE(ComEnergyUpdateTool, fw::GameView);

public:
    static constexpr const char* kTemplatePath = "ComEnergyUpdateTool";

    ComEnergyUpdateTool() = default;
    ComEnergyUpdateTool(const ComEnergyUpdateTool& other) : fw::GameView(other) {}

    // Seconds between two refill ticks; 180 until set. Kept for the running engine's world.
    static float refillDuration();
    static void set_refillDuration(float seconds);
};

} // namespace game
