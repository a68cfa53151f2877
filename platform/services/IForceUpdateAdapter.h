#pragma once
// IForceUpdateAdapter: what the game supplies to the force-update checker: its clock, whether the
// update prompt may be shown now, and the prompt itself. The checker owns its adapter.

#include "runtime/base/DateTime.h"

#include <functional>

namespace platform {

class IForceUpdateAdapter {
public:
    virtual ~IForceUpdateAdapter() = default;
    virtual base::DateTime NowTime() = 0;
    virtual bool IsReadyToShowUpdatePopup() = 0;
    // Shows the prompt; endAction runs once when it ends (never for a mandatory prompt).
    virtual void ShowUpdatePopup(bool mandatory, std::function<void()> endAction) = 0;
};

} // namespace platform
