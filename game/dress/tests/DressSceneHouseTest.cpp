// The dress-up scene takes place in a house: the rider's house for the girl, the horse's house with
// its surroundings for the horse, built when the scene starts.

#include "game/dress/tests/DressSceneSupport.h"
#include "game/map/GameBuildingModelCreator.h"
#include "runtime/engine/core/Transform.h"

#include <gtest/gtest.h>

namespace dressscenetest {
namespace {

class DressSceneHouseTest : public DressSceneWorldTest {};

TEST_F(DressSceneHouseTest, TheSceneBuildsTheHouseOfWhoeverIsDressed) {
    struct Case {
        game::ActivityType activity;
        game::BuildingType house;
        game::BuildingType other;
        bool environment;
    };
    for (const Case c : {Case{game::ActivityType::DressGirl, game::BuildingType::RiderHouse,
                              game::BuildingType::HorseHouse, false},
                         Case{game::ActivityType::DressHorse, game::BuildingType::HorseHouse,
                              game::BuildingType::RiderHouse, true}}) {
        SCOPED_TRACE(static_cast<int>(c.activity));
        game::DressSceneManager& scene = StartDress(c.activity);
        game::GameBuildingModelCreator* creator = scene.buildingCreator.get();
        ASSERT_NE(creator, nullptr);
        EXPECT_TRUE(creator->gameObject()->activeInHierarchy());
        EXPECT_EQ(creator->buildingMap.size(), 1u) << "only the scene's own house";
        engine::GameObject* model = creator->GetModel(c.house);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(creator->GetModel(c.other), nullptr);
        EXPECT_EQ(model->transform()->parent(), creator->transform());
        // No house model ships headless: the built house is a bare object, the surroundings its child.
        EXPECT_EQ(model->transform()->childCount() > 0, c.environment) << "the surroundings, for the horse only";
        EndDress();
    }
}

} // namespace
} // namespace dressscenetest
