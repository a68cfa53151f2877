/*
 * Turns a state name into its hash through the engine animator's own string hash.
 */
#include "game/world/AnimState.h"

#include "runtime/engine/anim/Animator.h"

namespace game {

int AnimState::Hash(std::string_view stateName) {
    return engine::Animator::StringToHash(stateName);
}

} // namespace game
