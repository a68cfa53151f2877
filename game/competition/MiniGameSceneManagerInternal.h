#pragma once
// What the parts of MiniGameSceneManager (start, entrance and figures, scores and result) share; for
// its sources only.

#include "game/competition/MiniGameSceneManager.h"

namespace game {

// The handler runs only while the scene lives; the subscription ends with the scene's wires.
template <class E, class F> void MiniGameSceneManager::Wire(E& event, F handler) {
    engine::Ref<MiniGameSceneManager> self(this);
    _wires.push_back(event.SubscribeScoped([self, handler](auto... args) {
        if (MiniGameSceneManager* scene = self.get()) {
            handler(*scene, args...);
        }
    }));
}

} // namespace game
