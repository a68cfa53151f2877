#pragma once
// CareActivityReward: how a care activity hands out its reward: the reward transaction sent for the
// mission related to the current task, and the reward icons flown to their bars. Class-wide
// helpers of the care scene managers; the visit's analytics mission is an ActivityMission.

#include "runtime/engine/math/Vector3.h"

#include <string>

namespace analytics {
class Products;
}

namespace game {

class CareActivityReward {
public:
    // A transaction under the button id for the mission related to the current task; the button
    // id before it is restored.
    static void SendRewardTransaction(const std::string& buttonId, const analytics::Products& received);

    // Grants the reward through the fly tool (the icon from the point, after the delay) when its
    // bar is on screen, else straight into the record; either way the value is saved first.
    static void FlyReward(const std::string& key, engine::Vector3 from, int value, float delay);
};

} // namespace game
