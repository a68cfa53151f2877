// The greenhouse scene as the program builds it: one plot view per plot of the land model, of its
// size and at its place on the field; merged and split plots change the views; the crop shown
// follows the model; the back leads to the map.

#include "game/map/GreenHouseSceneManager.h"
#include "game/map/LandDataManager.h"
#include "game/map/LandItem.h"
#include "game/map/tests/LandTestSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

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

TEST_F(GreenHouseSceneTest, TheBackLeadsToTheMap) {
    StartLand(1);
    OpenScene();
    ClearLog();
    scene_->OnBackButtonClick();
    ExpectLogContains("EnterScene is Map");
}

} // namespace
