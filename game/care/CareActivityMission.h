#pragma once
// CareActivityMission: the analytics mission of one care activity visit ("A2" feeding, "A9" the
// picnic): one task of mission type CompleteScene for the activity. It sets the analytics context
// of the scene (current task, free-play mission of transactions, the global data's current
// activity), sends the started, completed and abandoned events with the notebook check on, and the
// reward transaction of the activity. A plain value kept by the scene manager.

#include "game/core/ActivityType.h"
#include "game/progress/missions/MissionData.h"
#include "runtime/engine/math/Vector3.h"

#include <string>

namespace analytics {
class Products;
}

namespace game {

class GameGlobalData;

class CareActivityMission {
public:
    CareActivityMission(std::string missionId, std::string missionName, ActivityType activity);

    void BeginContext(GameGlobalData* global);
    void SendStarted();
    void SendCompleted();
    void SendAbandoned();
    // A transaction under the button id for the mission related to the current task; the button
    // id before it is restored.
    static void SendRewardTransaction(const std::string& buttonId, const analytics::Products& received);

    // Grants the reward through the fly tool (the icon from the point, after the delay) when its
    // bar is on screen, else straight into the record; either way the value is saved first.
    static void FlyReward(const std::string& key, engine::Vector3 from, int value, float delay);

    MissionData mission;
};

} // namespace game
