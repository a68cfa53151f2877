// What the missions ask of the land model: the field-dry mission makes the next empty plot dry out,
// and the offers read the crops the greenhouse has unlocked.

#include "game/map/LandDataManager.h"
#include "game/progress/missions/tests/MissionWorldSupport.h"

#include <gtest/gtest.h>

namespace {

class MissionLandHooksTest : public missionstest::MissionWorldTest {};

TEST_F(MissionLandHooksTest, TheFieldDryMissionDriesTheNextFieldAndOffersReadTheLandModel) {
    game::LandDataManager::foceLandWater() = false;
    using missionstest::Line;
    using missionstest::Table;
    LoadTable("NaMission", Table({Line({{0, "3"}, {1, "NC9"}, {2, "N17"}, {4, "a"}, {6, "SendCar"}})}));
    auto* control = MakeControl();
    control->InitNaMissions(9);
    EXPECT_TRUE(game::LandDataManager::foceLandWater());
    EXPECT_TRUE(Reload().GetBool("EnableFieldDry"));
    game::LandDataManager::foceLandWater() = false;

    ASSERT_TRUE(control->offerWorld.unlockedPlants) << "the offers ask the land model by default";
    EXPECT_TRUE(control->offerWorld.unlockedPlants().empty()) << "no land model: no crops";
}

} // namespace
