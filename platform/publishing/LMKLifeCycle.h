#pragma once
// LMKLifeCycle: the life-cycle component of the bridge's persistent object "LMPluginsGameObject":
// it hands the application's focus and pause changes to LMKCore's OnApplicationFocusEvent and
// OnApplicationPauseEvent, so the bridge's listeners hear them without being components
// themselves. Added by LMKCore::Setup and owned by the engine with the object.

#include "runtime/engine/core/MonoBehaviour.h"

namespace platform {

class LMKLifeCycle : public engine::MonoBehaviour {
    HF_COMPONENT(LMKLifeCycle, "platform::LMKLifeCycle")
public:
    LMKLifeCycle() = default;
    LMKLifeCycle(const LMKLifeCycle& other) = default;

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
};

} // namespace platform
