/*
 * Maps two store ids to fixed lists of clothes ids and resolves each through the clothes table
 * into a reward.
 */
#include "online/liveops/GameBEConfig.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameRewardData.h"
#include "studio/core/store/MirraStoreID.h"

#include <vector>

namespace online {

std::optional<game::GameRewardData> GameBEConfig::GetRewardData(int storeId) {
    std::vector<const char*> clothes;
    if (storeId == static_cast<int>(studio::MirraStoreID::BENewIAPGirl)) {
        clothes = {"girl_pants_015_001", "girl_shoes_012_001", "girl_top_023_001"};
    } else if (storeId == static_cast<int>(studio::MirraStoreID::BENewIAPHorse)) {
        clothes = {"horse_bridle_015_001", "horse_legwarmers_014_001", "horse_saddle_017_001"};
    } else {
        // No value means the id is not one of these packs; a known pack still returns a reward,
        // even if none of its clothes resolve.
        return std::nullopt;
    }
    game::GameRewardData reward;
    for (const char* id : clothes) {
        // An id without clothes data is skipped, so the reward list holds no null entries.
        if (auto cloth = game::GameAssetsControl::getClothData(id)) {
            reward.gainCoinClotheData.push_back(cloth);
        }
    }
    return reward;
}

} // namespace online
