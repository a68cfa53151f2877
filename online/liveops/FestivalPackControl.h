#pragma once
// FestivalPackControl: the store tile of one festival pack. The store adds it while the pack's
// festival runs and takes it away with DiappearUiWithAnim when the festival ends. The store's tile
// list owns the tile's object; it goes with the store. Owned by the engine.

#include "online/liveops/FestivalPackData.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace online {

class FestivalPackControl : public engine::MonoBehaviour {
    HF_COMPONENT(FestivalPackControl, "online::FestivalPackControl")
public:
    static constexpr float kDisappearTime = 0.3f;

    FestivalPackControl() = default;
    FestivalPackControl(const FestivalPackControl& other)
        : engine::MonoBehaviour(other), festivalPackData(other.festivalPackData) {}

    FestivalPackData festivalPackData;

    // Shrinks the tile away, then destroys its object; a second call while it shrinks does nothing.
    void DiappearUiWithAnim();
    bool IsDisappearing() const { return disappearing; }

private:
    bool disappearing = false;
};

} // namespace online
