/*
 * Turns eased progress into values and hands them to a setter. Startup reads the start through the
 * getter and fixes the range or curve; Apply then computes from that stored start, so steps do not
 * accumulate error. From, where a kind supports it, swaps the ends beforehand and sets fromSet_,
 * which tells Startup to keep them; paths, punches and shakes inherit the refusing default.
 * Release empties the getter and setter, so neither Startup nor Apply may be called after it.
 */
#include "runtime/tween/TweenerPlugin.h"

#include "runtime/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace tween {

using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// Rounds just the offset, so a large start value never loses digits in a float. With a = 5, change
// = 10 and p = 0.26 the offset 2.6 becomes 3 and the result is 8.
int ValueTraits<int>::Lerp(int a, int change, float p) {
    return a + Mathf::RoundToInt(static_cast<float>(change) * p);
}

// ---- QuaternionPlugin

void QuaternionPlugin::Startup(bool relative) {
    // Skipping this after From also keeps a relative end from being applied twice.
    if (!fromSet_) {
        start_ = getter_();
        if (relative) {
            end_ = start_ * end_;
        }
    }
}

// The increment is ignored, so incremental loops repeat the same arc.
void QuaternionPlugin::Apply(float p, int /*increment*/) {
    setter_(Quaternion::SlerpUnclamped(start_, end_, p));
}

bool QuaternionPlugin::From(bool relative) {
    Quaternion current = getter_();
    start_ = relative ? current * end_ : end_;
    end_ = current;
    fromSet_ = true;
    setter_(start_);
    return true;
}

void QuaternionPlugin::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
}

// ---- EulerPlugin

void EulerPlugin::Startup(bool relative) {
    if (!fromSet_) {
        start_ = getter_().eulerAngles();
        if (relative) {
            // A relative end already is the change, so the mode plays no part: an offset of 720
            // turns twice even with Fast.
            change_ = end_;
            return;
        }
    }
    if (mode_ == RotateMode::Fast) {
        // From 350 to 10 this gives 20, where the plain difference would be -340.
        change_ = Vector3(Mathf::DeltaAngle(start_.x, end_.x), Mathf::DeltaAngle(start_.y, end_.y),
                          Mathf::DeltaAngle(start_.z, end_.z));
    } else {
        change_ = end_ - start_;
    }
}

// Loops add up through increment + p: with a change of 90, halfway through loop index 2 the angle
// is the start plus 225.
void EulerPlugin::Apply(float p, int increment) {
    setter_(Quaternion::Euler(start_ + change_ * (static_cast<float>(increment) + p)));
}

bool EulerPlugin::From(bool relative) {
    Vector3 current = getter_().eulerAngles();
    start_ = relative ? current + end_ : end_;
    end_ = current;
    fromSet_ = true;
    setter_(Quaternion::Euler(start_));
    return true;
}

void EulerPlugin::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
}

// ---- AlphaPlugin

void AlphaPlugin::Startup(bool relative) {
    if (!fromSet_) {
        start_ = getter_().a;
        if (relative) {
            end_ = start_ + end_;
        }
    }
    change_ = end_ - start_;
}

void AlphaPlugin::Apply(float p, int increment) {
    Color c = getter_();
    c.a = start_ + change_ * (static_cast<float>(increment) + p);
    setter_(c);
}

// With a current alpha of 1 and a given end of 0, start_ becomes 0 and end_ becomes 1, a fade-in.
// Writing the start at once keeps the old alpha from showing until the first step.
bool AlphaPlugin::From(bool relative) {
    Color c = getter_();
    float current = c.a;
    start_ = relative ? current + end_ : end_;
    end_ = current;
    fromSet_ = true;
    c.a = start_;
    setter_(c);
    return true;
}

void AlphaPlugin::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
}

// ---- PathPlugin

namespace {

constexpr int kSamplesPerSegment = 16;

// Gives p1 at t = 0 and p2 at t = 1, so neighbouring segments meet at their shared point; p0 and
// p3 shape the bend between.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

} // namespace

