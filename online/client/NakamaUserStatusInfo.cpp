/*
 * Reads the user id and status out of the wrapped presence; with no presence set, both are none.
 */
#include "online/client/NakamaUserStatusInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::optional<std::string> NakamaUserStatusInfo::UserId() const {
    return apiObject_ ? std::optional<std::string>(apiObject_->user_id) : std::nullopt;
}

std::optional<std::string> NakamaUserStatusInfo::Status() const {
    if (!apiObject_) {
        return std::nullopt;
    }
    // A presence without a status gives empty text, which keeps it apart from having no presence
    // at all.
    return apiObject_->status.value_or(std::string());
}

std::string NakamaUserStatusInfo::ToString() const {
    return base::Format("{0}: {1}", "ApiObject", apiObject_ ? apiObject_->ToString() : std::string());
}

} // namespace online
