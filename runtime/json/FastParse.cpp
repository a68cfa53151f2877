#include "runtime/json/FastParse.h"

#include "runtime/base/TextUtil.h"
#include "runtime/base/Utf8.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace json {

namespace {

// Deeper texts go to nlohmann, whose parser keeps its own stack instead of recursing.
constexpr int MaxNesting = 256;

constexpr std::uint64_t Ones = 0x0101010101010101ULL;
constexpr std::uint64_t Highs = 0x8080808080808080ULL;

// For 8 bytes of a string, the high bit of every byte that ends a run of plain ASCII: a quote, a
// backslash, a control character or a byte of a multibyte sequence. Borrows may also flag bytes
// after a true one, so only the lowest flag is exact; that is the only one used.
constexpr std::uint64_t StopBytes(std::uint64_t x) {
    const std::uint64_t quote = x ^ (Ones * '"');
    const std::uint64_t backslash = x ^ (Ones * '\\');
    const std::uint64_t control = (x - Ones * 0x20) & ~x;
    return (x | control | ((quote - Ones) & ~quote) | ((backslash - Ones) & ~backslash)) & Highs;
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The scanners below take and return plain pointers, so the position stays in a register instead of
// going through the parser's memory on every byte.

// Skips the run of spaces at `p`, 8 at a time: pretty-printed text indents with them.
const char* SkipSpaces(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            std::uint64_t block;
            std::memcpy(&block, p, 8);
            const std::uint64_t others = block ^ (Ones * ' ');
            if (others != 0) {
                return p + std::countr_zero(others) / 8;
            }
            p += 8;
        }
    }
    while (p != end && *p == ' ') {
        ++p;
    }
    return p;
}

const char* SkipWhitespace(const char* p, const char* end) {
    while (p != end) {
        const char c = *p;
        if (c == ' ') {
            p = SkipSpaces(p, end);
        } else if (c == '\n' || c == '\r' || c == '\t') {
            ++p;
        } else {
            break;
        }
    }
    return p;
}

// Returns the first byte from `p` that is not plain printable ASCII (or `end`).
const char* SkipPlain(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            std::uint64_t block;
            std::memcpy(&block, p, 8);
            const std::uint64_t stops = StopBytes(block);
            if (stops != 0) {
                return p + std::countr_zero(stops) / 8;
            }
            p += 8;
        }
    }
    while (p != end && static_cast<unsigned char>(*p) >= 0x20 && static_cast<unsigned char>(*p) < 0x80 &&
           *p != '"' && *p != '\\') {
        ++p;
    }
    return p;
}

// Steps over one multibyte UTF-8 sequence at `p`, taking exactly what nlohmann takes: well-formed
// RFC 3629 sequences (no overlong forms, no surrogates, nothing past U+10FFFF). Null when invalid.
const char* SkipUtf8(const char* p, const char* end) {
    const std::size_t length = base::Utf8CharLength(std::string_view(p, static_cast<std::size_t>(end - p)), 0);
    return length >= 2 ? p + length : nullptr;
}

