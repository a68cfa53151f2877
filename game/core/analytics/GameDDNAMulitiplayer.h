#pragma once
// GameDDNAMulitiplayer: the analytics events of the fashion-contest multiplayer: a contest's mission
// events ("missionAvailable", "missionCompleted", "missionFailed" ...) and the achievement of a
// claimed contest reward. Static entry points.

#include <string>

namespace game {

class GameDDNAMulitiplayer {
public:
    // The event with "missionType" "multiplayer_contest", "missionID" and "missionName" of the
    // contest and the player values; nothing without a contest (an empty id).
    static void SendMissionEvent(const std::string& eventName, const std::string& contestId,
                                 const std::string& contestName);
    // "achievement" with "achievementID" (the reward's key), "achievementType" "multiplayer_contest",
    // the amount as "achievementPoints" and the player values; nothing for an empty key.
    static void SendAchievementEvent(const std::string& rewardKey, int amount);
};

} // namespace game
