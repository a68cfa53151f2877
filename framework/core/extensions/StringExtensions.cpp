#include "framework/core/extensions/StringExtensions.h"

#include "runtime/base/Number.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace fw {

namespace {
// Length in bytes of the UTF-8 sequence starting with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

std::string Quotient(std::int32_t num, float divisor, const char* format, const char* suffix) {
    const float q = static_cast<float>(num) / divisor;
    return base::FormatSingle(q, format).value_or(base::ToInvariant(q)) + suffix;
}
} // namespace

std::vector<std::uint8_t> StringExtensions::ToByteArray(std::string_view s, Encoding encoding) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(s.size());
    if (encoding == Encoding::UTF8) {
        bytes.assign(s.begin(), s.end());
        return bytes;
    }
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = SequenceLength(c);
        bytes.push_back(n == 1 && c < 0x80 ? c : static_cast<std::uint8_t>('?'));
        i += n;
    }
    return bytes;
}

std::string StringExtensions::KiloFormat(std::int32_t num) {
    struct Band {
        std::int32_t from;
        float divisor;
        const char* format;
        const char* suffix;
    };
    static const Band bands[] = {{1000000000, 1e9f, "0.000", "G"},
                                 {10000000, 1e6f, "0.0", "M"},
                                 {1000000, 1e6f, "0.000", "M"},
                                 {10000, 1e3f, "0.0", "K"},
                                 {1000, 1e3f, "0.000", "K"}};
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        const Band& b = bands[i];
        if (num < b.from) {
            continue;
        }
        // Rounding can carry into the next unit ("1000.0K"): write it in that unit instead.
        const float q = static_cast<float>(num) / b.divisor;
        const int decimals = std::string_view(b.format) == "0.0" ? 1 : 3;
        const float rounded = std::round(q * std::pow(10.0f, decimals)) / std::pow(10.0f, decimals);
        if (rounded >= 1000.0f && i > 0) {
            const Band& next =
                std::string_view(bands[i - 1].suffix) == b.suffix ? bands[i - 2] : bands[i - 1];
            return Quotient(num, next.divisor, "0.000", next.suffix);
        }
        return Quotient(num, b.divisor, b.format, b.suffix);
    }
    return std::to_string(num);
}

std::string StringExtensions::KiloFormat(float num) {
    const double f = std::floor(static_cast<double>(num));
    if (!(f >= std::numeric_limits<std::int32_t>::min()) || f > std::numeric_limits<std::int32_t>::max()) {
        return KiloFormat(f > 0 ? std::numeric_limits<std::int32_t>::max()
                                : std::numeric_limits<std::int32_t>::min());
    }
    return KiloFormat(static_cast<std::int32_t>(f));
}

std::string StringExtensions::SSubstring(const std::string& str, int maxSize) {
    if (maxSize < 0) {
        maxSize = 0;
    }
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < str.size()) {
        const std::size_t n = SequenceLength(static_cast<unsigned char>(str[i]));
        const std::size_t u = n == 4 ? 2 : 1;
        if (units + u > static_cast<std::size_t>(maxSize)) {
            return str.substr(0, i) + "... TRUNCATED";
        }
        units += u;
        i += n;
    }
    return str;
}

std::string StringExtensions::ToTitle(const std::string& value) {
    std::string out = value;
    bool wordStart = true;
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalpha(c)) {
            ch = static_cast<char>(wordStart ? std::toupper(c) : std::tolower(c));
            wordStart = false;
        } else {
            wordStart = c < 0x80 && !std::isalnum(c) && c != '\'';
        }
    }
    return out;
}

} // namespace fw
