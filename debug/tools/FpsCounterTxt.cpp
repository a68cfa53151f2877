#include "debug/tools/FpsCounterTxt.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"

HF_REGISTER_COMPONENT(debugtools::FpsCounterTxt)

namespace debugtools {

void FpsCounterTxt::Start() {
    if (!_fpsTxt) {
        _fpsTxt = gameObject()->GetComponent<engine::Text>();
    }
    _timeleft = fpsUpdateInterval;
}

void FpsCounterTxt::Update() {
    if (!studio::CommonDebugData::IsFpsHUDEnable()) {
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (dt <= 0.0f) {
        return;
    }
    _timeleft -= dt;
    _accum += engine::Time::timeScale() / dt;
    ++_frames;
    if (_timeleft <= 0.0f) {
        if (_fpsTxt) {
            _fpsTxt->set_text(base::Format("{0:F2} FPS", _accum / static_cast<float>(_frames)));
        }
        _timeleft = fpsUpdateInterval;
        _accum = 0.0f;
        _frames = 0;
    }
}

} // namespace debugtools
