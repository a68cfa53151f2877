#pragma once
// The state model over the rate-us record. Each property reads the current record; setting one
// stores it and saves. Bound as a cross-context singleton by the main context.
#include "framework/data/StateModel.h"
#include "framework/services/rateus/RateUsStateData.h"

#include <string>

namespace fw {

class RateUsStateModel : public StateModel<RateUsStateData> {
public:
    int SatisfactionPoints() { return Data().satisfactionPoints; }
    void set_SatisfactionPoints(int points);
    bool NeverShow() { return Data().neverShow; }
    void set_NeverShow(bool never);
    base::DateTime LastDisplayed() { return Data().lastDisplayed; }
    void set_LastDisplayed(base::DateTime when);
    std::string LastUpdateVersion() { return Data().lastUpdateVersion; }
    void set_LastUpdateVersion(const std::string& version);
    void ResetSatisfactionPoints() { set_SatisfactionPoints(0); }
};

} // namespace fw
