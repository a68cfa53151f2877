#pragma once
// AnimationClip: a named piece of animation with a length, a loop flag and animation events at
// points of its timeline. Headless, a clip moves nothing; the animator and the legacy Animation
// component play it through time and fire its events on the playing object's components. Clips are
// engine objects: an animator controller owns the clips it defines (and frees them with itself), a
// clip loaded from the resources folder is owned by Resources, one made in code by its registry.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// One event of a clip: at `time` seconds into the clip, the handler registered as functionName
// (see AnimationEventHandlers) runs on the components of the playing object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    // The clip that fired it (set while it is being delivered).
    const class AnimationClip* clip = nullptr;
    // Whether it came from an animator state or a legacy Animation state.
    bool isFiredByAnimator = false;
    bool isFiredByLegacy = false;
};

class AnimationClip : public Object {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false);

    std::string GetTypeName() const override { return "engine::AnimationClip"; }

    float length() const { return length_; }
    void set_length(float seconds) { length_ = seconds < 0.0f ? 0.0f : seconds; }
    float frameRate() const { return frameRate_; }
    void set_frameRate(float fps) { frameRate_ = fps; }
    bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }
    WrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool legacy() const { return legacy_; }
    void set_legacy(bool legacy) { legacy_ = legacy; }
    bool empty() const { return length_ <= 0.0f; }

    // Events, kept ordered by time (events at the same time keep the order they were added).
    const std::vector<AnimationEvent>& events() const { return events_; }
    void set_events(std::vector<AnimationEvent> events);
    void AddEvent(AnimationEvent event);

    // Poses the object as the clip does at `time` seconds. Headless there is no pose: the call is
    // recorded (lastSampledTime, lastSampledObject) so callers and tests can read it back.
    void SampleAnimation(GameObject* go, float time);
    std::optional<float> lastSampledTime() const { return lastSampledTime_; }
    GameObject* lastSampledObject() const;

    // Reads {"name", "length", "loop", "frameRate", "events": [{"time" | "normalizedTime",
    // "function", "string", "float", "int"}]}. Throws std::runtime_error naming the fault.
    static void ReadJson(const nlohmann::json& json, AnimationClip& clip);

private:
    float length_ = 0.0f;
    float frameRate_ = 60.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    bool legacy_ = false;
    std::vector<AnimationEvent> events_;
    std::optional<float> lastSampledTime_;
    Ref<GameObject> lastSampledObject_;
};

} // namespace engine
