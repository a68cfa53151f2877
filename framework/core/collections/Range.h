#pragma once
// Range: a number range with a current value kept clamped into it, for designers' data. `min` need
// not be below `max` (only the constructor from a 2D vector orders them); clamping tests `min`
// first. Random values come from the framework's shared generator (the engine's Random). Plain value.

#include "runtime/engine/math/Vector2.h"

#include <string>

namespace fw {

struct Range {
    Range(float min, float max);
    Range(float min, float max, float current);
    explicit Range(const engine::Vector2& range);

    float current() const { return _current; }
    // Stores the value clamped into the range; an equal value changes nothing.
    void set_current(float value);
    float Clamp(float value) const;
    // A range of the same bounds whose current value starts again at min.
    Range Clone() const;
    static void Sort(Range& range) { (void)range; }
    static Range clamp01() { return Range(0.0f, 1.0f, 0.0f); }
    static Range clamp100() { return Range(0.0f, 100.0f, 0.0f); }

    // 0 min, 1 max, 2 current; other indexes throw std::out_of_range naming "index".
    float operator[](int index) const;
    void Set(int index, float value);

    bool IsEmpty() const { return min == 0.0f && max == 0.0f; }
    bool IsZeroLength() const { return min == max; }
    float Avarege() const { return (min + max) * 0.5f; }
    float length() const { return max - min; }
    // Divisions by a zero bound use the smallest positive float instead.
    float MinToMaxRatio() const;
    float MaxToMinRatio() const;
    float CurrentToMaxRatio() const;
    float CurrentOffset() const { return _current - min; }
    // (value - min) / length clamped to [0, 1]; 0 for a zero-length range.
    float Percentage(float value) const;
    // Not clamped; 0 for a zero-length range.
    float CurrentPercentage() const;
    float MappedPoint(float normalizedInput) const { return min + (max - min) * normalizedInput; }
    bool Contains(float point) const { return min <= point && point <= max; }
    // Uniform in [min, max].
    float GetRandom() const;
    float Random() const { return GetRandom(); }
    // Uniform integer in [trunc(min), trunc(max)); the lower one when they are equal.
    int IntRandom() const;
    void Negate();
    void Offset(float offset);
    void Spread(float value);
    void Scale(float scale);
    // "[Min - {0:##.###} , Max - {1:##.###}]".
    std::string ToString() const;

    float min;
    float max;

private:
    float _current = 0.0f;
};

} // namespace fw
