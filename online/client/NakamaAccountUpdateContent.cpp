/*
 * Prints the profile fields of an account update for reading; an absent field and one set to empty
 * text look the same here, though they differ when sent.
 */
#include "online/client/NakamaAccountUpdateContent.h"

namespace online {

std::string NakamaAccountUpdateContent::ToString() const {
    auto v = [](const std::optional<std::string>& value) { return value.value_or(""); };
    return "UserName: " + v(userName_) + ", DisplayName: " + v(displayName_) +
           ", AvatarUrl: " + v(avatarUrl_) + ", LangTag: " + v(langTag_) + ", Location: " + v(location_) +
           ", Timezone: " + v(timezone_);
}

} // namespace online
