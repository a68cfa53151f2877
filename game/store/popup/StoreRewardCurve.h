#pragma once
// StoreRewardCurve: the small icon that carries a bought currency amount from the store's reward
// popup to its counter at the top of the store: it grows, flies to the counter of its reward type
// and, on landing, has the counter count up (the matching heads-up bar's AddValueForEffect) and
// pulse. One per currency under the store popup's reward root; owned by the engine.

#include "game/core/StoreRewardType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>

namespace game {

class StoreRewardCurve : public engine::MonoBehaviour {
    HF_COMPONENT(StoreRewardCurve, "game::StoreRewardCurve")
public:
    // Starts a flight of the amount to the counter of the type.
    void Init(StoreRewardType type, int amount);
    // The counter's position (local to the icon's parent) for the type; (0, 0) for None and others.
    static engine::Vector3 GetTargePosFromStoreRewardType(StoreRewardType type);

    StoreRewardType storeRewardTypeRecord = StoreRewardType::None;
    int amountRecord = 0;
    // What the icon shows: "+" and the amount; whether the icon and text are visible.
    std::string CountText;
    bool imgShown = false;
    // A flyer made for one flight (not one of the template's) goes once it has landed.
    bool destroyWhenLanded = false;
    // Where the landing is reported; without one the heads-up bar of the type counts up.
    std::function<void(StoreRewardType type, int amount)> onFlyEnd;

    // Landing: the bar of the type counts the amount up (a missing bar is skipped).
    static void RewardFlyEnd(StoreRewardType type, int amount);

private:
    engine::Routine Fly();
};

} // namespace game
