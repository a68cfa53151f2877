/*
 * Converts festivals to text and back by searching the enum's JSON name table.
 */
#include "online/liveops/FestivalName.h"

namespace online {

std::string FestivalNameText(FestivalName name) {
    for (const auto& [value, text] : JsonEnumNames(static_cast<const FestivalName*>(nullptr))) {
        if (value == name) {
            return std::string(text);
        }
    }
    // A value without a name, such as 19, becomes "19", which ParseFestivalName does not read
    // back.
    return std::to_string(static_cast<int>(name));
}

std::optional<FestivalName> ParseFestivalName(std::string_view text) {
    for (const auto& [value, name] : JsonEnumNames(static_cast<const FestivalName*>(nullptr))) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace online