// Relative waypoints are offsets from the start, not from the waypoint before. lengths_ begins
// with 0 and gains 16 entries per segment, so two waypoints give 3 points, 2 segments and 33
// entries. The entries never decrease, which the binary search in PointAt needs.
void PathPlugin::Startup(bool relative) {
    Vector3 start = getter_();
    points_.clear();
    points_.push_back(start);
    for (Vector3 w : waypoints_) {
        points_.push_back(relative ? start + w : w);
    }
    lengths_.clear();
    length_ = 0.0f;
    lengths_.push_back(0.0f);
    std::size_t segments = points_.size() - 1;
    Vector3 previous = points_.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            Vector3 p = SegmentPoint(s, static_cast<float>(k) / kSamplesPerSegment);
            length_ += Vector3::Distance(previous, p);
            lengths_.push_back(length_);
            previous = p;
        }
    }
}

Vector3 PathPlugin::SegmentPoint(std::size_t segment, float t) const {
    const Vector3& a = points_[segment];
    const Vector3& b = points_[segment + 1];
    if (type_ == PathType::Linear) {
        return Vector3::LerpUnclamped(a, b, t);
    }
    // The ends continue straight, mirrored through the end points.
    Vector3 before = segment > 0 ? points_[segment - 1] : a * 2.0f - b;
    // On a two-point path from 0 to 10 the outer points are -10 and 20, which makes the curve a
    // straight line.
    Vector3 after = segment + 2 < points_.size() ? points_[segment + 2] : b * 2.0f - a;
    return CatmullRom(before, a, b, after, t);
}

Vector3 PathPlugin::PointAt(float fraction) const {
    // Without waypoints, or with all of them at the start, there is no length to divide up and the
    // first point is the answer.
    if (points_.size() < 2 || length_ <= 0.0f || fraction <= 0.0f) {
        return points_.empty() ? Vector3() : points_.front();
    }
    if (fraction >= 1.0f) {
        return points_.back();
    }
    float distance = fraction * length_;
    // Finds the first sample beyond the distance, stepping over zero-length stretches left by
    // duplicate waypoints. If k is 20 and the distance lies midway between samples 19 and 20, u is
    // 19.5 / 16 = 1.21875: segment 1 at t = 0.21875.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    std::size_t k = static_cast<std::size_t>(it - lengths_.begin());
    if (k == 0) {
        k = 1;
    }
    if (k >= lengths_.size()) {
        return points_.back();
    }
    float span = lengths_[k] - lengths_[k - 1];
    float within = span > 0.0f ? (distance - lengths_[k - 1]) / span : 0.0f;
    float u = (static_cast<float>(k - 1) + within) / kSamplesPerSegment;
    std::size_t segment = std::min(static_cast<std::size_t>(u), points_.size() - 2);
    return SegmentPoint(segment, u - static_cast<float>(segment));
}

void PathPlugin::Apply(float p, int increment) {
    Vector3 offset;
    // Shifts the path by its end minus its start for each earlier loop: from 0 to 10, loop index 2
    // adds 20.
    if (increment != 0 && points_.size() >= 2) {
        offset = (points_.back() - points_.front()) * static_cast<float>(increment);
    }
    setter_(PointAt(p) + offset);
}

void PathPlugin::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
}

// ---- PunchPlugin

void PunchPlugin::Startup(bool /*relative*/) {
    start_ = getter_();
}

// Vibrato 10 over 0.5 seconds gives 5 half waves. At p = 0.3 the sine is -1 and the amplitude 0.7,
// which an elasticity of 0.5 halves, so the offset is -0.35 of the punch. Elasticity 0 removes the
// swings to the far side, and the amplitude reaches 0 at p = 1.
Vector3 PunchPlugin::OffsetAt(float p) const {
    p = Mathf::Clamp01(p);
    int halfWaves = std::max(1, Mathf::RoundToInt(static_cast<float>(vibrato_) * duration_));
    float wave = std::sin(Mathf::PI * static_cast<float>(halfWaves) * p);
    float amplitude = 1.0f - p;
    if (wave < 0.0f) {
        amplitude *= Mathf::Clamp01(elasticity_);
    }
    return punch_ * (wave * amplitude);
}

