#pragma once
// SpinWheelItem: one slot of a wheel of fortune (reward name, amount, chance in percent), and the
// wheel itself, SpinWheelData: the slots under the keys "0" to "11" in slot order. Built wheels are
// kept in the game record as JSON objects; ToRecord and FromRecord convert, a slot that does not
// read, or a wheel that is not the twelve slots, is logged and read as empty, so a damaged stored
// wheel is rebuilt rather than shown broken.

#include "runtime/base/OrderedMap.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonMapper.h"

#include <cstdint>
#include <string>

namespace game {

struct SpinWheelItem {
    std::string name;
    std::int32_t Value = 0;
    float chance = 0.0f;

    bool operator==(const SpinWheelItem&) const = default;

    HF_JSON_FIELDS(SpinWheelItem, name, Value, chance)
};

using SpinWheelData = base::OrderedMap<std::string, SpinWheelItem>;
using SpinWheelRecord = base::OrderedMap<std::string, json::Tree>;

// Every wheel has this many slots, under the keys "0" to "11".
inline constexpr int kSpinWheelSlots = 12;

SpinWheelRecord ToRecord(const SpinWheelData& wheel);
// The twelve slots in slot order; an empty wheel (built anew by its popup) when the stored one is
// not exactly the keys "0" to "11" or a slot does not read (logged with the caller's name).
SpinWheelData FromRecord(const SpinWheelRecord& stored, const char* caller);

} // namespace game
