/*
 * Both commands log the run and pass the request straight to the injected social service, which
 * must be bound because neither tests it for null.
 */
#include "framework/core/logging/CoreLogger.h"
#include "framework/services/social/ShowAchievementsCommand.h"
#include "framework/services/social/ShowLeaderboardButtonCommand.h"

namespace fw {

void ShowLeaderboardButtonCommand::Execute() {
    CoreLogger::LogDebug("ShowLeaderboardCommand", "Execute");
    socialService->ShowLeaderboard();
}

void ShowAchievementsCommand::Execute() {
    CoreLogger::LogDebug("AchievementsButtonCommand", "Execute");
    socialService->ShowAchievements();
}

} // namespace fw
