#pragma once
// KickUnit: signs the account's other devices out once this installation's active record is on the
// server, and hears when another device signs this one out. Owned by BaaSSaveManager for the
// process. This build has the life-cycle calls the manager makes; the kick-out itself comes later.

#include "runtime/async/Task.h"

namespace online {

class KickUnit {
public:
    KickUnit() = default;
    virtual ~KickUnit();
    KickUnit(const KickUnit&) = delete;
    KickUnit& operator=(const KickUnit&) = delete;

    // Binds the unit to the main-thread dispatcher.
    virtual void InitThread();
    // Ends the listening when the application quits.
    virtual void QuitKicker();
    virtual async::Task<void> EndKickerAsync();
    virtual async::Task<void> StartKickerAsync();
    // True while another device is being signed out; the active record waits for it.
    virtual bool IsKickingOut() const { return false; }
    // Logs this installation into the kicker once its active record is on the server.
    virtual async::Task<void> LoginKickerAsync();
};

} // namespace online
