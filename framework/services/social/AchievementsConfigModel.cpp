/*
 * Looks an achievement up by name among the loaded rows through FindStoreRow, asking
 * CurrentStoreType for the store on each call.
 */
#include "framework/services/social/AchievementsConfigModel.h"

#include "framework/services/social/StoreType.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

std::string AchievementsConfigModel::GetStoreType() {
    return CurrentStoreType();
}

std::string AchievementsConfigModel::GetAchievementId(const std::string& achievementName) const {
    const std::string store = GetStoreType();
    if (const auto* row = FindStoreRow<AchievementsConfigData>(_configs, achievementName, store)) {
        return row->achievementId;
    }
    engine::Debug::LogWarning("AchievementsConfigModel: no achievement named '" + achievementName +
                              "' for store " + store);
    // A matching row with an empty achievementId gives the same result, but without the warning.
    return "";
}

} // namespace fw