void PunchPlugin::Apply(float p, int /*increment*/) {
    setter_(start_ + OffsetAt(p));
}

void PunchPlugin::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
}

// ---- ShakePlugin

namespace {

// The state wraps as it advances, and the same seed repeats the same numbers. Signed keeps the top
// 24 bits, which a float holds exactly, so the result cannot round up to 1.
struct SeededRandom {
    std::uint32_t state;
    std::uint32_t Next() {
        state += 0x9E3779B9u;
        std::uint32_t z = state;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return z ^ (z >> 16);
    }
    // In [-1, 1).
    float Signed() { return static_cast<float>(Next() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
};

} // namespace

ShakePlugin::ShakePlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                         Vector3 strength, int vibrato, float randomness, bool fadeOut, std::uint32_t seed)
    : getter_(std::move(getter)), setter_(std::move(setter)) {
    SeededRandom random{seed};
    // At least 2 segments leave one jolt before the final zero and keep the fade's divisor above
    // 0. With 5 segments and fadeOut the amplitudes are 1, 0.75, 0.5 and 0.25, then the zero
    // offset.
    int segments = std::max(2, Mathf::RoundToInt(static_cast<float>(vibrato) * duration));
    float spread = Mathf::Clamp(randomness, 0.0f, 180.0f) / 180.0f;
    auto randomDirection = [&]() {
        for (int attempt = 0; attempt < 16; ++attempt) {
            Vector3 d(strength.x != 0.0f ? random.Signed() : 0.0f,
                      strength.y != 0.0f ? random.Signed() : 0.0f,
                      strength.z != 0.0f ? random.Signed() : 0.0f);
            // A near-zero draw has no usable direction and is drawn again; after 16 failures a
            // fixed direction along the axes in use ends the search.
            if (d.sqrMagnitude() > 1e-4f) {
                return d.normalized();
            }
        }
        return Vector3(strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f,
                       strength.z != 0.0f ? 1.0f : 0.0f)
            .normalized();
    };
    Vector3 direction = randomDirection();
    for (int i = 0; i < segments - 1; ++i) {
        if (i > 0) {
            // Jolt back roughly the other way, deviating by up to `randomness` degrees.
            direction = Vector3::Slerp(-direction, randomDirection(), spread).normalized();
            // Blending opposed directions can cancel out, and a zero direction would lose the
            // jolt.
            if (direction.sqrMagnitude() == 0.0f) {
                direction = randomDirection();
            }
        }
        float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments - 1) : 1.0f;
        offsets_.push_back(Vector3::Scale(direction, strength) * amplitude);
    }
    offsets_.push_back(Vector3::zero());
}

void ShakePlugin::Startup(bool /*relative*/) {
    start_ = getter_();
}

// With 5 offsets, p = 0.5 gives u = 2.5, halfway from offsets_[1] to offsets_[2]. At p = 1 the
// index is held at 4 and f is 1, which lands on the final zero.
Vector3 ShakePlugin::OffsetAt(float p) const {
    p = Mathf::Clamp01(p);
    float u = p * static_cast<float>(offsets_.size());
    std::size_t segment = std::min(static_cast<std::size_t>(u), offsets_.size() - 1);
    float f = u - static_cast<float>(segment);
    Vector3 from = segment == 0 ? Vector3::zero() : offsets_[segment - 1];
    return Vector3::LerpUnclamped(from, offsets_[segment], f);
}

void ShakePlugin::Apply(float p, int /*increment*/) {
    setter_(start_ + OffsetAt(p));
}

void ShakePlugin::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
}

} // namespace tween
