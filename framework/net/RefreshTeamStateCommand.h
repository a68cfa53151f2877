#pragma once
// RefreshTeamStateCommand: adds the score of the player's current match to the own team's score on
// the framework server, when the player has a team and scored. It only logs the outcome; a failed
// update is not retried. No signal of the main context runs it; a game binds it where a match's
// score should count for the team. Owned by its run.

#include "framework/kernel/injection/GameView.h"
#include "framework/net/ITeamSyncService.h"
#include "framework/net/MatchStateModel.h"
#include "framework/net/TeamStateModel.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class RefreshTeamStateCommand : public GameCommand {
    HF_INJECTABLE(RefreshTeamStateCommand, GameCommand);

public:
    HF_INJECT(std::shared_ptr<ITeamSyncService>, teamSyncService);
    HF_INJECT(std::shared_ptr<TeamStateModel>, teamStateModel);
    HF_INJECT(std::shared_ptr<MatchStateModel>, matchStateModel);

    void Execute() override;
};

} // namespace fw
