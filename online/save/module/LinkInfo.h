#pragma once
// LinkInfo: what the last status refresh found for one social sign mode: whether the player is
// signed in with it on this device and whether that identity belongs to the current account, to
// another one or to none, with what the check read. Kept in memory by the link unit, one per mode.

#include "online/client/IServerAccountInfo.h"
#include "online/client/IServerAuthInfo.h"
#include "online/client/ISignAuthInfo.h"
#include "online/client/SignMode.h"
#include "online/save/module/SummaryInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace online {

enum class LinkStatus : int { Unknown = 0, NoSigned = 1, NoLinked = 2, LinkSelf = 3, LinkOther = 4 };

// What a refresh found changed for a recorded identity, waiting for the link change prompt.
enum class LinkChangeType : int { None = 0, Replace = 1, Logout = 2 };

std::string LinkStatusName(LinkStatus status);

class LinkInfo {
public:
    explicit LinkInfo(SignMode mode) : signMode(mode) {}

    SignMode signMode = SignMode::None;
    LinkStatus status = LinkStatus::Unknown;
    std::shared_ptr<ISignAuthInfo> signInfo;
    std::shared_ptr<IServerAccountInfo> accountInfo;
    std::shared_ptr<IServerAuthInfo> otherAuthInfo;
    std::optional<SummaryInfo> otherSummaryInfo;

    LinkInfo Clone() const { return *this; }
    // Sign-in, account and auth results by their status only: ids and tokens stay out of the log.
    std::string ToString() const;
};

} // namespace online
