#pragma once
// Text of the math types' numbers: fixed decimals in the invariant culture with the original's
// rounding (7 significant digits for floats, ties away from zero), so "(0.13, 2.50)" reads as the
// engine printed it.

#include <string>

namespace engine::detail {

// `value` with `decimals` digits after the point ("F2" for 2).
std::string FormatFixed(float value, int decimals);

} // namespace engine::detail
