#pragma once
// AuthUnit: the cloud save's anonymous authentication of this installation, with its retry, the
// periodic session refresh and the account's display name and avatar. Owned by BaaSSaveManager for
// the process; reaches the manager through its singleton accessor. The operations the manager
// calls are virtual so a start-up can be driven with a scripted unit.

#include "online/client/IServerAuthInfo.h"
#include "runtime/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace online {

class AuthUnit {
public:
    AuthUnit() = default;
    virtual ~AuthUnit();
    AuthUnit(const AuthUnit&) = delete;
    AuthUnit& operator=(const AuthUnit&) = delete;

    // Registers the signers and sets the game-server client up with read-only storage access.
    virtual void Init(const std::string& serverName);
    // With create and retry both true a failed attempt is repeated until one succeeds.
    virtual async::Task<std::shared_ptr<IServerAuthInfo>> AnonymousAuthAsync(bool create, bool retry);
    virtual void EnableAuthRefresh(bool enable);
    // A current session that has not expired.
    virtual bool IsAuthenticated() const;
    // An absent value keeps the account's current one; true when the server accepted the update.
    virtual async::Task<bool> UploadAccountInfoAsync(std::optional<std::string> displayName,
                                                     std::optional<std::string> avatarUrl);
};

} // namespace online
