#pragma once
// MirraAdsControl: the game's one gate for advertisements: whether an interstitial may be shown,
// the rewarded-video readiness, and the rewarded video a lockable item asks for. Its readiness is
// read class-wide by every rewarded-video button; the control that runs registers as Instance().

namespace game {

class IMirraLockableStateControl;

class MirraAdsControl {
public:
    // The running control, or none.
    static MirraAdsControl* Instance();

    // A rewarded video can be shown now.
    static bool RVReady();
    static void set_RVReady(bool ready);

    // Shows a rewarded video for the lockable item; false when none can be shown or a request runs.
    bool RequesetRV(IMirraLockableStateControl* stateControl);
};

} // namespace game
