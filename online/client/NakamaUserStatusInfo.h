#pragma once
// NakamaUserStatusInfo: one presence of the library, as followers and status events carry it. Made
// by the follow record and the status event record; a plain object they share with their readers.

#include "online/client/INakamaApiObjectWrapper.h"
#include "online/client/IServerUserStatusInfo.h"
#include "runtime/gameserver/ApiStatus.h"

#include <optional>

namespace online {

class NakamaUserStatusInfo : public IServerUserStatusInfo, public INakamaApiObjectWrapper<std::optional<gameserver::UserPresence>> {
public:
    NakamaUserStatusInfo() = default;

    std::optional<std::string> UserId() const override;
    std::optional<std::string> Status() const override;

    const std::optional<gameserver::UserPresence>& ApiObject() const override { return apiObject_; }
    void set_ApiObject(std::optional<gameserver::UserPresence> apiObject) override { apiObject_ = std::move(apiObject); }

    // "ApiObject: <presence>"
    std::string ToString() const override;

private:
    std::optional<gameserver::UserPresence> apiObject_;
};

} // namespace online
