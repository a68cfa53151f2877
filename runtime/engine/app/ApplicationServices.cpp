/*
 * Registers two handlers on an engine, which call the static Resources and PlayerPrefs and capture
 * nothing.
 */
#include "runtime/engine/app/ApplicationServices.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"

namespace engine {

void BindApplicationServices(Engine& engine) {
    engine.AddPhaseHook(Engine::Phase::FrameStart, [] { Resources::ProcessPendingRequests(); });
    engine.quitting.Subscribe([] {
        // A failed write is only logged; the handler returns normally either way.
        if (!PlayerPrefs::Flush()) {
            Debug::LogError(
                "PlayerPrefs: the preferences changed since the last save could not be written at quit");
        }
    });
}

} // namespace engine
