#pragma once
// SpinWheelItem: one slot of a wheel of fortune (reward name, amount, chance in percent), and the
// wheel itself, SpinWheelData: the slots under the keys "0" to "11" in slot order. Built wheels are
// kept in the game record as JSON objects; ToRecord and FromRecord convert, a slot that does not
// read is logged and left out, so a damaged stored wheel is rebuilt rather than shown broken.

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

SpinWheelRecord ToRecord(const SpinWheelData& wheel);
// The slots that read; an empty wheel when any slot does not (logged with the caller's name).
SpinWheelData FromRecord(const SpinWheelRecord& stored, const char* caller);

} // namespace game
