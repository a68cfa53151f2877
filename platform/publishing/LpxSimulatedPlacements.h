#pragma once
// LpxSimulatedPlacements: the placements of the publisher SDK as the desktop build and the tests
// play them. Each placement is ready or not (a change is reported as the SDK would), a show may be
// refused, and a shown placement stays on screen until Close, pausing the music meanwhile with the
// caller the SDK's receivers use (interstitials and the cross-promotion as interstitials, rewarded
// videos as rewarded ads; the promotion stand does not pause). Installed with
// LpxPlacementBridge::Install by whoever plays the SDK; owned through that installation.
#include "platform/publishing/LpxPlacementBridge.h"

#include <map>
#include <vector>

namespace platform {

class LpxSimulatedPlacements : public LpxPlacementBridge {
public:
    struct Shown {
        LpxPlacement placement;
        std::string location;
    };

    // Changes the readiness and reports it (also a change to not ready).
    void SetReady(LpxPlacement placement, bool ready);
    // The next shows of the placement are refused by the SDK.
    void SetRefusing(LpxPlacement placement, bool refusing) { _refusing[placement] = refusing; }
    // The placement on screen closes; rewarded: whether the video was watched to the end. False
    // when it was not on screen.
    bool Close(LpxPlacement placement, bool rewarded = true);
    bool IsShowing(LpxPlacement placement) const { return _open.count(placement) != 0; }
    const std::vector<Shown>& shows() const { return _shows; }

    bool IsReady(LpxPlacement placement) const override;
    bool Show(LpxPlacement placement, const std::string& location, CloseCallback onClosed) override;

private:
    std::map<LpxPlacement, bool> _ready;
    std::map<LpxPlacement, bool> _refusing;
    std::map<LpxPlacement, CloseCallback> _open;
    std::vector<Shown> _shows;
};

} // namespace platform
