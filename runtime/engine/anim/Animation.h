#pragma once
// Animation: the legacy player of clips by name, without a state machine. Each added clip gets an
// AnimationState (time, speed, weight, enabled). Play starts one state and stops the others;
// CrossFade starts one and lets the others run on for the fade length; a state whose clip does not
// loop stops (and rewinds) when it reaches the end, unless its wrap mode is ClampForever. Clip
// events fire on the object's components as with the animator. Stepped in the engine's Animation
// phase with scaled time once BindAnimation was called; Update(dt) steps it by hand. A component:
// the object's registry owns it; it owns its states and refers to its clips.

#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/AnimationCurve.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

class AnimationState {
public:
    const std::string& name() const { return name_; }
    AnimationClip* clip() const { return clip_.get(); }
    // Seconds into the clip (growing past the length for looping clips).
    float time() const { return time_; }
    void set_time(float seconds) { time_ = seconds; }
    float normalizedTime() const;
    void set_normalizedTime(float t);
    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }
    float length() const;
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    float weight() const { return weight_; }
    void set_weight(float weight) { weight_ = weight; }
    // Default takes the clip's own wrap mode.
    WrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool Loops() const;

private:
    friend class Animation;
    std::string name_;
    Ref<AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    bool enabled_ = false;
    WrapMode wrapMode_ = WrapMode::Default;
    float fadeRemaining_ = -1.0f; // seconds until a cross-faded-out state stops; -1 none
};

class Animation : public Behaviour {
    HF_COMPONENT(Animation, "engine::Animation")
public:
    Animation() = default;
    Animation(const Animation& other);

    // The default clip, played by Play() and on enable with playAutomatically.
    AnimationClip* clip() const { return clip_.get(); }
    void set_clip(AnimationClip* clip) { clip_ = clip; }
    bool playAutomatically() const { return playAutomatically_; }
    void set_playAutomatically(bool play) { playAutomatically_ = play; }
    WrapMode wrapMode() const { return wrapMode_; }
    // Applies to every state (as the original does).
    void set_wrapMode(WrapMode mode);

    // Adds (or replaces) the state `name` playing clip; a null clip is refused.
    void AddClip(AnimationClip* clip, const std::string& name);
    void AddClip(AnimationClip* clip);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of a name; null when none.
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    AnimationState* GetState(std::string_view name) const;
    std::vector<AnimationState*> states() const;

    // Plays the default clip's state; false when there is none.
    bool Play();
    // Plays the state from where it is (a stopped state from the start) and stops the others;
    // false (logged) when there is no such state.
    bool Play(std::string_view name);
    // Plays the state and fades the others out over fadeLength seconds.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops (and rewinds) every state, or one.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Poses the object from the playing states at their times (recorded on their clips).
    void Sample();

    void Update(float deltaTime);

    void OnEnable() override;

private:
    void StopState(AnimationState& state);

    Ref<AnimationClip> clip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> states_;
};

} // namespace engine
