#pragma once
// FreeRideBoyControl: the companion rider of a free ride the story asked for: a boy on a saddled
// horse of fixed looks, riding the same way as the player and following every speed change of the
// player 0.6 s late. It does not follow animation-state events. The scene manager drives it beside
// the player's control; the engine owns it.

#include "game/training/FreeRiderPlayerContorl.h"
#include "runtime/engine/routines/Routine.h"

namespace game {

class FreeRideBoyControl : public FreeRiderPlayerContorl {
    HF_COMPONENT(FreeRideBoyControl, "game::FreeRideBoyControl")
public:
    static constexpr const char* kBoyAnimator = "Animator/FreeRideBoy";
    static constexpr const char* kSaddleItem = "horse_saddle_001_001";
    static constexpr float kFollowDelay = 0.6f;

    FreeRideBoyControl() { needListenAnimState = false; }
    FreeRideBoyControl(const FreeRideBoyControl& other) = default;

    void Init() override;
    void SetSpecialTargetSpeed(float speed) override;

private:
    engine::Routine FollowSpeed(float speed);
};

} // namespace game
