#pragma once
// ForceUpdateChecker: compares the installed version with the one the publisher requires and, through
// its adapter, asks the player to update. The native side is the SDK stand-in, which journals the
// calls. One instance per engine world; main thread only.

#include "platform/services/ForceUpdateAdapter.h"
#include "platform/services/IForceUpdateInfo.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <functional>
#include <memory>

namespace platform {

class ForceUpdateChecker : public studio::GeneralDefaultSingleton<ForceUpdateChecker> {
public:
    void set_Adapter(std::shared_ptr<ForceUpdateAdapter> value);
    const std::shared_ptr<ForceUpdateAdapter>& Adapter() const { return _Adapter; }
    // Checks the installed version against the description; onEnd hears the mandatory flag of the
    // prompt that ended, or false when none was shown. The stand-in journals the minimum version
    // and shows no prompt.
    void CheckUpdate(const IForceUpdateInfo& info, const std::function<void(bool mandatory)>& onEnd);

private:
    std::shared_ptr<ForceUpdateAdapter> _Adapter;
};

} // namespace platform
