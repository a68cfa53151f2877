#pragma once
// CommonLockLevel: a lock that opens with the player's level (a feature shown from level N on). It
// re-checks on every level-up while enabled and on UpdateLock; OnUnlockAction runs when it opens.
// The badge is its CommonLock look. Owned by the engine; it lives with its object.

#include "game/ui/CommonLock.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/inject/Signal.h"

#include <functional>

namespace game {

// What a CommonLockLevel holds once it runs; a clone of its template starts without it.
struct CommonLockLevelRun {
    // Run when the lock opens (not when it is open from the start).
    std::function<void()> OnUnlockAction;
};

struct CommonLockLevelHeld {
    bool _checked = false;
    inject::ListenerId _levelUpListener = 0;
};

class CommonLockLevel : public CommonLock,
                        public base::FreshOnCopyFields<CommonLockLevelRun>,
                        private base::FreshOnCopyFields<CommonLockLevelHeld> {
    HF_COMPONENT(CommonLockLevel, "game::CommonLockLevel")
public:
    CommonLockLevel() = default;
    CommonLockLevel(const CommonLockLevel&) = default;

    int unlockLevel = 0;

    // Closed while the player's level is below the level.
    void SetUnlockLevel(int level);
    // Checks the player's level again.
    void UpdateLock();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
