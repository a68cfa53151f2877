/*
 * Evaluates a curve through keyframes by cubic Hermite interpolation and edits its keys.
 * Everything rests on keys_ being sorted by time: the constructor and set_keys sort, while AddKey
 * inserts in place and MoveKey goes through it. Evaluate first brings the time into the range of
 * the keys, then finds the segment around it by binary search. Methods that take an index throw
 * std::out_of_range for a bad one.
 */
#include "runtime/engine/math/AnimationCurve.h"

#include "runtime/engine/math/Mathf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Blends the two values and the two facing tangents. Tangents are slopes per unit of time, so they
// are multiplied by dt to fit t, which runs from 0 to 1. For keys (0, 0) and (2, 10) with both
// tangents 5, t = 0.5 gives 1.25 + 5 - 1.25 = 5, a point on the straight line.
float HermiteSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) {
        return k1.value;
    }
    // One infinite tangent makes the segment a step that holds k0's value until the next key.
    // Without this, t = 0 would multiply zero by infinity and give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) {
        return k0.value;
    }
    float t = (time - k0.time) / dt;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    float h11 = t3 - t2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// Maps a time outside [start, end] back into it for the wrap mode; clamping modes clamp.
float WrapTime(float time, float start, float end, WrapMode mode) {
    float length = end - start;
    // All keys share one time, so there is no range to repeat over.
    if (length <= 0.0f) {
        return start;
    }
    switch (mode) {
    case WrapMode::Loop:
        // Wrapping works on the distance from the first key, so a curve need not start at time 0.
        return start + Mathf::Repeat(time - start, length);
    case WrapMode::PingPong:
        return start + Mathf::PingPong(time - start, length);
    default:
        return Mathf::Clamp(time, start, end);
    }
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; a single key gives a constant curve.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    // Flat tangents at both ends make the curve start and stop gently, passing the middle value at
    // half time.
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, value)});
    }
    return AnimationCurve({Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // NaN fails every comparison, so it would slip past the range checks below; it gets the first
    // key's value instead.
    if (keys_.size() == 1 || std::isnan(time)) {
        return keys_.front().value;
    }
    float start = keys_.front().time;
    float end = keys_.back().time;
    // A time exactly on the first or last key is not wrapped, so a looping curve still returns its
    // last value at its end.
    if (time < start) {
        time = WrapTime(time, start, end, preWrapMode_);
    } else if (time > end) {
        time = WrapTime(time, start, end, postWrapMode_);
    }
    // First key strictly after time; the segment is the one before it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    // Reached when time is on the last key, as after clamping; there is no later key to blend
    // with.
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    return HermiteSegment(*(next - 1), *next, time);
}

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    Sort();
}

// The reference is const so that callers can't change a time and break the order. It may dangle
// once keys are added, moved or removed.
const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index, "read");
    return keys_[static_cast<size_t>(index)];
}

// Only the new key's tangents are smoothed; its neighbours keep theirs. When the time is already
// taken, nothing changes and -1 is passed on.
int AnimationCurve::AddKey(float time, float value) {
    Keyframe key(time, value);
    int index = AddKey(key);
    if (index >= 0) {
        SmoothTangents(index, 0.0f);
    }
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    for (const Keyframe& k : keys_) {
        if (k.time == key.time) {
            return -1;
        }
    }
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

// Removes the key and inserts it again, so the returned index can differ: with times 0, 1, 2,
// moving key 0 to time 5 returns 2.
int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index, "move");
    Keyframe moved = key;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (static_cast<int>(i) != index && keys_[i].time == key.time) {
            // The wanted time belongs to another key, so only the value and tangents change.
            // AddKey would otherwise refuse the key after it was erased.
            moved.time = keys_[static_cast<size_t>(index)].time;
            break;
        }
    }
    keys_.erase(keys_.begin() + index);
    return AddKey(moved);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index, "remove");
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index, "smooth");
    size_t i = static_cast<size_t>(index);
    Keyframe& k = keys_[i];
    bool hasPrev = i > 0;
    bool hasNext = i + 1 < keys_.size();
    float slopeIn = hasPrev ? (k.value - keys_[i - 1].value) / (k.time - keys_[i - 1].time) : 0.0f;
    float slopeOut = hasNext ? (keys_[i + 1].value - k.value) / (keys_[i + 1].time - k.time) : 0.0f;
    // An end key has one neighbour and uses that slope for both sides; a lone key gets 0.
    if (!hasPrev) {
        slopeIn = slopeOut;
    }
    if (!hasNext) {
        slopeOut = slopeIn;
    }
    // weight 0 is the plain average; towards +1/-1 it leans on the outgoing/incoming slope.
    float w = Mathf::Clamp(weight, -1.0f, 1.0f);
    // With slopes 2 in and 4 out, weight 0 gives 3, weight 1 gives 4 and weight -1 gives 2.
    float tangent = slopeIn * (1.0f - w) * 0.5f + slopeOut * (1.0f + w) * 0.5f;
    k.inTangent = tangent;
    k.outTangent = tangent;
}

void AnimationCurve::Sort() {
    // Stable, so keys given with equal times keep their order, and Evaluate returns the value of
    // the last of them at that time.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::CheckIndex(int index, const char* operation) const {
    if (index < 0 || index >= length()) {
        throw std::out_of_range(fmt::format("AnimationCurve cannot {} key {}: the curve has {} keys (0..{})",
                                            operation, index, length(), length() - 1));
    }
}

} // namespace engine
