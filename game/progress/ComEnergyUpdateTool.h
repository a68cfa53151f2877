#pragma once
// ComEnergyUpdateTool: the energy ticker that refills one energy point per refill interval. The
// interval is class-wide: the design data and the energy A/B test set it before the ticker runs.

namespace game {

class ComEnergyUpdateTool {
public:
    // Seconds between two refill ticks; 180 until set. Kept for the running engine's world.
    static float refillDuration();
    static void set_refillDuration(float seconds);
};

} // namespace game
