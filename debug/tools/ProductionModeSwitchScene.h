#pragma once
// ProductionModeSwitchScene: the hidden server-mode switch as the expansion-file scene holds it: an
// overlay canvas over the whole screen with the hot area (a 240 x 240 square in the top right
// corner, which nothing draws), the mode popup made from its template and hidden until the
// gesture, and the switch wired to both. The scene gets an event system when it has none, so that
// the popup's buttons take touches. Everything belongs to the scene and goes with it.

namespace debugtools {

class ProductionModeSwitch;

class ProductionModeSwitchScene {
public:
    static constexpr float kHotAreaSize = 240.0f;

    // The switch; without the popup's template (logged) it has no popup and only finishes its watch.
    static ProductionModeSwitch* Build();
};

} // namespace debugtools
