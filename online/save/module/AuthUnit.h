#pragma once
// AuthUnit: the cloud save's anonymous authentication of this installation, with its retry, the
// periodic session refresh and the account's display name and avatar. Owned by BaaSSaveManager for
// the process; reaches the manager through its singleton accessor. The operations the manager
// calls are virtual so a start-up can be driven with a scripted unit.
//
// Retries and refresh checks wait on real time (the engine's real-time clock unless a clock is
// set). The refresh loop keeps its state apart from the unit, so a loop still waiting when the unit
// goes ends at its next wake-up without touching it; an authentication still on its way then ends
// with the answer it has, telling nobody.

#include "online/client/IServerAuthInfo.h"
#include "online/client/SignMode.h"
#include "online/save/module/UnitLifetime.h"
#include "runtime/async/IDelayClock.h"
#include "runtime/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace online {

class AuthUnit {
public:
    AuthUnit();
    virtual ~AuthUnit();
    AuthUnit(const AuthUnit&) = delete;
    AuthUnit& operator=(const AuthUnit&) = delete;

    // Registers the signers and sets the game-server client up with read-only storage access.
    virtual void Init(const std::string& serverName);
    // With create and retry both true a failed attempt is repeated until one succeeds (or the
    // service or the authentication feature is switched off meanwhile).
    virtual async::Task<std::shared_ptr<IServerAuthInfo>> AnonymousAuthAsync(bool create, bool retry);
    // One refresh loop at most runs while enabled; clearing ends it at its next wake-up.
    virtual void EnableAuthRefresh(bool enable);
    bool IsAutoRefreshing() const;
    // A current session that has not expired.
    virtual bool IsAuthenticated() const;
    // An absent value keeps the account's current one; true when the server accepted the update.
    virtual async::Task<bool> UploadAccountInfoAsync(std::optional<std::string> displayName,
                                                     std::optional<std::string> avatarUrl);
    // Tells the game's adapter about an authentication result (reported as a server action).
    void SendServerActionEvent(std::shared_ptr<IServerAuthInfo> authInfo);

    // The clock retries and refresh checks wait on; null: the engine's real time.
    void set_DelayClock(std::shared_ptr<async::IDelayClock> clock);

protected:
    // The sign mode the player linked last, reported with each authentication result. None until
    // the link unit keeps one.
    virtual SignMode LastLinkedSignMode() const { return SignMode::None; }

private:
    struct RefreshState {
        bool enabled = false; // _isAutoRefreshing
        bool running = false;
        std::shared_ptr<async::IDelayClock> clock;
        std::shared_ptr<async::IDelayClock> Clock();
    };

    void AutoRefreshAuthAsync();
    static async::Task<void> RunRefreshLoop(std::shared_ptr<RefreshState> state);
    static void SendServerActionEventOf(std::shared_ptr<IServerAuthInfo> authInfo);

    std::shared_ptr<RefreshState> _refresh;
    UnitLifetime _lifetime;
};

} // namespace online
