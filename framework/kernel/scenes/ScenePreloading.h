#pragma once
// The two ways both scene managers run preload actions: as nested routine steps spread over frames,
// or drained within the calling frame. An exception from an action ends the run and reaches the
// caller (the loader's routine, which then ends its task with Exception).
#include "framework/kernel/scenes/ISceneManager.h"
#include "runtime/engine/routines/Routine.h"

#include <exception>
#include <memory>

namespace fw {

struct ScenePreloading {
    // Yields each action's Run() routine in turn, so each runs to its end before the next begins.
    static engine::Routine PreloadActions(PreloadActionList preloadActions);
    // Steps each action's routine to its end now, ignoring what it yields.
    static void HandlePreloadActions(const PreloadActionList& preloadActions);
    // Runs the routine and the routines it nests itself, passing their waits on, so that an
    // exception from any of them ends this routine and is stored in `error` instead of reaching
    // the engine's routine runner.
    static engine::Routine Guarded(engine::Routine routine, std::shared_ptr<std::exception_ptr> error);
};

} // namespace fw
