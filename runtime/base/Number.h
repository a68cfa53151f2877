#pragma once
// Numbers as text in the invariant culture, as the original's int/float/double ToString and Parse
// did: standard formats (D, F, N, P, X, G, E, R, C with an optional precision) and custom
// patterns ("0.##", "#,##0", "00", "0.0E+0", sections split by ';'). Doubles print by default
// with the shortest text that reads back exactly; floats with up to 7 significant digits. Ties
// round away from zero, as the original's formatter did. The readers accept leading and trailing
// white space and a leading sign, no thousands separators; floats also take a fraction, an
// exponent and "NaN"/"Infinity". Try forms never throw.

#include "runtime/base/FormatException.h"
#include "runtime/base/Result.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

// The default text of a number ("{0}" in a composite format).
std::string ToInvariant(double value);
std::string ToInvariant(float value);
template <std::integral T>
requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char>) std::string ToInvariant(T value) {
    return std::to_string(value);
}

// A number under a format string; an empty format is the default text. A malformed format (or
// D/X on a floating-point value) is an error result.
Result<std::string> FormatInteger(std::int64_t value, std::string_view format, int bits = 64);
Result<std::string> FormatUnsigned(std::uint64_t value, std::string_view format, int bits = 64);
Result<std::string> FormatDouble(double value, std::string_view format);
Result<std::string> FormatSingle(float value, std::string_view format);

// Readers (the original's int.TryParse, long.TryParse, float.TryParse, double.TryParse,
// bool.TryParse with the invariant culture). On failure the output is set to 0 / false.
bool TryParseInt(std::string_view text, int& result);
bool TryParseLong(std::string_view text, std::int64_t& result);
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);
// "True" or "False" in any case, surrounding white space allowed.
bool TryParseBool(std::string_view text, bool& result);

// Parse<int>, Parse<std::int64_t>, Parse<float>, Parse<double>, Parse<bool>: throw FormatException
// for malformed text and std::overflow_error for an integer out of range.
template <class T> T Parse(std::string_view text);

template <> int Parse<int>(std::string_view text);
template <> std::int64_t Parse<std::int64_t>(std::string_view text);
template <> float Parse<float>(std::string_view text);
template <> double Parse<double>(std::string_view text);
template <> bool Parse<bool>(std::string_view text);

} // namespace base
