// The greenhouse scene as the program builds it: one plot view per plot of the land model, of its
// size and at its place on the field; merged and split plots change the views; the crop shown
// follows the model; the back leads to the map.

#include "game/map/GreenHouseSceneManager.h"
#include "game/map/LandDataManager.h"
#include "game/map/LandItem.h"
#include "game/map/tests/LandTestSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GreenHouseSceneTest : public landtest::LandWorldTest {
protected:
    game::GreenHouseSceneManager& OpenScene() {
        scene_ = engine::GameObject::Create("SceneManager")->AddComponent<game::GreenHouseSceneManager>();
        StepFrames(2);
        return *scene_;
    }
    // Every plot has its view, of the template of its size, at the plot's place; no other view.
    void ExpectOneViewPerPlot(const char* when) {
        ASSERT_NE(scene_->Field(), nullptr);
        EXPECT_EQ(scene_->ItemCount(), land_->LandDatas().size()) << when;
        int shown = 0;
        for (int i = 0; i < scene_->Field()->childCount(); ++i) {
            engine::GameObject* child = scene_->Field()->GetChild(i)->gameObject();
            shown += child->IsDestroyPending() ? 0 : 1;
        }
        EXPECT_EQ(shown, static_cast<int>(land_->LandDatas().size())) << when << ": views on the field";
        for (const game::LandStruct& plot : land_->LandDatas()) {
            game::LandItem* item = scene_->Item(plot.LandKey());
            ASSERT_NE(item, nullptr) << when << ": " << plot.LandKey();
            EXPECT_EQ(
                item->gameObject()->name().rfind(game::LandItem::TemplateFor(plot.OccupyIndex.size()), 0), 0u)
                << plot.LandKey();
            const engine::Vector3 at = land_->GetLandRealPos(plot.OccupyIndex);
            EXPECT_NEAR(engine::Vector3::Distance(item->transform()->localPosition(), at), 0.0f, 1e-4f)
                << plot.LandKey();
            EXPECT_EQ(item->Data().OccupyIndex, plot.OccupyIndex);
        }
    }

    game::GreenHouseSceneManager* scene_ = nullptr;
};

TEST_F(GreenHouseSceneTest, TheFieldShowsOneViewPerPlotAndFollowsMergesAndSplits) {
    StartLand(3);
    OpenScene();
    ASSERT_FALSE(land_->LandDatas().empty());
    ExpectOneViewPerPlot("at the start");

    const game::LandStruct apples = scene_->MergeLand({5, 6, 1, 2});
    StepFrames(1);
    ExpectOneViewPerPlot("after the merge");
    ASSERT_NE(scene_->Item(apples.LandKey()), nullptr);
    EXPECT_EQ(scene_->Item("5_Land"), nullptr) << "the cells' own views gave way";

    land_->DoPlant(Plot(apples.LandKey()), "Apple");
    StepFrames(2);
    game::LandItem* item = scene_->Item(apples.LandKey());
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->curCrop(), nullptr) << "the planted plot shows its crop";
    EXPECT_EQ(item->curCrop()->name(), "Apple_stage_001");

    land_->DoGrowFinish(Plot(apples.LandKey()));
    ASSERT_TRUE(goods_->IncreaceGoods("Apple", 2));
    land_->DoHarvest(Plot(apples.LandKey()));
    scene_->SplitLand(Plot(apples.LandKey()));
    StepFrames(1);
    ExpectOneViewPerPlot("after the split");
    EXPECT_EQ(scene_->Item(apples.LandKey()), nullptr);
    for (const char* key : {"5_Land", "6_Land", "1_Land", "2_Land"}) {
        EXPECT_NE(scene_->Item(key), nullptr) << key;
    }
}

// An upgrade's new plots come through the land model's repair, which raises no state change: the
// field shows them as soon as the upgrade completes.
TEST_F(GreenHouseSceneTest, AGreenhouseUpgradeCompletingAddsTheNewPlotsAtOnce) {
    StartLand(1);
    OpenScene();
    ExpectOneViewPerPlot("at level 1");
    const std::size_t before = land_->LandDatas().size();
    buildings_->DoStartUpgrade(game::BuildingType::GreenHouse, 600);
    Advance(600);
    buildings_->DoCheckBuildingState();
    ASSERT_EQ(State(game::BuildingType::GreenHouse).Level, 2);
    EXPECT_GT(land_->LandDatas().size(), before) << "the upgrade opened new cells";
    EXPECT_TRUE(signals_.empty()) << "the new plots raise no state change";
    ExpectOneViewPerPlot("right after the upgrade");
    EXPECT_NE(scene_->Item("7_Land"), nullptr);
}

// A reload from the save (a cloud copy restored, a reset) replaces the plots without state changes:
// each view shows the plot as it was reloaded.
TEST_F(GreenHouseSceneTest, AReloadFromTheSaveRemakesTheFieldFromTheReloadedPlots) {
    StartLand(3);
    OpenScene();
    game::LandSaveData restored = StoredLand();
    bool planted = false;
    for (game::LandStruct& plot : restored.LandStructList) {
        if (plot.LandKey() == "3_Land") {
            plot.State = game::LandState::Planted;
            plot.PlantType = "Wheat";
            plot.ReadyTime = record().nowTime().AddSeconds(600);
            plot.TotalGrowTime = 600;
            planted = true;
        }
    }
    ASSERT_TRUE(planted);
    save().LandSaveData() = json::ToTree(restored);
    land_->ForceInitData();
    StepFrames(1);
    EXPECT_TRUE(signals_.empty());
    ExpectOneViewPerPlot("after the reload");
    game::LandItem* item = scene_->Item("3_Land");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Data().State, game::LandState::Planted);
    EXPECT_EQ(item->Data().PlantType, "Wheat");
}

TEST_F(GreenHouseSceneTest, TheBackLeadsToTheMap) {
    StartLand(1);
    OpenScene();
    ClearLog();
    scene_->OnBackButtonClick();
    ExpectLogContains("EnterScene is Map");
}

} // namespace
