#pragma once
// The road from the program's start to the map, shared by the map's benchmarks: the program's own
// start-up (its start page, the cover page and the start-up flow move on as they do in a run), and
// the map held where a player who does nothing would see it.

#include "app/ProgramBoot.h"
#include "app/StudioScenes.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/scenes/SceneManager.h"

#include <string_view>

namespace hfbench {

// At most ten minutes of game time from the start to the map.
inline constexpr int kMaxFramesToMap = 60 * 60 * 10;

inline bool OnMap() {
    return engine::SceneManager::GetActiveScene().name() == app::kMapSceneName;
}

// Steps a started engine until the map has been entered; the frames stepped or -1.
inline int StepToMap(engine::Engine& engine, float dt) {
    return app::StepUntilSceneEntered(engine, app::kMapSceneName, kMaxFramesToMap, dt);
}

// Stops the run's headless demonstration on the map (its popups and the roads through the other
// scenes, played by the map's stand-in), which a player would not see: the map then shows its
// buildings, tags, HUD and camera and waits for a touch.
inline void HoldMap() {
    constexpr std::string_view kDemo = "app::MapPlaceholder";
    for (engine::MonoBehaviour* behaviour : engine::Object::FindObjectsOfType<engine::MonoBehaviour>()) {
        if (behaviour->GetTypeName() == kDemo) {
            behaviour->StopAllCoroutines();
        }
    }
}

} // namespace hfbench
