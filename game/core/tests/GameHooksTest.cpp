// The base's calls into the layers above it: in the game's library every slot is set by the layer
// that owns it.
#include "game/core/GameHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(GameHookTest, EverySlotIsSetByTheLayerThatOwnsIt) {
    using H = game::GameHooks;
    const std::vector<std::pair<const char*, bool>> slots = {
        {"IsLocalDataOriginal", H::IsLocalDataOriginal.IsSet()},
        {"SkipStartPage", H::SkipStartPage.IsSet()},
        {"UpdateCloudPrivacyConsent", H::UpdateCloudPrivacyConsent.IsSet()},
        {"RequestCloudForgetMe", H::RequestCloudForgetMe.IsSet()},
        {"InitGameServer", H::InitGameServer.IsSet()},
        {"ContestDownloadBaseUrl", H::ContestDownloadBaseUrl.IsSet()},
        {"ContestSafeDownloadPath", H::ContestSafeDownloadPath.IsSet()},
        {"UploadProfileRoleData", H::UploadProfileRoleData.IsSet()},
        {"InitLiveEvents", H::InitLiveEvents.IsSet()},
        {"FestivalControlInPlay", H::FestivalControlInPlay.IsSet()},
        {"AnnounceFestivalStates", H::AnnounceFestivalStates.IsSet()},
        {"IsStorePurchased", H::IsStorePurchased.IsSet()},
        {"ShowClothesGain", H::ShowClothesGain.IsSet()},
        {"CompetitionNameOfLevel", H::CompetitionNameOfLevel.IsSet()},
        {"ShowDressageIntro", H::ShowDressageIntro.IsSet()},
        {"MissionControlPresent", H::MissionControlPresent.IsSet()},
        {"SubscribeStoryMissionsFinished", H::SubscribeStoryMissionsFinished.IsSet()},
        {"InitStoryMissions", H::InitStoryMissions.IsSet()},
        {"AddDailyMissions", H::AddDailyMissions.IsSet()},
        {"OpenMissionPopup", H::OpenMissionPopup.IsSet()},
        {"SpinWheelTemplateName", H::SpinWheelTemplateName.IsSet()},
        {"PremiumWheelTemplateName", H::PremiumWheelTemplateName.IsSet()},
        {"StartPremiumWheel", H::StartPremiumWheel.IsSet()},
        {"ShowBuyGoodsPopup", H::ShowBuyGoodsPopup.IsSet()},
        {"LaunchMapStartupFlow", H::LaunchMapStartupFlow.IsSet()},
        {"BuildingStatesReady", H::BuildingStatesReady.IsSet()},
        {"FindBuildingState", H::FindBuildingState.IsSet()},
        {"KeptBuildingTypes", H::KeptBuildingTypes.IsSet()},
        {"RecoverBuildingUpgrade", H::RecoverBuildingUpgrade.IsSet()},
        {"ShowBuildingUpgradePopup", H::ShowBuildingUpgradePopup.IsSet()},
        {"FindBuildingStateManager", H::FindBuildingStateManager.IsSet()},
        {"BuildingStateManagerInPlay", H::BuildingStateManagerInPlay.IsSet()},
        {"EnableSatisfaction", H::EnableSatisfaction.IsSet()},
        {"ResumeSatisfaction", H::ResumeSatisfaction.IsSet()},
    };
    for (const auto& [name, set] : slots) {
        EXPECT_TRUE(set) << name << " has no registrar in the game's library";
    }
}

TEST(GameHookTest, WithoutBuildingRecordsTheBaseSeesNone) {
    // No game context here: the map's hooks answer as for a build without the map.
    EXPECT_FALSE(game::GameHooks::BuildingStatesReady());
    EXPECT_EQ(game::GameHooks::FindBuildingState(game::BuildingType::Silo), nullptr);
    EXPECT_EQ(game::GameHooks::FindBuildingStateManager(), nullptr);
}

} // namespace
