/*
 * Starts legacy clips in either direction and builds a timed callback on top of that. Play and
 * PlayWithBreakpoint differ only in the start time they pass to Start, which sets time and signed
 * speed and then plays. WaitForPlay wraps Play in a routine, while state lookup and sampling are
 * handed on to AnimationUtil.
 */
#include "studio/ui/MirraAnimationExtensions.h"

#include "studio/core/util/AnimationUtil.h"

#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/Ref.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace studio {

namespace {

// Needs a non-null state. Taking the magnitude first keeps repeated reverse calls from flipping
// the direction back: a speed of -1.5 becomes 1.5 forwards and stays -1.5 backwards. The length
// returned is not divided by the speed.
float Start(engine::Animation* anim, engine::AnimationState* state, float time, bool forward) {
    const float speed = std::fabs(state->speed());
    state->set_time(time);
    state->set_speed(forward ? speed : -speed);
    anim->Play(state->name());
    return state->length();
}

// The parameters are held by value because the routine outlives the call that made it; a
// string_view or reference could dangle by the time it resumes.
engine::Routine PlayAndWait(engine::Ref<engine::Animation> anim, std::string clipName, bool forward,
                            std::function<void()> endAction) {
    const float seconds = MirraAnimationExtensions::Play(anim.get(), clipName, forward);
    // A missing clip gives 0, so nothing is yielded and endAction runs straight away.
    if (seconds > 0.0f) {
        co_yield engine::WaitForSeconds{seconds};
    }
    if (endAction) {
        endAction();
    }
}

} // namespace

engine::AnimationState* MirraAnimationExtensions::GetAnimState(engine::Animation* anim,
                                                               std::string_view clipName) {
    return AnimationUtil::GetAnimState(anim, clipName);
}

float MirraAnimationExtensions::Play(engine::Animation* anim, std::string_view clipName, bool forward) {
    engine::AnimationState* state = GetAnimState(anim, clipName);
    if (state == nullptr) {
        return 0.0f;
    }
    // For a clip of 2 seconds this is 0 forwards and 2 backwards, which leaves the whole clip to
    // run in either direction.
    return Start(anim, state, forward ? 0.0f : state->length(), forward);
}

float MirraAnimationExtensions::PlayWithBreakpoint(engine::Animation* anim, std::string_view clipName,
                                                   bool forward) {
    engine::AnimationState* state = GetAnimState(anim, clipName);
    if (state == nullptr) {
        return 0.0f;
    }
    // With a length of 2, a normalised time of 0.25 resumes at 0.5 seconds, and 1.7 is capped to 1
    // and so starts at 2.
    return Start(anim, state, state->length() * std::min(1.0f, state->normalizedTime()), forward);
}

engine::Routine MirraAnimationExtensions::WaitForPlay(engine::Animation* anim, std::string clipName,
                                                      bool forward, std::function<void()> endAction) {
    return PlayAndWait(engine::Ref<engine::Animation>(anim), std::move(clipName), forward,
                       std::move(endAction));
}

void MirraAnimationExtensions::AddClips(engine::Animation* anim, engine::Animation* originAnim,
                                        const std::vector<std::string>& animNames) {
    if (anim == nullptr || originAnim == nullptr) {
        return;
    }
    for (const std::string& name : animNames) {
        engine::AnimationState* origin = originAnim->GetState(name);
        // A state can exist without a clip, so both are checked before the clip is added.
        if (origin != nullptr && origin->clip() != nullptr) {
            anim->AddClip(origin->clip(), name);
        }
    }
}

void MirraAnimationExtensions::Sample(engine::Animation* anim, float time, std::string_view clipName,
                                      bool normalized) {
    AnimationUtil::Sample(anim, time, clipName, normalized);
}

void MirraAnimationExtensions::Sample(engine::Animator* animator, float time, std::string_view stateName,
                                      bool normalized) {
    AnimationUtil::Sample(animator, time, stateName, normalized);
}

} // namespace studio
