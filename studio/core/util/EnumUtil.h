#pragma once
// EnumUtil: parsing an enumeration value from text: a member name (case-sensitive, from the names an
// enumeration declares with HF_JSON_ENUM) or a number. Static; any thread.

#include "runtime/json/JsonFields.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <type_traits>

namespace studio {

class EnumUtil {
public:
    // True with the value when the text names a member or holds a number; else false and zero.
    template <class E> static bool ToEnum(std::string_view text, E& out) {
        static_assert(std::is_enum_v<E>);
        out = E{};
        if constexpr (requires(const E* p) { JsonEnumNames(p); }) {
            for (const auto& [value, name] : JsonEnumNames(static_cast<const E*>(nullptr))) {
                if (name == text) {
                    out = value;
                    return true;
                }
            }
        }
        using U = std::underlying_type_t<E>;
        long long n = 0;
        const char* begin = text.data();
        const char* end = begin + text.size();
        auto [ptr, ec] = std::from_chars(begin, end, n);
        if (ec != std::errc() || ptr != end || text.empty()) {
            return false;
        }
        if (n < static_cast<long long>(std::numeric_limits<U>::min()) ||
            n > static_cast<long long>(std::numeric_limits<U>::max())) {
            return false;
        }
        out = static_cast<E>(static_cast<U>(n));
        return true;
    }
};

} // namespace studio
