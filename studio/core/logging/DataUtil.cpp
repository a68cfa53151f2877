#include "studio/core/logging/DataUtil.h"

#include <array>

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
        if (i + 2 < body.size() && body[i + 1] == '-') {
            const auto hi = static_cast<unsigned char>(body[i + 2]);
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

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// True when [from, from + count) lies inside the key and holds no blank.
bool SolidRun(std::string_view key, long from, long count) {
    if (from < 0 || from + count > static_cast<long>(key.size())) {
        return false;
    }
    for (long i = from; i < from + count; ++i) {
        if (IsBlank(key[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string DataUtil::EncryptKey(std::string_view key, std::string_view pattern, int keepHead, int keepTail) {
    if (key.empty()) {
        return {};
    }
    const auto inClass = ParseClass(pattern);
    const long n = static_cast<long>(key.size());
    const long h = keepHead;
    const long t = keepTail;
    std::string out;
    out.reserve(key.size() + 1);
    for (long p = 0; p <= n; ++p) {
        const bool head = SolidRun(key, p - h, h);
        if (head && p < n && inClass[static_cast<unsigned char>(key[static_cast<std::size_t>(p)])] &&
            SolidRun(key, p + 1, t)) {
            out += '*';
            continue;
        }
        if (head && SolidRun(key, p, t)) {
            out += '*';
        }
        if (p < n) {
            out += key[static_cast<std::size_t>(p)];
        }
    }
    return out;
}

} // namespace studio
