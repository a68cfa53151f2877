/*
 * Strips default values from a JSON tree by walking it recursively, testing each object member
 * before descending into it.
 */
#include "testing/servers/gameserver/WithoutUnsetFields.h"

namespace gameserver::local {

namespace {

bool IsUnset(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return true;
    case nlohmann::json::value_t::string:
        return value.get_ref<const std::string&>().empty();
    case nlohmann::json::value_t::boolean:
        return !value.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return value == 0;
    case nlohmann::json::value_t::array:
        return value.empty();
    // Objects land here, so {"a": {"b": 0}} becomes {"a": {}} and keeps its member.
    default:
        return false;
    }
}

} // namespace

nlohmann::json WithoutUnsetFields(nlohmann::json message) {
    if (message.is_object()) {
        for (auto it = message.begin(); it != message.end();) {
            if (IsUnset(it.value())) {
                // erase returns the next member, so only the other branch advances the iterator.
                it = message.erase(it);
            } else {
                it.value() = WithoutUnsetFields(std::move(it.value()));
                ++it;
            }
        }
    } else if (message.is_array()) {
        // Items are cleaned but not removed, which keeps list positions: [0, {"a": 0}] becomes [0,
        // {}].
        for (auto& item : message) {
            item = WithoutUnsetFields(std::move(item));
        }
    }
    return message;
}

} // namespace gameserver::local
