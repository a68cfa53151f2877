/*
 * Converts a store item's package into one reward bundle for the game. Both grant lists run
 * through the same helper into the same bundle, so equal currencies from the two lists are added
 * together.
 */
#include "online/liveops/GameBEStoreItemData.h"

#include "framework/data/GameElementData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRewardData.h"
#include "online/liveops/BELogger.h"

namespace online {

namespace {
void AddGrants(const std::vector<game::BEGrantData>& grants, game::GameRewardData& reward) {
    for (const auto& grant : grants) {
        if (grant.grantType == "Clothing") {
            for (const auto& id : grant.itemIds) {
                if (auto cloth = game::GameAssetsControl::getClothData(id)) {
                    // One unknown id is logged and skipped; the other ids of the grant still
                    // count.
                    reward.gainDiamondClotheData.push_back(cloth);
                } else {
                    BELogger::LogWarning("package grant names unknown clothing \"" + id + "\"; skipped");
                }
            }
        } else if (!grant.grantType.empty() && grant.grantValue > 0) {
            // A key seen for the first time starts at 0. With 100 in grants and 50 of the same
            // type in extraGrants, the sum goes 0, 100, 150.
            int& sum = reward.rewardDic[grant.grantType];
            sum = fw::GameElementData::SaturatedSum(sum, grant.grantValue, grant.grantType);
        }
    }
}
} // namespace

game::GameRewardData GameBEStoreItemData::GetRewardData() const {
    game::GameRewardData reward;
    AddGrants(packageData.grants, reward);
    AddGrants(packageData.extraGrants, reward);
    return reward;
}

} // namespace online
