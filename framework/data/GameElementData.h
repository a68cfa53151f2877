#pragma once
// A typed amount: so many units of a currency, pieces of an item, or the value of a named progress
// counter. Prices, rewards, restrictions, wallet entries and progress counters are lists of it.
// Equality compares the type and the key, never the value; += and -= change the left element and
// refuse (with a logged error, the left element unchanged) mismatched types, negative amounts and
// subtractions below zero. Sums that would pass the 32-bit range stop at its bound (logged), never
// wrap. A plain value; lists belong to the record that holds them.

#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>

namespace fw {

enum class GameElementType { Currency = 0, Item = 1, State = 2 };

// "Currency", "Item", "State", or the number for any other value.
std::string GameElementTypeName(GameElementType type);

struct GameElementData {
    GameElementType type = GameElementType::Currency;
    std::string key;
    std::int32_t value = 0;

    GameElementData() = default;
    GameElementData(GameElementType type_, std::string key_, std::int32_t value_)
        : type(type_), key(std::move(key_)), value(value_) {}

    // A Currency element keyed by the currency's name ("soft", "hard", "energy").
    static GameElementData CreateCurrency(std::string currencyName, std::int32_t value) {
        return {GameElementType::Currency, std::move(currencyName), value};
    }
    static GameElementData CreateItem(std::string itemId, std::int32_t value) {
        return {GameElementType::Item, std::move(itemId), value};
    }
    static GameElementData CreateState(std::string progressKey, std::int32_t value) {
        return {GameElementType::State, std::move(progressKey), value};
    }

    GameElementData Clone() const { return *this; }
    // "[GameElementData: Type=<type>, Key=<key>, Value = <value>]".
    std::string ToString() const;

    // Same type and same key (ordinal); the value is not compared.
    bool operator==(const GameElementData& other) const { return type == other.type && key == other.key; }
    // Equality of possibly absent elements: two absent ones are equal, absent and present are not.
    static bool Equals(const GameElementData* a, const GameElementData* b) {
        return (a == nullptr || b == nullptr) ? a == b : *a == *b;
    }

    // Adds right's value to this element (keys are not compared); a sum beyond the largest value
    // stays at the largest value.
    GameElementData& operator+=(const GameElementData& right);
    // Subtracts right's value from this element; never below zero.
    GameElementData& operator-=(const GameElementData& right);

    // a + b held to the 32-bit range; a sum that had to be held there is logged with the key of the
    // amount it belongs to.
    static std::int32_t SaturatedSum(std::int32_t a, std::int32_t b, const std::string& key);

    HF_JSON_FIELDS(GameElementData, type, key, value)
};

} // namespace fw
