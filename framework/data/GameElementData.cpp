/*
 * Adds and subtracts amounts of typed game elements without leaving the 32-bit range. The
 * operators refuse a mismatched type or a negative amount by logging it and leaving the left side
 * unchanged, so callers get no other sign of a refusal.
 */
#include "framework/data/GameElementData.h"

#include "runtime/engine/core/Debug.h"

#include <limits>

namespace fw {

std::string GameElementTypeName(GameElementType type) {
    switch (type) {
    case GameElementType::Currency:
        return "Currency";
    case GameElementType::Item:
        return "Item";
    case GameElementType::State:
        return "State";
    }
    // Reached by a value outside the named types, which then shows as its number.
    return std::to_string(static_cast<int>(type));
}

std::string GameElementData::ToString() const {
    return "[GameElementData: Type=" + GameElementTypeName(type) + ", Key=" + key +
           ", Value = " + std::to_string(value) + "]";
}

GameElementData& GameElementData::operator+=(const GameElementData& right) {
    if (type != right.type) {
        engine::Debug::LogError("Tried to modify GameElementData of different types.");
        return *this;
    }
    if (right.value < 0) {
        engine::Debug::LogError("Value cannot be negative");
        return *this;
    }
    value = SaturatedSum(value, right.value, key);
    return *this;
}

GameElementData& GameElementData::operator-=(const GameElementData& right) {
    if (type != right.type) {
        engine::Debug::LogError("Tried to modify GameElementData of different types.");
        return *this;
    }
    if (right.value < 0) {
        engine::Debug::LogError("Value cannot be negative");
        return *this;
    }
    // Taking 8 from 5 is refused as a whole and leaves 5; nothing is taken in part.
    if (value < right.value) {
        engine::Debug::LogError("Not enough " + key + " of type " + GameElementTypeName(type));
        return *this;
    }
    value -= right.value;
    return *this;
}

std::int32_t GameElementData::SaturatedSum(std::int32_t a, std::int32_t b, const std::string& key) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    // The sum is formed in 64 bits because overflow of signed 32-bit numbers is undefined. For
    // 2147483000 + 1000 it is 2147484000, above the largest value, so 2147483647 is returned.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > largest || sum < lowest) {
        const std::int64_t bound = sum > largest ? largest : lowest;
        engine::Debug::LogWarning("Adding " + std::to_string(b) + " to the " + std::to_string(a) + " of " + key +
                                  " passes the 32-bit range; it stays at " + std::to_string(bound));
        return static_cast<std::int32_t>(bound);
    }
    return static_cast<std::int32_t>(sum);
}

} // namespace fw
