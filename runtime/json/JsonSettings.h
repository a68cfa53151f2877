#pragma once
// Per-call choices of the JSON mapper. The two styles are the two JSON writers records meet:
//
// - Style::ObjectMapper (the default): every listed member is written; an absent value
//   (std::nullopt: a missing string, list, map or record) is written as null; maps are objects.
// - Style::EngineUtility: the engine's own JSON utility. It writes no nulls: an absent string is
//   written as "", an absent list as [], an absent record as its default object, an absent number or
//   flag as 0 or false; map members are neither written nor read (that utility has no maps).
//
// Both styles read the same way: members by name, unknown members skipped, missing members and nulls
// keeping the value the record already holds.
//
// Date-times go through a converter: the one in the settings, else the process-wide one
// (SetDefaultDateTimeConverter in DateTimeConverter.h).

#include <memory>

namespace json {

class IDateTimeConverter;

enum class Style { ObjectMapper, EngineUtility };

struct Settings {
    Style style = Style::ObjectMapper;
    std::shared_ptr<const IDateTimeConverter> dateTime; // null: the process-wide converter
};

} // namespace json
