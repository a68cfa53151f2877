/*
 * Masks the middle of each long enough run of non-blank characters. The pattern becomes a table of
 * admitted bytes, the key is repaired to valid UTF-8 and cut into characters, and one pass then
 * decides at each position whether to hide, mark or copy.
 */
#include "studio/core/logging/DataUtil.h"

#include "runtime/base/Utf8.h"

#include <array>
#include <vector>

namespace studio {

namespace {

// The characters of a one-character class "[...]" (ranges "a-f" and single characters); a pattern
// of another form admits nothing.
std::array<bool, 256> ParseClass(std::string_view pattern) {
    std::array<bool, 256> in{};
    if (pattern.size() < 2 || pattern.front() != '[') {
        return in;
    }
    const auto close = pattern.find(']', 1);
    if (close == std::string_view::npos) {
        return in;
    }
    const std::string_view body = pattern.substr(1, close - 1);
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto lo = static_cast<unsigned char>(body[i]);
        // A dash makes a range only when a character follows it inside the brackets, so "[a-]"
        // admits "a" and "-".
        if (i + 2 < body.size() && body[i + 1] == '-') {
            const auto hi = static_cast<unsigned char>(body[i + 2]);
            // The counter is wider than a byte, so a range ending at 255 still terminates. A
            // reversed range adds nothing.
            for (unsigned c = lo; c <= hi; ++c) {
                in[c] = true;
            }
            i += 2;
        } else {
            in[lo] = true;
        }
    }
    return in;
}

bool IsBlank(std::string_view c) {
    return c == " " || c == "\t" || c == "\n" || c == "\r" || c == "\v" || c == "\f";
}

// True when characters [from, from + count) lie inside the key and none is blank.
bool SolidRun(const std::vector<std::string_view>& chars, long from, long count) {
    // Checked before indexing, since callers pass starts below zero and ends past the key. A count
    // of zero holds at every position from 0 to the size.
    if (from < 0 || from + count > static_cast<long>(chars.size())) {
        return false;
    }
    for (long i = from; i < from + count; ++i) {
        if (IsBlank(chars[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}

} // namespace

// With the defaults, "0123456789" gives "0123***6789": positions 4 and 5 are hidden, and position
// 6 gets a mark in front of it but is kept.
std::string DataUtil::EncryptKey(std::string_view key, std::string_view pattern, int keepHead, int keepTail) {
    if (key.empty()) {
        return {};
    }
    const auto inClass = ParseClass(pattern);
    // Characters, not bytes: a mark is never put inside a multi-byte character.
    const std::string text = base::ValidUtf8(key);
    // These views point into text, which must stay alive and unchanged while they are used.
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = base::Utf8CharLength(text, i);
        chars.emplace_back(text.data() + i, len);
        i += len;
    }
    const long n = static_cast<long>(chars.size());
    const long h = keepHead;
    const long t = keepTail;
    std::string out;
    out.reserve(text.size() + 1);
    // Runs one step past the last character so that a mark can also fall at the end: with keepTail
    // 0, "0123" becomes "0123*".
    for (long p = 0; p <= n; ++p) {
        const bool head = SolidRun(chars, p - h, h);
        const std::string_view c = p < n ? chars[static_cast<std::size_t>(p)] : std::string_view();
        if (head && c.size() == 1 && inClass[static_cast<unsigned char>(c[0])] && SolidRun(chars, p + 1, t)) {
            out += '*';
            continue;
        }
        if (head && SolidRun(chars, p, t)) {
            out += '*';
        }
        out += c;
    }
    return out;
}

} // namespace studio
