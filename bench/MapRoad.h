#pragma once
// The road from the program's start to the map, shared by the map's and the scenes' benchmarks:
// the program's own start-up up to its start page, the start page's play button pressed as a player
// presses it (a simulated tap at the button's place on the screen, by the scripted player's own
// tap), then the cover page and the start-up flow as they run in the program. Nothing else plays on
// the map: it shows its buildings, tags, HUD and camera and waits for a touch.

#include "app/ProgramBoot.h"
#include "app/ScriptedPlayer.h"
#include "app/StudioScenes.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/routines/RoutineRunner.h"
#include "runtime/engine/scenes/SceneManager.h"

namespace hfbench {

// At most ten minutes of game time from the start to the start page, and as much on to the map.
inline constexpr int kMaxFramesToMap = 60 * 60 * 10;

inline bool OnMap() {
    return engine::SceneManager::GetActiveScene().name() == app::kMapSceneName;
}

// Steps a started engine to the start page, presses its play button once it can be pressed, and
// steps on until the map has been entered; the frames stepped or -1 (the page or the map was not
// reached, or the button could not be pressed).
inline int StepToMap(engine::Engine& engine, float dt) {
    const int toPage = app::StepUntilSceneEntered(engine, app::kStartSceneName, kMaxFramesToMap, dt);
    if (toPage < 0) {
        return -1;
    }
    // No host: the tap's routine outlives the start page's scene.
    engine.routines().Start(engine::ObjectHandle{},
                            app::ScriptedPlayer::Tap("the start page's play button",
                                                     &app::ScriptedPlayer::StartPagePlayButton),
                            "PressPlay");
    const int toMap = app::StepUntilSceneEntered(engine, app::kMapSceneName, kMaxFramesToMap, dt);
    return toMap < 0 || app::ScriptedPlayer::Failed() ? -1 : toPage + toMap;
}

} // namespace hfbench
