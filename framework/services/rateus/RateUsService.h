#pragma once
// RateUsService: decides when the game may ask the player to rate it and opens the store's rating
// flow (LMKRateUs). The decision combines satisfaction points collected at good moments, a
// cool-down of a few minutes after the last prompt, the player's never-ask answer (kept for the
// process only) and an on/off switch. A new application version restarts the point count once;
// the version last seen is the only value read back from the preferences. Created once by the
// injection context and kept for the process.
#include "framework/services/KernelServices.h"
#include "runtime/base/DateTime.h"
#include "runtime/inject/Injectable.h"

#include <optional>
#include <string>

namespace fw {

class RateUsService : public IRateUsService {
    HF_INJECTABLE(RateUsService);

public:
    static constexpr const char* PLAYER_PREFS_NEVER = "LMKRateUsNeverShow";

    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override;
    void Show(bool userAction) override;
    void DialogResultEvent(RateUsDialogResult result, bool never, bool userAction) override;
    void SetActive(bool active) override { serviceActive = active; }
    bool NeverShow() override;

    int SatisfactionPoints() const { return _satisfactionPoints; }

    // The application version as one number: its digits with the points removed ("1.2.3" is 123);
    // none when anything else than digits and points is left or the number does not fit 32 bits.
    static std::optional<int> ParseVersionNumber(const std::string& version);

private:
    void UpdateInfo();
    bool ShouldShow(bool resetPoints);
    void ResetPoints();

    int _satisfactionPointsThreshold = 0;
    int _coolDown = 3;
    int _satisfactionPoints = 0;
    bool _neverShow = false;
    base::DateTime _lastDisplayed = base::DateTime::MinValue;
    bool serviceActive = true;
};

} // namespace fw
