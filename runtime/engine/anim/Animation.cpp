/*
 * Plays clips by name by keeping one state per name and moving the enabled ones through time. Play
 * and CrossFade choose which states are enabled; Update then advances them, delivers the clip
 * events passed on the way, and ends fades and finished clips through StopState. OnEnable hands
 * the component to the AnimatorSystem when an engine is current and may start the default clip.
 * Event handlers can call back into the component during Update, so states are looked up again by
 * name after each delivery.
 */
#include "runtime/engine/anim/Animation.h"

#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/AnimationEventHandlers.h"
#include "runtime/engine/anim/AnimatorSystem.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

HF_REGISTER_COMPONENT(engine::Animation)

float AnimationState::length() const {
    const AnimationClip* c = clip_.get();
    return c ? c->length() : 0.0f;
}

// Not wrapped to 0..1: a looping 2-second clip at 5 seconds gives 2.5. An empty or absent clip
// gives 0 instead of dividing by zero.
float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0.0f ? time_ / l : 0.0f;
}

void AnimationState::set_normalizedTime(float t) {
    time_ = t * length();
}

bool AnimationState::Loops() const {
    WrapMode mode = wrapMode_;
    if (mode == WrapMode::Default) {
        const AnimationClip* c = clip_.get();
        mode = c ? c->wrapMode() : WrapMode::Default;
    }
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

Animation::Animation(const Animation& other)
    : Behaviour(other), clip_(other.clip_), playAutomatically_(other.playAutomatically_),
      wrapMode_(other.wrapMode_) {
    // The copy gets its own states, including their times and whether they are playing, while the
    // clips themselves stay shared.
    for (const auto& s : other.states_) {
        states_.push_back(std::make_unique<AnimationState>(*s));
    }
}

void Animation::set_wrapMode(WrapMode mode) {
    wrapMode_ = mode;
    // Overwrites modes set on single states; states added later take the new mode in AddClip.
    for (auto& s : states_) {
        s->wrapMode_ = mode;
    }
}

void Animation::AddClip(AnimationClip* clip, const std::string& name) {
    if (clip == nullptr) {
        Debug::LogError("Animation '" + this->name() + "': AddClip needs a clip for state '" + name + "'",
                        this);
        return;
    }
    if (AnimationState* existing = GetState(name)) {
        // Only the clip is swapped: the state keeps its time, weight and wrap mode, and goes on
        // playing if it was.
        existing->clip_ = clip;
        return;
    }
    auto state = std::make_unique<AnimationState>();
    state->name_ = name;
    state->clip_ = clip;
    state->wrapMode_ = wrapMode_;
    states_.push_back(std::move(state));
}

void Animation::AddClip(AnimationClip* clip) {
    if (clip != nullptr) {
        AddClip(clip, clip->name());
    }
}

void Animation::RemoveClip(std::string_view name) {
    // Frees the state, so pointers obtained earlier from GetState or states() to it must not be
    // used afterwards.
    std::erase_if(states_, [&](const auto& s) { return s->name_ == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->name_ == name) {
            return s.get();
        }
    }
    return nullptr;
}

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> out;
    for (const auto& s : states_) {
        out.push_back(s.get());
    }
    return out;
}

