// Reading numbers and booleans from text: the TryParse forms and the throwing Parse forms.

#include "runtime/base/Number.h"

#include "runtime/base/FormatException.h"
#include "runtime/base/TextUtil.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace base {

namespace {

// ---- Readers ------------------------------------------------------------------------------

// "[ws][sign]digits[ws]" into a magnitude; false on anything else or beyond limit.
bool ReadInteger(std::string_view text, std::uint64_t limitPositive, std::uint64_t limitNegative,
                 bool& negative, std::uint64_t& magnitude, bool& overflow) {
    std::string_view s = detail::Trim(text);
    overflow = false;
    negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return false;
    }
    std::uint64_t v = 0;
    for (char c : s) {
        if (!detail::IsDigit(c)) {
            return false;
        }
        if (v > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) {
            overflow = true;
        } else {
            v = v * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    if (overflow || v > (negative ? limitNegative : limitPositive)) {
        overflow = true;
        return false;
    }
    magnitude = v;
    return true;
}

template <class T> bool TryInt(std::string_view text, T& result, bool* overflowOut = nullptr) {
    using U = std::make_unsigned_t<T>;
    bool negative = false, overflow = false;
    std::uint64_t mag = 0;
    const auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    const std::uint64_t maxNegative = maxPositive + 1;
    if (!ReadInteger(text, maxPositive, maxNegative, negative, mag, overflow)) {
        result = 0;
        if (overflowOut != nullptr) {
            *overflowOut = overflow;
        }
        return false;
    }
    result = negative ? static_cast<T>(~static_cast<U>(mag) + 1) : static_cast<T>(mag);
    return true;
}

// "[ws][sign](digits[.digits]|.digits)[(e|E)[sign]digits][ws]", or NaN / Infinity forms.
template <class F> bool TryFloating(std::string_view text, F& result) {
    result = 0;
    std::string_view s = detail::Trim(text);
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (detail::EqualsIgnoreCase(body, "Infinity") || body == "\xE2\x88\x9E") {
        result = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    if (detail::EqualsIgnoreCase(s, "NaN")) {
        result = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    // Validate the shape first: from_chars would accept "inf", "nan" and hex forms the original refuses.
    std::size_t i = 0;
    std::size_t intDigits = 0, fracDigits = 0;
    while (i < body.size() && detail::IsDigit(body[i])) {
        ++i, ++intDigits;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && detail::IsDigit(body[i])) {
            ++i, ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0) {
        return false;
    }
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) {
            ++j;
        }
        std::size_t expStart = j;
        while (j < body.size() && detail::IsDigit(body[j])) {
            ++j;
        }
        if (j == expStart) {
            return false;
        }
        i = j;
    }
    if (i != body.size()) {
        return false;
    }
    F v = 0;
    std::from_chars_result r = std::from_chars(body.data(), body.data() + body.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity and too small as zero, like the original's reader on .NET 3+.
        bool tiny = false;
        for (std::size_t k = 0; k < body.size(); ++k) {
            if ((body[k] == 'e' || body[k] == 'E') && k + 1 < body.size() && body[k + 1] == '-') {
                tiny = true;
            }
        }
        v = tiny ? F(0) : std::numeric_limits<F>::infinity();
    } else if (r.ec != std::errc() || r.ptr != body.data() + body.size()) {
        return false;
    }
    result = negative ? -v : v;
    return true;
}

[[noreturn]] void ThrowParse(std::string_view text, const char* what) {
    throw FormatException("\"" + std::string(text) + "\" is not " + what);
}

} // namespace

bool TryParseInt(std::string_view text, int& result) {
    return TryInt(text, result);
}
bool TryParseLong(std::string_view text, std::int64_t& result) {
    return TryInt(text, result);
}
bool TryParseFloat(std::string_view text, float& result) {
    return TryFloating(text, result);
}
bool TryParseDouble(std::string_view text, double& result) {
    return TryFloating(text, result);
}

bool TryParseBool(std::string_view text, bool& result) {
    std::string_view s = detail::Trim(text);
    result = false;
    if (detail::EqualsIgnoreCase(s, "True")) {
        result = true;
        return true;
    }
    return detail::EqualsIgnoreCase(s, "False");
}

template <> int Parse<int>(std::string_view text) {
    int v;
    bool overflow = false;
    if (!TryInt(text, v, &overflow)) {
        if (overflow) {
            throw std::overflow_error("\"" + std::string(text) + "\" is out of the range of an int");
        }
        ThrowParse(text, "an integer");
    }
    return v;
}

template <> std::int64_t Parse<std::int64_t>(std::string_view text) {
    std::int64_t v;
    bool overflow = false;
    if (!TryInt(text, v, &overflow)) {
        if (overflow) {
            throw std::overflow_error("\"" + std::string(text) + "\" is out of the range of a long");
        }
        ThrowParse(text, "an integer");
    }
    return v;
}

template <> float Parse<float>(std::string_view text) {
    float v;
    if (!TryParseFloat(text, v)) {
        ThrowParse(text, "a number");
    }
    return v;
}

template <> double Parse<double>(std::string_view text) {
    double v;
    if (!TryParseDouble(text, v)) {
        ThrowParse(text, "a number");
    }
    return v;
}

template <> bool Parse<bool>(std::string_view text) {
    bool v;
    if (!TryParseBool(text, v)) {
        ThrowParse(text, "a boolean (True or False)");
    }
    return v;
}

} // namespace base
