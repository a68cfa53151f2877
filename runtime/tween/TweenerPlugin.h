#pragma once
// TweenerPlugin: how one kind of value tween reads, interpolates and writes its value. A Tweener
// owns one plugin; the plugin owns the getter and setter. Plugins for plain values (float, int,
// vectors, colours, quaternions), Euler rotations, colour alpha, paths, punch and shake live here.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/math/Vector4.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tween {

class TweenerPlugin {
public:
    virtual ~TweenerPlugin() = default;
    // Reads the start value (unless From set it) and works out the change; relative makes the
    // given end an offset from the start.
    virtual void Startup(bool relative) = 0;
    // Writes the value at eased progress p of loop `increment` (the number of earlier loops, for
    // incremental loops; 0 otherwise).
    virtual void Apply(float p, int increment) = 0;
    // Turns the tween round: the current value becomes the end, the given end (or current + end
    // when relative) the start, which is written at once. False when this kind cannot do that.
    virtual bool From(bool relative) {
        (void)relative;
        return false;
    }
    virtual void Release() = 0;
};

// How Euler-angle rotation tweens turn: Fast takes the shorter way on each axis; FastBeyond360
// turns by the full difference of the angles (e.g. 0 to 720 spins twice).
enum class RotateMode { Fast, FastBeyond360 };

enum class PathType { Linear, CatmullRom };

template <class T> struct ValueTraits {
    static T Lerp(const T& a, const T& change, float p) { return a + change * p; }
};

template <> struct ValueTraits<int> { static int Lerp(int a, int change, float p); };

template <> struct ValueTraits<engine::Color> {
    static engine::Color Lerp(const engine::Color& a, const engine::Color& change, float p) {
        return a + change * p;
    }
};

// A plain value: value = start + change * (increment + p).
template <class T> class ValuePlugin : public TweenerPlugin {
public:
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Startup(bool relative) override {
        if (!fromSet_) {
            start_ = getter_();
            if (relative) {
                end_ = start_ + end_;
            }
        }
        change_ = end_ - start_;
    }
    void Apply(float p, int increment) override {
        T base = increment == 0 ? start_ : start_ + change_ * increment;
        setter_(ValueTraits<T>::Lerp(base, change_, p));
    }
    bool From(bool relative) override {
        T current = getter_();
        start_ = relative ? current + end_ : end_;
        end_ = current;
        fromSet_ = true;
        setter_(start_);
        return true;
    }
    void Release() override {
        getter_ = nullptr;
        setter_ = nullptr;
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T start_{};
    T change_{};
    bool fromSet_ = false;
};

// Quaternion by spherical interpolation (relative: the end is applied on top of the start).
class QuaternionPlugin : public TweenerPlugin {
public:
    QuaternionPlugin(std::function<engine::Quaternion()> getter,
                     std::function<void(engine::Quaternion)> setter, engine::Quaternion end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    void Startup(bool relative) override;
    void Apply(float p, int increment) override;
    bool From(bool relative) override;
    void Release() override;

private:
    std::function<engine::Quaternion()> getter_;
    std::function<void(engine::Quaternion)> setter_;
    engine::Quaternion end_;
    engine::Quaternion start_;
    bool fromSet_ = false;
};

// A rotation tweened through its Euler angles (degrees).
class EulerPlugin : public TweenerPlugin {
public:
    EulerPlugin(std::function<engine::Quaternion()> getter, std::function<void(engine::Quaternion)> setter,
                engine::Vector3 endEuler, RotateMode mode)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endEuler), mode_(mode) {}
    void Startup(bool relative) override;
    void Apply(float p, int increment) override;
    bool From(bool relative) override;
    void Release() override;

private:
    std::function<engine::Quaternion()> getter_;
    std::function<void(engine::Quaternion)> setter_;
    engine::Vector3 end_;
    RotateMode mode_;
    engine::Vector3 start_;
    engine::Vector3 change_;
    bool fromSet_ = false;
};

// Only the alpha of a colour; the colour's other channels are read afresh at every step, so
// another tween may change them meanwhile.
class AlphaPlugin : public TweenerPlugin {
public:
    AlphaPlugin(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                float endAlpha)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endAlpha) {}
    void Startup(bool relative) override;
    void Apply(float p, int increment) override;
    bool From(bool relative) override;
    void Release() override;

private:
    std::function<engine::Color()> getter_;
    std::function<void(engine::Color)> setter_;
    float end_;
    float start_ = 0.0f;
    float change_ = 0.0f;
    bool fromSet_ = false;
};

// A point moved along waypoints, starting from its current position, at constant speed along
// the path (Catmull-Rom curve through the points, or straight segments).
class PathPlugin : public TweenerPlugin {
public:
    PathPlugin(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
               std::vector<engine::Vector3> waypoints, PathType type)
        : getter_(std::move(getter)), setter_(std::move(setter)), waypoints_(std::move(waypoints)),
          type_(type) {}
    void Startup(bool relative) override;
    void Apply(float p, int increment) override;
    void Release() override;
    // The point at a fraction [0,1] of the path's length (after Startup).
    engine::Vector3 PointAt(float fraction) const;
    float length() const { return length_; }

private:
    engine::Vector3 SegmentPoint(std::size_t segment, float t) const;

    std::function<engine::Vector3()> getter_;
    std::function<void(engine::Vector3)> setter_;
    std::vector<engine::Vector3> waypoints_;
    PathType type_;
    std::vector<engine::Vector3> points_; // start, then the waypoints
    // Cumulative length at each sample; samples are kSamplesPerSegment per segment.
    std::vector<float> lengths_;
    float length_ = 0.0f;
};

// A decaying back-and-forth kick from the start value, ending where it started.
class PunchPlugin : public TweenerPlugin {
public:
    PunchPlugin(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                engine::Vector3 punch, float duration, int vibrato, float elasticity)
        : getter_(std::move(getter)), setter_(std::move(setter)), punch_(punch), duration_(duration),
          vibrato_(vibrato), elasticity_(elasticity) {}
    void Startup(bool relative) override;
    void Apply(float p, int increment) override;
    void Release() override;
    // Offset from the start at progress p.
    engine::Vector3 OffsetAt(float p) const;

private:
    std::function<engine::Vector3()> getter_;
    std::function<void(engine::Vector3)> setter_;
    engine::Vector3 punch_;
    float duration_;
    int vibrato_;
    float elasticity_;
    engine::Vector3 start_;
};

// Random jolts around the start value within `strength` on each axis, from a seeded generator so a
// run is repeatable; ends where it started.
class ShakePlugin : public TweenerPlugin {
public:
    ShakePlugin(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                float duration, engine::Vector3 strength, int vibrato, float randomness, bool fadeOut,
                std::uint32_t seed);
    void Startup(bool relative) override;
    void Apply(float p, int increment) override;
    void Release() override;
    engine::Vector3 OffsetAt(float p) const;

private:
    std::function<engine::Vector3()> getter_;
    std::function<void(engine::Vector3)> setter_;
    engine::Vector3 start_;
    std::vector<engine::Vector3> offsets_; // one per segment end; the last is zero
};

} // namespace tween
