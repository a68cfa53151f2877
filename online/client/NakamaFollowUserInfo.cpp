/*
 * Rebuilds the wrapped presences each time the status reply is written, so the list and its source
 * stay in step, and prints them after the base result text.
 */
#include "online/client/NakamaFollowUserInfo.h"

#include "online/client/NakamaUserStatusInfo.h"

namespace online {

void NakamaFollowUserInfo::set_ApiObject(std::optional<gameserver::ApiStatus> apiObject) {
    apiObject_ = std::move(apiObject);
    // Resetting first keeps an absent reply (no list) apart from a reply without presences (an
    // empty list).
    follows_.reset();
    if (!apiObject_) {
        return;
    }
    follows_.emplace();
    for (const auto& presence : apiObject_->presences) {
        auto status = std::make_shared<NakamaUserStatusInfo>();
        status->set_ApiObject(presence);
        follows_->push_back(std::move(status));
    }
}

std::string NakamaFollowUserInfo::ToString() const {
    std::string text = NakamaResultInfo::ToString() + ",\nFollows:\n";
    if (follows_) {
        for (std::size_t i = 0; i < follows_->size(); ++i) {
            text += (i > 0 ? ",\n" : "") + ((*follows_)[i] ? (*follows_)[i]->ToString() : std::string());
        }
    }
    return text;
}

} // namespace online
