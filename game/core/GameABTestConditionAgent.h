#pragma once
// GameABTestConditionAgent: the game's answer to an A/B test's limits: the SDK's session number, the
// player's level from the game record and whether the local progress is fresh. The cover page gives
// one to the result manager.

#include "game/core/IABTestConditionInterface.h"

namespace game {

class GameABTestConditionAgent : public IABTestConditionInterface {
public:
    // False at the first limit that fails.
    bool GetRequestEnable(const std::vector<ABTestConfigLimitData>& limits) override;
    // SessionIndex and UserLevel compare their value by the limit's operator; NewUser holds for
    // fresh progress (operator and value unused); every other type holds. A level limit fails while
    // there is no game record to read.
    bool GetRequestEnable(const ABTestConfigLimitData& limit) override;
};

} // namespace game
