#pragma once
// DrawAnimationEvent: relays an animation event of the trick game's scene to a callback. An engine
// component; the trick game destroys it when the game is cleared.

#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>

namespace game {

class DrawAnimationEvent : public engine::MonoBehaviour {
    HF_COMPONENT(DrawAnimationEvent, "game::DrawAnimationEvent")

public:
    DrawAnimationEvent() = default;
    // The callback belongs to whoever set it, not to a copy.
    DrawAnimationEvent(const DrawAnimationEvent& other) = default;

    std::function<void()> OnPlayEvent;

    // Called from the animation event.
    void AnimationPlay() {
        if (OnPlayEvent) {
            OnPlayEvent();
        }
    }
};

} // namespace game
