/*
 * Converts receive types to names and back by searching the one list from HF_JSON_ENUM, which
 * keeps both directions in step.
 */
#include "platform/messaging/CloudMessagingReceiveType.h"

namespace platform {

const char* CloudMessagingReceiveTypeName(CloudMessagingReceiveType type) {
    for (const auto& [value, name] : JsonEnumNames(static_cast<const CloudMessagingReceiveType*>(nullptr))) {
        if (value == type) {
            return name.data();
        }
    }
    // Reached by a number outside the enum, such as 3 from a cast.
    return "Unknown";
}

std::optional<CloudMessagingReceiveType> ParseCloudMessagingReceiveType(std::string_view text) {
    for (const auto& [value, name] : JsonEnumNames(static_cast<const CloudMessagingReceiveType*>(nullptr))) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace platform
