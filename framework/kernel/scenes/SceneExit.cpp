#include "framework/kernel/scenes/SceneExit.h"

namespace fw {

engine::RoutineFactory SceneExit::ExitSequence() {
    engine::Ref<SceneExit> self(this);
    return [self]() -> engine::Routine {
        SceneExit* exit = self.get();
        return exit != nullptr ? exit->_ExitSequence() : engine::Routine();
    };
}

engine::Routine SceneExit::_ExitSequence() {
    engine::Ref<SceneExit> self(this);
    _active = true;
    OnActivate();
    // The exit may be destroyed with its scene while it runs: then it counts as finished.
    while (self.get() != nullptr && !self.get()->_done) {
        co_yield nullptr;
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SceneExit)
