#pragma once

// Small helpers shared by the stable scene manager's sources.

#include "runtime/engine/anim/Animation.h"
#include "game/ui/ObjectShow.h"
#include "runtime/engine/core/GameObject.h"

namespace game::stable_scene {

inline void PlayAnim(const engine::Ref<engine::Animation>& animation, const char* state) {
    if (engine::Animation* anim = animation.get()) {
        anim->Play(state);
    }
}

} // namespace game::stable_scene
