#pragma once
// UTF-8 helpers for texts that leave the program (logs, echoes, reports): the length of one
// well-formed character, and a repair that replaces every ill-formed byte with U+FFFD, so a text
// cut or pasted together from outside input can always be written as JSON or shown.

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// The byte length of the well-formed UTF-8 character starting at `at` (1 to 4), or 0 when the bytes
// there are no such character (a stray continuation byte, an overlong form, a surrogate, a cut tail).
inline std::size_t Utf8CharLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80) {
        return 1;
    }
    std::size_t n = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        lo = b0 == 0xE0 ? 0xA0 : 0x80;
        hi = b0 == 0xED ? 0x9F : 0xBF;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        lo = b0 == 0xF0 ? 0x90 : 0x80;
        hi = b0 == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + n > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(text[at + i]);
        if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) {
            return 0;
        }
    }
    return n;
}

// The text with each byte that starts no well-formed character replaced by U+FFFD.
inline std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8CharLength(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

} // namespace base
