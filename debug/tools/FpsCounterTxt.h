#pragma once
// FpsCounterTxt: a frame-rate label. Every half second of game time its text shows the average
// frame rate of the frames since the last update as "{0:F2} FPS". It counts only while the debug
// settings' frame-rate display is on; a paused frame (no duration) is not counted. Owned by the
// engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Text;
}

namespace debugtools {

class FpsCounterTxt : public engine::MonoBehaviour {
    HF_COMPONENT(FpsCounterTxt, "debugtools::FpsCounterTxt")

public:
    FpsCounterTxt() = default;
    FpsCounterTxt(const FpsCounterTxt&) = default;

    float fpsUpdateInterval = 0.5f;
    float _accum = 0.0f;
    int _frames = 0;
    float _timeleft = 0.5f;
    // The label; the object's own text when not given.
    engine::Ref<engine::Text> _fpsTxt;

    void Start() override;
    void Update() override;
};

} // namespace debugtools