template <class String> void AppendUtf8(String& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        const char bytes[] = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 2);
    } else if (code < 0x10000) {
        const char bytes[] = {static_cast<char>(0xE0 | (code >> 12)),
                              static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 3);
    } else {
        const char bytes[] = {
            static_cast<char>(0xF0 | (code >> 18)), static_cast<char>(0x80 | ((code >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((code >> 6) & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
        out.append(bytes, 4);
    }
}

// Doubles that are exact up to 10^22, for numbers whose digits and exponent are small (most of them).
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

template <class Json> class Parser {
public:
    explicit Parser(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Document(Json& root) {
        // nlohmann skips one byte order mark at the very start, and nowhere else.
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) {
            p_ += 3;
        }
        SkipSpace();
        auto place = [&root](auto&& from) -> Json& {
            root = Json(std::forward<decltype(from)>(from));
            return root;
        };
        if (!Value(place, 0)) {
            return false;
        }
        SkipSpace();
        return p_ == end_;
    }

private:
    using String = typename Json::string_t;
    using Array = typename Json::array_t;
    using Object = typename Json::object_t;
    using Kind = typename Json::value_t;
    // ordered_json keeps members in a vector of pairs with const keys, which it copies (whole subtrees)
    // each time the vector grows; its members are gathered in members_ and moved in once, sized.
    static constexpr bool Ordered = std::is_same_v<Object, typename nlohmann::ordered_json::object_t>;

    // Called between all tokens; inlined, the common no-space case costs a compare.
    [[gnu::always_inline]] void SkipSpace() {
        if (p_ != end_ && static_cast<unsigned char>(*p_) <= ' ') {
            p_ = SkipWhitespace(p_, end_);
        }
    }

    [[gnu::always_inline]] bool Next(char c) {
        if (p_ != end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }

    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::memcmp(p_, word.data(), word.size()) != 0) {
            return false;
        }
        p_ += word.size();
        return true;
    }

    // `place(from)` constructs the value where it belongs from a kind or a finished container, and
    // returns it. Scalars are built there directly (by kind, then filled in, which skips the converting
    // constructors); containers are filled first and then moved there, since a place may lie in items_
    // or members_, which nested containers grow.
    template <class Place> bool Value(Place& place, int depth) {
        if (p_ == end_) {
            return false;
        }
        switch (*p_) {
        case '{': {
            if (depth >= MaxNesting) {
                return false;
            }
            Json object(Kind::object);
            if (!Members(object.template get_ref<Object&>(), depth + 1)) {
                return false;
            }
            place(std::move(object));
            return true;
        }
        case '[': {
            if (depth >= MaxNesting) {
                return false;
            }
            Json array(Kind::array);
            if (!Items(array.template get_ref<Array&>(), depth + 1)) {
                return false;
            }
            place(std::move(array));
            return true;
        }
        case '"': {
            ++p_;
            std::string_view text;
            bool escaped = false;
            if (!Text(text, escaped)) {
                return false;
            }
            place(Kind::string).template get_ref<String&>().assign(text.data(), text.size());
            return true;
        }
        case 't':
            if (!Word("true")) {
                return false;
            }
            place(Kind::boolean).template get_ref<typename Json::boolean_t&>() = true;
            return true;
        case 'f':
            if (!Word("false")) {
                return false;
            }
            place(Kind::boolean);
            return true;
        case 'n':
            if (!Word("null")) {
                return false;
            }
            place(Kind::null);
            return true;
        default:
            return Number(place);
        }
    }

    bool Items(Array& array, int depth) {
        ++p_;
        SkipSpace();
        if (Next(']')) {
            return true;
        }
        // Items go to a shared stack first, so the array is allocated once at its final size.
        const std::size_t first = items_.size();
        auto place = [this](auto&& from) -> Json& {
            return items_.emplace_back(std::forward<decltype(from)>(from));
        };
        for (;;) {
            if (!Value(place, depth)) {
                return false;
            }
            SkipSpace();
            if (Next(',')) {
                SkipSpace();
            } else if (Next(']')) {
                break;
            } else {
                return false;
            }
        }
        const auto begin = items_.begin() + static_cast<std::ptrdiff_t>(first);
        array.assign(std::make_move_iterator(begin), std::make_move_iterator(items_.end()));
        items_.erase(begin, items_.end());
        return true;
    }

    // Reads `"key"` and the colon, up to the value. An escaped key is copied to `escapedKey`, since
    // scratch_ is reused by the value's strings.
    bool Key(std::string_view& key, String& escapedKey) {
        bool escaped = false;
        if (!Next('"') || !Text(key, escaped)) {
            return false;
        }
        if (escaped) {
            escapedKey = key;
            key = escapedKey;
        }
        SkipSpace();
        if (!Next(':')) {
            return false;
        }
        SkipSpace();
        return true;
    }

    bool Members(Object& object, int depth) {
        ++p_;
        SkipSpace();
        if (Next('}')) {
            return true;
        }
        const std::size_t first = members_.size();
        for (;;) {
            std::string_view key;
            String escapedKey;
            if (!Key(key, escapedKey)) {
                return false;
            }
            if constexpr (Ordered) {
                // Members go to a shared stack first, so the object is allocated once at its final size.
                auto place = [&](auto&& from) -> Json& {
                    // A repeated key keeps its first place and takes the later value, as nlohmann does.
                    for (std::size_t i = first; i < members_.size(); ++i) {
                        if (members_[i].first == key) {
                            members_[i].second = Json(std::forward<decltype(from)>(from));
                            return members_[i].second;
                        }
                    }
                    return members_.emplace_back(key, std::forward<decltype(from)>(from)).second;
                };
                if (!Value(place, depth)) {
                    return false;
                }
            } else {
                auto place = [&](auto&& from) -> Json& {
                    auto member = object.lower_bound(key);
                    if (member != object.end() && member->first == key) {
                        // A repeated key takes the later value, as nlohmann's operator[] gives it.
                        member->second = Json(std::forward<decltype(from)>(from));
                        return member->second;
                    }
                    return object.emplace_hint(member, key, std::forward<decltype(from)>(from))->second;
                };
                if (!Value(place, depth)) {
                    return false;
                }
            }
            SkipSpace();
            if (Next(',')) {
                SkipSpace();
            } else if (Next('}')) {
                break;
            } else {
                return false;
            }
        }
        if constexpr (Ordered) {
            object.reserve(members_.size() - first);
            for (std::size_t i = first; i < members_.size(); ++i) {
                object.emplace_back(std::move(members_[i].first), std::move(members_[i].second));
            }
            members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(first), members_.end());
        }
        return true;
    }

    // Reads the rest of a string after its opening quote. `text` points into the document when the
    // string has no escapes (the usual case), else (`escaped`) into scratch_, until the next string.
    bool Text(std::string_view& text, bool& escaped) {
        const char* p = p_;
        const char* const start = p;
        const char* run = p; // the first byte not yet copied to scratch_
        for (;;) {
            p = SkipPlain(p, end_);
            if (p == end_) {
                return false;
            }
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                if (escaped) {
                    scratch_.append(run, p);
                    text = scratch_;
                } else {
                    text = std::string_view(start, static_cast<std::size_t>(p - start));
                }
                p_ = p + 1;
                return true;
            }
            if (c == '\\') {
                if (!escaped) {
                    scratch_.clear();
                    escaped = true;
                }
                scratch_.append(run, p);
                p_ = p + 1;
                if (!Escape(scratch_)) {
                    return false;
                }
                p = run = p_;
            } else if (c < 0x20 || (p = SkipUtf8(p, end_)) == nullptr) {
                return false;
            }
        }
    }

    bool Hex4(std::uint32_t& code) {
        if (end_ - p_ < 4) {
            return false;
        }
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = base::HexDigitValue(p_[i]);
            if (digit < 0) {
                return false;
            }
            code = code << 4 | static_cast<std::uint32_t>(digit);
        }
        p_ += 4;
        return true;
    }

    // Reads an escape after its backslash.
    bool Escape(String& out) {
        if (p_ == end_) {
            return false;
        }
        const char c = *p_++;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out.push_back(c);
            return true;
        case 'b':
            out.push_back('\b');
            return true;
        case 'f':
            out.push_back('\f');
            return true;
        case 'n':
            out.push_back('\n');
            return true;
        case 'r':
            out.push_back('\r');
            return true;
        case 't':
            out.push_back('\t');
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        std::uint32_t code = 0;
        if (!Hex4(code)) {
            return false;
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate counts only with an escaped low one right after; nlohmann refuses the rest.
            std::uint32_t low = 0;
            if (!Next('\\') || !Next('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
        }
        AppendUtf8(out, code);
        return true;
    }

    // Number kinds as nlohmann gives them: an integer (no fraction, no exponent) is unsigned when not
    // negative and signed when negative, as long as it fits 64 bits; everything else is a double.
    template <class Place> bool Number(Place& place) {
        const char* const start = p_;
        const char* const end = end_;
        const char* p = start;
        const bool negative = *p == '-';
        if (negative) {
            ++p;
        }
        if (p == end || !IsDigit(*p)) {
            return false;
        }
        // All digits, the fraction's too, while they fit; `overflow` once they do not.
        constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t digits = 0;
        bool overflow = false;
        auto take = [&](char c) {
            const auto digit = static_cast<std::uint64_t>(c - '0');
            if (overflow || digits > (Max - digit) / 10) {
                overflow = true;
            } else {
                digits = digits * 10 + digit;
            }
        };
        if (*p == '0') {
            ++p;
        } else {
            do {
                take(*p++);
            } while (p != end && IsDigit(*p));
        }
        bool integer = true;
        int scale = 0; // the power of ten `digits` is to be multiplied by
        if (p != end && *p == '.') {
            if (++p == end || !IsDigit(*p)) {
                return false;
            }
            do {
                take(*p++);
                --scale;
            } while (p != end && IsDigit(*p));
            integer = false;
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            const bool below = ++p != end && *p == '-';
            if (p != end && (*p == '-' || *p == '+')) {
                ++p;
            }
            if (p == end || !IsDigit(*p)) {
                return false;
            }
            int exponent = 0;
            do {
                // Past any double's range either way; from_chars sorts those out.
                exponent = std::min(exponent * 10 + (*p++ - '0'), 100000);
            } while (p != end && IsDigit(*p));
            scale += below ? -exponent : exponent;
            integer = false;
        }
        p_ = p;
        if (!overflow) {
            if (integer && !negative) {
                place(Kind::number_unsigned).template get_ref<typename Json::number_unsigned_t&>() = digits;
                return true;
            }
            if (integer && digits <= std::uint64_t{1} << 63) {
                // Wraps modulo 2^64 into the negative value, -2^63 included.
                place(Kind::number_integer).template get_ref<typename Json::number_integer_t&>() =
                    static_cast<std::int64_t>(0 - digits);
                return true;
            }
            if (!integer && digits <= std::uint64_t{1} << 53 && scale >= -22 && scale <= 22) {
                // Both operands are exact doubles, so the one rounding gives the correctly rounded value.
                double value = static_cast<double>(digits);
                value = scale < 0 ? value / PowersOfTen[-scale] : value * PowersOfTen[scale];
                place(Kind::number_float).template get_ref<typename Json::number_float_t&>() =
                    negative ? -value : value;
                return true;
            }
        }
        double value = 0;
        const auto [stop, error] = std::from_chars(start, p, value);
        // from_chars reports overflow and underflow alike, and keeps no value; nlohmann refuses the one
        // and keeps strtod's zero for the other, so both are left to it.
        if (error != std::errc{} || stop != p || !std::isfinite(value)) {
            return false;
        }
        place(Kind::number_float).template get_ref<typename Json::number_float_t&>() = value;
        return true;
    }

    const char* p_;
    const char* end_;
    // Items of the arrays being read, innermost last.
    std::vector<Json> items_;
    // Members of the ordered objects being read, innermost last.
    std::vector<std::pair<String, Json>> members_;
    // The text of the last string with escapes.
    String scratch_;
};

template <class Json> bool Parse(std::string_view text, Json& out) noexcept {
    try {
        Json root;
        Parser<Json> parser(text);
        if (!parser.Document(root)) {
            return false;
        }
        out = std::move(root);
        return true;
    } catch (...) {
        // Out of memory, most likely; nlohmann then reports it the way it always has.
        return false;
    }
}

} // namespace

bool FastParse(std::string_view text, nlohmann::json& out) {
    return Parse(text, out);
}

bool FastParse(std::string_view text, nlohmann::ordered_json& out) {
    return Parse(text, out);
}

} // namespace json
