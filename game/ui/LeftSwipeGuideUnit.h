#pragma once
// LeftSwipeGuideUnit: the hint that asks the player to swipe left: a hand that starts right of the
// screen's middle (ScreenWidth / 2 - 100 from the left edge's centre line) and slides left, over and
// over, until the hint goes. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class LeftSwipeGuideUnit : public engine::MonoBehaviour {
    HF_COMPONENT(LeftSwipeGuideUnit, "game::LeftSwipeGuideUnit")
public:
    static constexpr float kSwipeDistance = 300.0f;
    static constexpr float kSwipeTime = 1.0f;

    LeftSwipeGuideUnit() = default;
    LeftSwipeGuideUnit(const LeftSwipeGuideUnit&) = default;

    // The hand; the unit's own object when none is set.
    engine::Ref<engine::Transform> hand;
    float ScreenWidth = 1080.0f;

    // Where the swipe starts (local x of the hand).
    float StartX() const { return ScreenWidth / 2.0f - 100.0f; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
