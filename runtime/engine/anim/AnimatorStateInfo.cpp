/*
 * Matches states by hashing the asked text with Animator::StringToHash and comparing it with
 * stored hashes, so names compare as integers there, while a transition compares its two stored
 * state names as text.
 */
#include "runtime/engine/anim/AnimatorStateInfo.h"

#include "runtime/engine/anim/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash_ || hash == fullPathHash_;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash_;
}

bool AnimatorTransitionInfo::IsName(std::string_view sourceState, std::string_view destinationState) const {
    return sourceState == source && destinationState == destination;
}

int AnimatorControllerParameter::nameHash() const {
    return Animator::StringToHash(name);
}

} // namespace engine
