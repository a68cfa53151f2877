/*
 * Sends the fashion contest's mission and achievement events. Each method returns early when its
 * id or key is empty, otherwise fills a local record with the contest fields, adds the player
 * values and sends it, so nothing is kept between calls.
 */
#include "game/core/analytics/GameDDNAMulitiplayer.h"

#include "game/core/analytics/GameDDNADataBase.h"

namespace game {

void GameDDNAMulitiplayer::SendMissionEvent(const std::string& eventName, const std::string& contestId,
                                            const std::string& contestName) {
    if (contestId.empty()) {
        return;
    }
    GameDDNADataBase data(eventName);
    data.AddEventData("missionType", std::string("multiplayer_contest"));
    data.AddEventData("missionID", contestId);
    // A missing name does not stop the event as a missing id does; it is sent as "NA".
    data.AddEventData("missionName", contestName.empty() ? std::string("NA") : contestName);
    data.AddBaseParameters();
    data.Send();
}

void GameDDNAMulitiplayer::SendAchievementEvent(const std::string& rewardKey, int amount) {
    if (rewardKey.empty()) {
        return;
    }
    GameDDNADataBase data("achievement");
    data.AddEventData("achievementID", rewardKey);
    data.AddEventData("achievementType", std::string("multiplayer_contest"));
    // The amount goes out unchanged, so zero or a negative number still sends an event.
    data.AddEventData("achievementPoints", amount);
    data.AddBaseParameters();
    data.Send();
}

} // namespace game
