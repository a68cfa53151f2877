#pragma once
// ForceUpdateAdapter: the game's side of the force-update checker: the game record's clock, a prompt
// that waits for the force-update A/B answer, and the prompt itself, which the A/B test may skip
// when the update is optional. Owned by the checker.

#include "platform/services/IForceUpdateAdapter.h"

namespace platform {

class ForceUpdateAdapter : public IForceUpdateAdapter {
public:
    static constexpr const char* TypeName = "ForceUpdateAdapter";

    // The game record's clock; the device clock without a record.
    base::DateTime NowTime() override;
    // The A/B answer came (or timed out).
    bool IsReadyToShowUpdatePopup() override;
    void ShowUpdatePopup(bool mandatory, std::function<void()> endAction) override;
};

} // namespace platform
