/*
 * Copies a template's numbers one by one, so a number added to the struct keeps its default in
 * clones until it is copied here too.
 */
#include "game/competition/CompetitionDemand.h"

namespace game {

CompetitionDemand CompetitionDemand::Clone() const {
    CompetitionDemand copy;
    copy.LeagueIndex = LeagueIndex;
    copy.CoolDownTime = CoolDownTime;
    copy.CoinCost = CoinCost;
    copy.GemCost = GemCost;
    copy.RewardCount = RewardCount;
    return copy;
}

} // namespace game
