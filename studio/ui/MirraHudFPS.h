#pragma once
// MirraHudFPS: the debug overlay that shows the average frame rate in a small draggable window of
// the immediate-mode GUI, green at 30 and above, yellow above 15, red below. The game's start
// module adds it to its own object; it removes itself at start unless the debug settings switch it
// on (CommonDebugData::IsFpsHUDEnable), which also give its start position. The dragged position
// lives only in its fields. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/render/GUIStyle.h"

#include <optional>
#include <string>

namespace studio {

class MirraHudFPS : public engine::MonoBehaviour {
    HF_COMPONENT(MirraHudFPS, "studio::MirraHudFPS")
public:
    MirraHudFPS() = default;
    MirraHudFPS(const MirraHudFPS&) = default;

    engine::Vector2 startPos{0.01f, 0.01f}; // window position as fractions of the screen size
    engine::Rect displayRect{10.0f, 10.0f, 75.0f, 50.0f};
    bool updateColor = true; // else always white
    bool allowDrag = true;
    float frequency = 0.5f; // seconds of game time between two updates of the text
    int nbDecimal = 1;      // clamped into [0, 10]
    float accum = 0.0f;     // sum of the per-frame rates since the last update
    int frames = 0;         // frames counted since the last update
    engine::Color color = engine::Color::white();
    // Empty until a frame was counted: nothing is drawn before there is a rate.
    std::string sFPS;
    std::optional<engine::GUIStyle> style; // made at the first draw

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    engine::Routine FPS();
    void ShowRate();
};

} // namespace studio
