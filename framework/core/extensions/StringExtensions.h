#pragma once
// Text helpers: encoding to bytes, emptiness, abbreviated numbers ("12.3K"), truncation for logs and
// title case. Texts are UTF-8; lengths for truncation count UTF-16 code units, as the original did.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct StringExtensions {
    enum class Encoding { ASCII, UTF8 };
    static constexpr Encoding DefaultEncoding = Encoding::ASCII;

    // ASCII writes each character outside ASCII as one '?'.
    static std::vector<std::uint8_t> ToByteArray(std::string_view s, Encoding encoding);
    static std::vector<std::uint8_t> ToByteArray(std::string_view s) {
        return ToByteArray(s, DefaultEncoding);
    }
    static bool IsNullOrEmpty(const std::string* s) { return s == nullptr || s->empty(); }
    static bool IsNullOrEmpty(const std::string& s) { return s.empty(); }
    static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
    static bool IsNullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
    // 999 -> "999", 1000 -> "1.000K", 12345 -> "12.3K", 2500000 -> "2.500M". A value that rounds up
    // to 1000 of its unit is written in the next unit (999999 -> "1.000M").
    static std::string KiloFormat(std::int32_t num);
    static std::string KiloFormat(float num);
    // The text, or its first maxSize UTF-16 code units followed by "... TRUNCATED".
    static std::string SSubstring(const std::string& str, int maxSize);
    // Lower-cased, then each word's first letter upper-cased.
    static std::string ToTitle(const std::string& value);
};

} // namespace fw
