#pragma once
// Level tables compute in 64 bits and hand back 32-bit values; results beyond the range stop at
// its ends instead of wrapping.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace studio::levelmath {

inline std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

} // namespace studio::levelmath
