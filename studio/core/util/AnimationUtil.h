#pragma once
// AnimationUtil (and its twin AnimationExtensions): sampling animations at a given time, so a pose
// can be shown without playing: a legacy Animation's clip state, or an Animator's state on layer 0
// (applied at once by a zero-second update). Static; main thread only. Null components are ignored.

#include <string_view>

namespace engine {
class Animation;
class AnimationState;
class Animator;
} // namespace engine

namespace studio {

class AnimationUtil {
public:
    // The state of the named clip, or of the default clip when the name is empty; null when there
    // is no such clip.
    static engine::AnimationState* GetAnimState(engine::Animation* animation, std::string_view clipName);
    // Poses the object from that state at the time (normalized 0..1, or seconds), leaving the state
    // disabled again; nothing without the state.
    static void Sample(engine::Animation* animation, float time, std::string_view clipName, bool normalized);
    // Plays the state on layer 0 at the time (normalized, or seconds) and applies the pose now.
    static void Sample(engine::Animator* animator, float time, std::string_view stateName, bool normalized);
};

class AnimationExtensions {
public:
    static engine::AnimationState* GetAnimState(engine::Animation* animation, std::string_view clipName) {
        return AnimationUtil::GetAnimState(animation, clipName);
    }
    static void Sample(engine::Animation* animation, float time, std::string_view clipName, bool normalized) {
        AnimationUtil::Sample(animation, time, clipName, normalized);
    }
    static void Sample(engine::Animator* animator, float time, std::string_view stateName, bool normalized) {
        AnimationUtil::Sample(animator, time, stateName, normalized);
    }
};

} // namespace studio
