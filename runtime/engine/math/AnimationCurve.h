#pragma once
// AnimationCurve: a float function of time given by keyframes, evaluated by cubic Hermite
// interpolation between neighbouring keys with their in/out tangents, and extended before the
// first and after the last key by a wrap mode. Shared by tween easing and the animator. A plain
// value that owns its keys (kept sorted by time).

#include <initializer_list>
#include <vector>

namespace engine {

// How a curve or clip continues outside its keys. Once, Clamp, Default and ClampForever all hold
// the end value for a curve.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

// One key. Weights are kept for round trips but evaluation treats every key as unweighted.
// An infinite tangent makes the segment a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_, float inWeight_,
                       float outWeight_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_), inWeight(inWeight_),
          outWeight(outWeight_), weightedMode(WeightedMode::Both) {}

    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat ends between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys; the key's value for a single key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Key by index; an index outside [0, length) is a programming error.
    const Keyframe& operator[](int index) const;

    // Adds a key with smooth tangents (the slope between its neighbours); returns its index, or -1
    // when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index`; returns its new index. When another key already sits at key.time the
    // moved key keeps its old time.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Makes key `index`'s tangents the weighted average of the slopes to its neighbours.
    void SmoothTangents(int index, float weight);
    void ClearKeys() { keys_.clear(); }

    WrapMode preWrapMode() const { return preWrapMode_; }
    void set_preWrapMode(WrapMode mode) { preWrapMode_ = mode; }
    WrapMode postWrapMode() const { return postWrapMode_; }
    void set_postWrapMode(WrapMode mode) { postWrapMode_ = mode; }

    bool operator==(const AnimationCurve&) const = default;

private:
    void Sort();
    void CheckIndex(int index, const char* operation) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrapMode_ = WrapMode::ClampForever;
    WrapMode postWrapMode_ = WrapMode::ClampForever;
};

} // namespace engine
