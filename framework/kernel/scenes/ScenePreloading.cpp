/*
 * Steps preload actions either over frames or within one call, and lets a caller collect an
 * exception thrown by nested routines.
 */
#include "framework/kernel/scenes/ScenePreloading.h"

#include <vector>

namespace fw {

engine::Routine ScenePreloading::PreloadActions(PreloadActionList preloadActions) {
    for (const auto& action : preloadActions) {
        if (action) {
            co_yield action->Run();
        }
    }
}

void ScenePreloading::HandlePreloadActions(const PreloadActionList& preloadActions) {
    for (const auto& action : preloadActions) {
        if (!action) {
            continue;
        }
        engine::Routine routine = action->Run();
        // Yielded values are dropped, so an action that keeps yielding until a later frame would
        // never finish here, and a routine it yields is not run.
        while (routine.MoveNext()) {
        }
    }
}

engine::Routine ScenePreloading::Guarded(engine::Routine routine, std::shared_ptr<std::exception_ptr> error) {
    std::vector<std::shared_ptr<engine::Routine>> stack;
    stack.push_back(std::make_shared<engine::Routine>(std::move(routine)));
    // The top of the stack is the routine being run: when an action ends it is popped, and the
    // next pass resumes the routine that yielded it.
    while (!stack.empty()) {
        bool more = false;
        try {
            more = stack.back()->MoveNext();
        } catch (...) {
            *error = std::current_exception();
            co_return;
        }
        if (!more) {
            stack.pop_back();
            continue;
        }
        const engine::YieldValue current = stack.back()->Current();
        if (const auto* nested = std::get_if<std::shared_ptr<engine::Routine>>(&current)) {
            stack.push_back(*nested);
            continue;
        }
        co_yield current;
    }
}

} // namespace fw
