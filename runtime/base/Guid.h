#pragma once
// Guid: a 128-bit identifier as the original's Guid. NewGuid makes a random (version 4) one from
// the system's secure random source. Text forms: "D" (default) "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx",
// "N" 32 hex digits, "B" and "P" the D form in braces or parentheses; always lowercase. The readers
// take any of those forms, in either case, with surrounding white space. Plain value.

#include "runtime/base/Result.h"

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace base {

class Guid {
public:
    // The bytes in text order (the first byte is the first two hex digits of the text).
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    static const Guid Empty;
    static Guid NewGuid();

    const Bytes& bytes() const { return bytes_; }
    bool IsEmpty() const { return *this == Guid(); }

    std::string ToString() const; // "D"
    // "N", "D", "B", "P" (empty is "D"); other formats throw FormatException.
    std::string ToString(std::string_view format) const;
    Result<std::string> TryFormat(std::string_view format) const;

    // Parse throws FormatException; TryParse leaves Empty in result on failure.
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);
    static Result<Guid> ParseResult(std::string_view text);

    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes bytes_{};
};

inline constexpr Guid Guid::Empty{};

} // namespace base

template <> struct std::hash<base::Guid> {
    std::size_t operator()(const base::Guid& g) const noexcept {
        std::size_t h = 1469598103934665603ULL;
        for (std::uint8_t b : g.bytes()) {
            h = (h ^ b) * 1099511628211ULL;
        }
        return h;
    }
};