bool Animation::Play() {
    AnimationClip* c = clip_.get();
    if (c == nullptr) {
        return false;
    }
    // A state already under the clip's name is played as it stands, whichever clip it holds.
    if (GetState(c->name()) == nullptr) {
        AddClip(c);
    }
    return Play(c->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (target == nullptr) {
        Debug::LogWarning(
            "Animation '" + this->name() + "': there is no clip '" + std::string(name) + "' to play", this);
        return false;
    }
    for (auto& s : states_) {
        if (s.get() != target) {
            StopState(*s);
        }
    }
    target->enabled_ = true;
    target->weight_ = 1.0f;
    // Cancels a fade-out begun by an earlier CrossFade; otherwise Update would stop this state
    // when that fade ran out.
    target->fadeRemaining_ = -1.0f;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = GetState(name);
    if (target == nullptr) {
        Debug::LogWarning("Animation '" + this->name() + "': there is no clip '" + std::string(name) +
                              "' to cross-fade to",
                          this);
        return;
    }
    for (auto& s : states_) {
        if (s.get() != target && s->enabled_) {
            if (fadeLength <= 0.0f) {
                StopState(*s);
            } else if (s->fadeRemaining_ < 0.0f) {
                // A state already fading keeps its remaining time: with 0.1 s left, another 0.3 s
                // cross-fade still ends it in 0.1 s. This way repeated calls cannot keep it alive.
                s->fadeRemaining_ = fadeLength;
            }
        }
    }
    target->enabled_ = true;
    target->weight_ = 1.0f;
    target->fadeRemaining_ = -1.0f;
}

void Animation::StopState(AnimationState& state) {
    state.enabled_ = false;
    state.time_ = 0.0f;
    state.weight_ = 0.0f;
    state.fadeRemaining_ = -1.0f;
}

void Animation::Stop() {
    for (auto& s : states_) {
        StopState(*s);
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        StopState(*s);
    }
}

void Animation::Rewind() {
    for (auto& s : states_) {
        s->time_ = 0.0f;
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->time_ = 0.0f;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
    AnimationState* s = GetState(name);
    return s != nullptr && s->enabled_;
}

void Animation::Sample() {
    for (auto& s : states_) {
        if (s->enabled_) {
            if (AnimationClip* c = s->clip()) {
                c->SampleAnimation(gameObject(), s->time_);
            }
        }
    }
}

void Animation::Update(float deltaTime) {
    // Snapshot of the states: a handler may add or remove clips.
    std::vector<Ref<AnimationClip>> clips;
    std::vector<std::string> names;
    for (const auto& s : states_) {
        if (s->enabled_) {
            names.push_back(s->name_);
        }
    }
    for (const std::string& n : names) {
        AnimationState* s = GetState(n);
        // A handler run for an earlier name may have removed or stopped this state.
        if (s == nullptr || !s->enabled_) {
            continue;
        }
        AnimationClip* clip = s->clip();
        const float length = s->length();
        const float before = s->time_;
        const float after = before + deltaTime * s->speed_;
        // Stored before events go out, so handlers read the new time and a time they set is not
        // overwritten by this step.
        s->time_ = after;
        const bool loops = s->Loops();
        if (clip != nullptr && gameObject() != nullptr && after > before && length > 0.0f) {
            // A copy, so a handler may change the clip's events while the loop runs.
            const std::vector<AnimationEvent> events = clip->events();
            // Time keeps growing over loops, so a step can touch several passes. With length 2,
            // going from 1.75 to 2.5 covers passes 0 and 1, and an event at 0.25 fires as 2.25.
            const int first = loops ? static_cast<int>(std::floor(before / length)) : 0;
            // Limits one step to 65 passes, however large the time step is.
            const int last = loops ? std::min(static_cast<int>(std::floor(after / length)), first + 64) : 0;
            for (int k = first; k <= last; ++k) {
                for (const AnimationEvent& e : events) {
                    const float at = static_cast<float>(k) * length + e.time;
                    // The start is included and the end is not, so an event exactly on a step
                    // boundary fires in the following step and not twice.
                    if (at >= before && at < after) {
                        AnimationEvent fired = e;
                        fired.clip = clip;
                        fired.isFiredByLegacy = true;
                        AnimationEventHandlers::Dispatch(*gameObject(), fired);
                    }
                }
            }
        }
        s = GetState(n); // a handler may have removed it
        if (s == nullptr) {
            continue;
        }
        if (s->fadeRemaining_ >= 0.0f) {
            // The fade runs on the size of the step, unaffected by the state's speed or a negative
            // step. Weight stays as it is until StopState sets it to 0.
            s->fadeRemaining_ -= std::fabs(deltaTime);
            if (s->fadeRemaining_ <= 0.0f) {
                StopState(*s);
                continue;
            }
        }
        // Loops() answers only yes or no, so the mode is resolved again here to tell ClampForever
        // from the modes that stop.
        WrapMode mode = s->wrapMode_;
        if (mode == WrapMode::Default && clip != nullptr) {
            mode = clip->wrapMode();
        }
        if (!loops && s->time_ >= length) {
            if (mode == WrapMode::ClampForever) {
                // The state stays enabled at the end, so isPlaying() remains true until something
                // stops it.
                s->time_ = length;
            } else {
                StopState(*s);
            }
        }
    }
}

void Animation::OnEnable() {
    if (Engine* e = Engine::Current()) {
        e->Service<AnimatorSystem>().Add(*this);
    }
    // A state that is already playing, for example one carried over by copying, is not
    // interrupted.
    if (playAutomatically_ && clip_ && !isPlaying()) {
        Play();
    }
}

} // namespace engine
