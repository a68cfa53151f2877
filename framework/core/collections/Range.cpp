/*
 * Holds two bounds and a current value, and derives ratios, percentages and random picks from
 * them. The current value goes through set_current, which relies on Clamp, while the bounds are
 * written directly and may be in either order. Moving the bounds leaves the current value alone.
 */
#include "framework/core/collections/Range.h"

#include "framework/core/extensions/SharedRandom.h"
#include "runtime/base/Format.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace fw {

namespace {
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// Keeps 0 / 0 from giving NaN: the ratio is then 0, while 5 over a zero bound still overflows to
// infinity.
float NonZero(float v) {
    return v == 0.0f ? kEpsilon : v;
}
} // namespace

Range::Range(float min, float max) : min(min), max(max) {
    set_current(min);
}

Range::Range(float min, float max, float current) : min(min), max(max) {
    set_current(current);
}

Range::Range(const engine::Vector2& range) : Range(std::min(range.x, range.y), std::max(range.x, range.y)) {}

// With min 10 and max 2, 5 gives 10 and 12 gives 2, because the min test comes first.
float Range::Clamp(float value) const {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

void Range::set_current(float value) {
    if (value == _current) {
        return;
    }
    _current = Clamp(value);
}

Range Range::Clone() const {
    return Range(min, max);
}

float Range::operator[](int index) const {
    switch (index) {
    case 0:
        return min;
    case 1:
        return max;
    case 2:
        return _current;
    default:
        throw std::out_of_range("index");
    }
}

void Range::Set(int index, float value) {
    switch (index) {
    case 0:
        min = value;
        return;
    case 1:
        max = value;
        return;
    case 2:
        set_current(value);
        return;
    default:
        throw std::out_of_range("index");
    }
}

float Range::MinToMaxRatio() const {
    return min / NonZero(max);
}
float Range::MaxToMinRatio() const {
    return max / NonZero(min);
}
float Range::CurrentToMaxRatio() const {
    return _current / NonZero(max);
}

float Range::Percentage(float value) const {
    if (min == max) {
        return 0.0f;
    }
    return std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

float Range::CurrentPercentage() const {
    if (min == max) {
        return 0.0f;
    }
    return (_current - min) / (max - min);
}

float Range::GetRandom() const {
    return SharedRandom::Range(min, max);
}

// The casts choose the integer overload and cut toward zero: -1.5 to 2.9 yields -1, 0 or 1.
int Range::IntRandom() const {
    return SharedRandom::Range(static_cast<int>(min), static_cast<int>(max));
}

void Range::Negate() {
    // [2, 5] becomes [-5, -2]; the saved min is needed because min is overwritten first.
    const float oldMin = min;
    min = -max;
    max = -oldMin;
}

void Range::Offset(float offset) {
    min += offset;
    max += offset;
}

// The width changes by value in total: [2, 4] with 2 gives [1, 5].
void Range::Spread(float value) {
    min -= value * 0.5f;
    max += value * 0.5f;
}

void Range::Scale(float scale) {
    min *= scale;
    max *= scale;
}

std::string Range::ToString() const {
    return base::Format("[Min - {0:##.###} , Max - {1:##.###}]", min, max);
}

} // namespace fw
