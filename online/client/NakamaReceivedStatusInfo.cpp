/*
 * Splits one presence event into the users who joined and the users who left, each wrapped in a
 * status record of its own. Both lists are built when the event is set; the event itself is kept
 * for ApiObject and for printing.
 */
#include "online/client/NakamaReceivedStatusInfo.h"

#include "online/client/NakamaUserStatusInfo.h"
#include "runtime/base/Format.h"

namespace online {

namespace {

IServerReceivedStatusInfo::StatusInfos Wrap(const std::vector<gameserver::UserPresence>& presences) {
    IServerReceivedStatusInfo::StatusInfos wrapped;
    for (const auto& presence : presences) {
        auto status = std::make_shared<NakamaUserStatusInfo>();
        status->set_ApiObject(presence);
        wrapped.push_back(std::move(status));
    }
    return wrapped;
}

} // namespace

void NakamaReceivedStatusInfo::set_ApiObject(std::optional<gameserver::StatusPresenceEvent> apiObject) {
    apiObject_ = std::move(apiObject);
    // Without an event both lists end up absent rather than empty, so a reader can tell it from an
    // event with no joins or leaves.
    joins_.reset();
    leaves_.reset();
    if (apiObject_) {
        // The library reads a missing list as an empty one; both are passed on as lists.
        joins_ = Wrap(apiObject_->joins);
        leaves_ = Wrap(apiObject_->leaves);
    }
}

std::string NakamaReceivedStatusInfo::ToString() const {
    return base::Format("{0}, {1}: {2}", NakamaResultInfo::ToString(), "_apiObject",
                        apiObject_ ? apiObject_->ToString() : std::string());
}

} // namespace online
