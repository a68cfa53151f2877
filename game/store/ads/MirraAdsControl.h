#pragma once
// MirraAdsControl: the studio's rewarded-video control. This slice holds what other parts ask of it
// class-wide: whether a rewarded video is ready to show. The readiness lives per engine world; the
// ads bridge sets it and dispatches UpdateRvStatusSignal when it changes.

namespace game {

class MirraAdsControl {
public:
    // A rewarded video can be shown now.
    static bool RVReady();
    static void set_RVReady(bool ready);
};

} // namespace game
