/*
 * Relays the engine's focus and pause callbacks, flag unchanged, to LMKCore's events and keeps no
 * state of its own.
 */
#include "platform/publishing/LMKLifeCycle.h"

#include "platform/LMKCore.h"

HF_REGISTER_COMPONENT(platform::LMKLifeCycle)

namespace platform {

void LMKLifeCycle::OnApplicationFocus(bool focused) {
    LMKCore::OnApplicationFocusEvent().Invoke(focused);
}

void LMKLifeCycle::OnApplicationPause(bool paused) {
    LMKCore::OnApplicationPauseEvent().Invoke(paused);
}

} // namespace platform
