#pragma once
// The original's Math.Round: halves go to the even neighbour unless AwayFromZero is asked for.
// Round(value, digits) scales by 10^digits, rounds and scales back, as the original did, so a
// value such as 2.135 (stored as 2.13499...) rounds to 2.13.

#include <cmath>
#include <stdexcept>
#include <string>

namespace base {

enum class MidpointRounding { ToEven, AwayFromZero };

class Math {
public:
    static double Round(double value, MidpointRounding mode = MidpointRounding::ToEven) {
        if (mode == MidpointRounding::AwayFromZero) {
            return std::round(value);
        }
        return std::nearbyint(value); // the default rounding mode is to nearest, ties to even
    }

    // digits in 0..15; others throw std::out_of_range.
    static double Round(double value, int digits, MidpointRounding mode = MidpointRounding::ToEven) {
        if (digits < 0 || digits > 15) {
            throw std::out_of_range("Math::Round: digits must be in 0..15, not " + std::to_string(digits));
        }
        if (std::abs(value) >= 1e16 || !std::isfinite(value)) {
            return value;
        }
        static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        double power = kPowers[digits];
        return Round(value * power, mode) / power;
    }

    static float Round(float value, MidpointRounding mode = MidpointRounding::ToEven) {
        return static_cast<float>(Round(static_cast<double>(value), mode));
    }
};

} // namespace base
