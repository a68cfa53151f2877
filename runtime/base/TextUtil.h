#pragma once
// Small text helpers shared by base's formatters and readers; `base::TrimBlanks`, `base::Trimmed`
// (a table cell or a setting read with the blanks around it left out) and `base::HexDigitValue` are
// for every layer.

#include <cstdint>
#include <string>
#include <string_view>

namespace base::detail {

inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace base::detail

namespace base {

// The text without the blanks (spaces, tabs, line ends) around it.
inline std::string_view TrimBlanks(std::string_view s) {
    return detail::Trim(s);
}
inline std::string Trimmed(std::string_view s) {
    return std::string(detail::Trim(s));
}

// The value of one hexadecimal digit (either case), or -1 for any other character.
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace base

namespace base::detail {

// Appends value in decimal with at least minDigits digits (zero-padded).
inline void AppendPadded(std::string& out, std::uint64_t value, int minDigits) {
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < minDigits; ++i) {
        out.push_back('0');
    }
    while (n > 0) {
        out.push_back(buf[--n]);
    }
}

// Number of times s[pos] repeats from pos.
inline int RepeatCount(std::string_view s, std::size_t pos) {
    std::size_t end = pos;
    while (end < s.size() && s[end] == s[pos]) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

inline char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace base::detail
