#pragma once
// MirraAnimationExtensions: helpers on the legacy clip player and the animator used by the scenes:
// play a clip forwards or backwards from its start or from where it stands, play and call back when
// the clip's length has passed, copy clips between players, and pose an object at a moment of a
// clip or animator state at once. A static class; a missing player or clip changes nothing.

#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class AnimationState;
class Animator;
} // namespace engine

namespace studio {

class MirraAnimationExtensions {
public:
    // The clip's playback state: the player's default clip for an empty name; null when there is
    // no such clip (or no default clip).
    static engine::AnimationState* GetAnimState(engine::Animation* anim, std::string_view clipName = {});
    // Plays the clip from its start (forwards) or its end (backwards, the speed's sign turned); the
    // speed's magnitude is kept. Returns the clip's length in seconds, 0 without the clip.
    static float Play(engine::Animation* anim, std::string_view clipName = {}, bool forward = true);
    // Like Play, from the clip's current position (its end once it ran past the end).
    static float PlayWithBreakpoint(engine::Animation* anim, std::string_view clipName = {},
                                    bool forward = true);
    // Play, then endAction once the clip's length of game time has passed (at once without the clip).
    static engine::Routine WaitForPlay(engine::Animation* anim, std::string clipName = {},
                                       bool forward = true, std::function<void()> endAction = {});
    // Copies the named clips of originAnim into anim under the same names; missing ones are skipped.
    static void AddClips(engine::Animation* anim, engine::Animation* originAnim,
                         const std::vector<std::string>& animNames);
    // Poses the object at `time` (seconds, or normalised) of the clip at once.
    static void Sample(engine::Animation* anim, float time, std::string_view clipName = {},
                       bool normalized = false);
    // Poses the object at `time` (seconds, or normalised) of the state on layer 0 at once.
    static void Sample(engine::Animator* animator, float time, std::string_view stateName,
                       bool normalized = false);
};

} // namespace studio
