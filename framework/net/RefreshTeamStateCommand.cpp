/*
 * Sends a positive match score to the team sync service for a player who has a team, then logs the
 * outcome.
 */
#include "framework/net/RefreshTeamStateCommand.h"

#include "runtime/engine/core/Debug.h"

#include <string>

namespace fw {

void RefreshTeamStateCommand::Execute() {
    engine::Debug::Log("RefreshTeamScoreCommand.Execute");
    if (!teamSyncService || !teamStateModel || !matchStateModel || !teamStateModel->PlayerHasATeam()) {
        return;
    }
    const int score = matchStateModel->GetScore();
    if (score <= 0) {
        return;
    }
    // Copied into both handlers, since the answer may arrive after this command's run is over and
    // the command itself is gone.
    const std::string tag = Tag();
    teamSyncService->UpdateTeamScore(score)
        .Then([tag](std::int32_t teamScore) {
            engine::Debug::Log(tag + " Team state score updated successfully :" + std::to_string(teamScore));
        })
        .Catch([tag](const std::exception&) { engine::Debug::Log(tag + " Team state score update failed"); });
}

} // namespace fw
