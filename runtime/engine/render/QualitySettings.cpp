/*
 * Keeps the render switches as a service of the current engine, so each engine has its own values.
 */
#include "runtime/engine/render/QualitySettings.h"

#include "runtime/engine/core/Engine.h"

namespace engine {

namespace {

struct RenderSwitches {
    int pixelLightCount = 4;
    bool invertCulling = false;
};

RenderSwitches& Switches() {
    if (Engine* e = Engine::Current()) {
        return e->Service<RenderSwitches>();
    }
    // Used while no engine is current; values set here are not carried into an engine's own
    // switches.
    static RenderSwitches fallback;
    return fallback;
}

} // namespace

int QualitySettings::pixelLightCount() { return Switches().pixelLightCount; }
// Negative counts are stored as 0.
void QualitySettings::set_pixelLightCount(int count) { Switches().pixelLightCount = count < 0 ? 0 : count; }
bool GL::invertCulling() { return Switches().invertCulling; }
void GL::set_invertCulling(bool value) { Switches().invertCulling = value; }

} // namespace engine
