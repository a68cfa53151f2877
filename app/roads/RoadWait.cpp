/*
 * Polls conditions for the roads and answers whether a scene has settled.
 */
#include "app/roads/RoadWait.h"

#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/routines/YieldValue.h"
#include "studio/core/MirraMainController.h"


namespace app {

engine::Routine WaitFor(std::function<bool()> condition, float seconds, bool* held) {
    float waited = 0.0f;
    // The condition is tested before the first wait, so one that already holds costs no time. A
    // limit of 0.25 gives three steps.
    while (!condition() && waited < seconds) {
        co_yield engine::WaitForSeconds{0.1f};
        waited += 0.1f;
    }
    *held = condition();
}

bool SettledIn(const char* sceneName) {
    return engine::SceneManager::GetActiveScene().name() == sceneName &&
           studio::MirraMainController::sceneSwitchControl() == nullptr;
}

} // namespace app
