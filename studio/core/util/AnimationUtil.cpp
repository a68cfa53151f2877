/*
 * Shows one moment of an animation by selecting a state, setting its time and forcing an
 * evaluation, for both Animation and Animator components.
 */
#include "studio/core/util/AnimationUtil.h"

#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"

namespace studio {

engine::AnimationState* AnimationUtil::GetAnimState(engine::Animation* animation, std::string_view clipName) {
    if (animation == nullptr) {
        return nullptr;
    }
    if (clipName.empty()) {
        // The component may have no default clip, and then there is no name to look up.
        engine::AnimationClip* clip = animation->clip();
        return clip ? animation->GetState(clip->name()) : nullptr;
    }
    return animation->GetState(clipName);
}

void AnimationUtil::Sample(engine::Animation* animation, float time, std::string_view clipName,
                           bool normalized) {
    engine::AnimationState* state = GetAnimState(animation, clipName);
    if (state == nullptr) {
        return;
    }
    // Uses the state's own name, since clipName may be empty for the default clip.
    animation->Play(state->name());
    if (normalized) {
        state->set_normalizedTime(time);
    } else {
        state->set_time(time);
    }
    // Enabled around the one Sample call, so that the state takes part in it.
    state->set_enabled(true);
    animation->Sample();
    state->set_enabled(false);
}

void AnimationUtil::Sample(engine::Animator* animator, float time, std::string_view stateName,
                           bool normalized) {
    if (animator == nullptr) {
        return;
    }
    // A time of 0.5 means halfway through the state here, but half a second in the other branch.
    if (normalized) {
        animator->Play(stateName, 0, time);
    } else {
        animator->PlayInFixedTime(stateName, 0, time);
    }
    animator->Update(0.0f);
}

} // namespace studio
