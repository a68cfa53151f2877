#pragma once
// CollectTraining: the end of a training in the horse ring or the riding centre as one player
// action. The building goes idle and the training's experience and skill experience are granted in
// one commit, so that a process killed in between leaves neither an idle building without its
// reward nor a reward with the building still owing it. Each scene shows the end its own way.

#include "game/core/ActivityType.h"
#include "game/core/BuildingType.h"

#include <functional>
#include <memory>

namespace game {

class BuildingStateManager;
class GameRecordStateModel;

// `grantRewards` saves the rewards (the fly tool's saves join the commit) and answers false when
// there are none to give (a missing requirement row, logged by it): the building still goes idle.
// Answers whether the rewards were granted and stored with the idle building.
bool CollectTraining(BuildingStateManager* buildings, std::shared_ptr<GameRecordStateModel> record,
                     BuildingType building, ActivityType activity, const std::function<bool()>& grantRewards);

} // namespace game
