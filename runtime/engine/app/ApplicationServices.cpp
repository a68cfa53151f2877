#include "runtime/engine/app/ApplicationServices.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"

namespace engine {

void BindApplicationServices(Engine& engine) {
    engine.AddPhaseHook(Engine::Phase::FrameStart, [] { Resources::ProcessPendingRequests(); });
    // The engine that is current when Quit is called, so a handler never outlives its engine.
    Application::set_quitHandler([] {
        if (Engine* current = Engine::Current()) {
            current->Quit();
        }
    });
    engine.quitting.Subscribe([] {
        if (!PlayerPrefs::Flush()) {
            Debug::LogError(
                "PlayerPrefs: the preferences changed since the last save could not be written at quit");
        }
    });
    Application::set_isPlaying(true);
}

} // namespace engine
