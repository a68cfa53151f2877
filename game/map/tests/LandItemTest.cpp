// The view of one plot following the land model: the crop model of each stage, the ripe effect,
// the dry ground and its effect, the template of its size and its turn.

#include "game/map/LandItem.h"
#include "game/map/tests/LandTestSupport.h"

#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::LandItem;
using game::LandState;

// The tests change the land model and then read the item, which follows its plot by itself. Time
// passes with Advance, and Check lets the model draw the consequences. Model swaps are read after
// a stepped frame, because replaced objects leave only then.
class LandItemTest : public landtest::LandWorldTest {
protected:
    LandItem* ItemFor(const std::string& key) {
        auto* root = engine::GameObject::Create("Field");
        return LandItem::Create(root->transform(), Plot(key));
    }
    // Names of the shown (active) objects under the item's plant root, sorted.
    static std::vector<std::string> Shown(LandItem& item) {
        std::vector<std::string> names;
        engine::Transform* root = item._plantRoot.get();
        for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
            engine::GameObject* child = root->GetChild(i)->gameObject();
            // A replaced crop model can stay a child until its destruction is carried out, so
            // pending objects are left out along with hidden ones.
            if (child->activeSelf() && !child->IsDestroyPending()) {
                names.push_back(child->name());
            }
        }
        // Sorted so that the checks don't depend on the order of creation. Capitals sort before
        // small letters, which puts "Wheat_stage_003" ahead of "crop_ready_001".
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(LandItemTest, ThePlotsStagesSwapItsCropModelAndTheRipeEffect) {
    StartLand(1);
    LandItem* item = ItemFor("0_Land");
    ASSERT_NE(item, nullptr);
    // rfind from position 0 tests for a prefix, so a suffix on the created object's name does no
    // harm.
    EXPECT_EQ(item->gameObject()->name().rfind(LandItem::kOneCellTemplate, 0), 0u);
    EXPECT_EQ(item->startState(), LandState::Normal);
    EXPECT_TRUE(Shown(*item).empty()) << "an empty plot shows no crop";
    EXPECT_FALSE(item->_selectOutLine->activeSelf());

    land_->DoPlant(Plot("0_Land"), "Wheat");
    StepFrames(1);
    EXPECT_EQ(item->Data().State, LandState::Planted);
    EXPECT_EQ(Shown(*item), (std::vector<std::string>{"Wheat_stage_001"}));

    // Wheat grows 600 s: after 301 s, 299 are left, just under half, which brings the second
    // model. Another 300 s pass the end and bring the third with the ripe effect.
    Advance(301);
    Check();
    StepFrames(2);
    EXPECT_EQ(Shown(*item), (std::vector<std::string>{"Wheat_stage_002"})) << "the planted model gave way";

    Advance(300);
    Check();
    StepFrames(2);
    EXPECT_EQ(Shown(*item), (std::vector<std::string>{"Wheat_stage_003", "crop_ready_001"}));
    EXPECT_NE(item->readyEffect(), nullptr);

    ASSERT_TRUE(goods_->IncreaceGoods("Wheat", 2));
    land_->DoHarvest(Plot("0_Land"));
    StepFrames(2);
    EXPECT_EQ(item->startState(), LandState::Normal);
    EXPECT_EQ(item->readyEffect(), nullptr);
    EXPECT_TRUE(Shown(*item).empty()) << "a harvested plot shows no crop";
}

TEST_F(LandItemTest, ADryPlotTakesTheDryGroundUntilItIsWatered) {
    StartLand(1);
    LandItem* item = ItemFor("0_Land");
    ASSERT_NE(item, nullptr);
    engine::Material* normal = item->_normalMaterial.get();
    engine::Material* dry = item->_waterMaterial.get();
    // If both materials were the same, the comparisons below would prove nothing.
    ASSERT_NE(normal, dry);
    record().SetData("EnableFieldDry", true);
    game::LandDataManager::foceLandWater() = true;
    // No frame is stepped before the checks: the item has to change state and ground within this
    // call.
    Check();
    EXPECT_EQ(item->startState(), LandState::Water);
    EXPECT_EQ(item->_mainContent->sharedMaterial(), dry);
    EXPECT_EQ(Shown(*item), (std::vector<std::string>{LandItem::kDryEffect}));

    // Exactly the 5 water that one dry plot takes.
    goods_->GetGoods()["Water"].count = 5;
    ASSERT_TRUE(land_->DoWaterLand(Plot("0_Land")));
    EXPECT_EQ(item->startState(), LandState::Normal);
    EXPECT_EQ(item->_mainContent->sharedMaterial(), normal);
}

TEST_F(LandItemTest, AnItemShowsAPlotCreatedRipeAtOnceAndStopsFollowingWhenDestroyed) {
    StartLand(1);
    // Planted and ripened before the item exists, so it hears no change and must take its look
    // from the plot at creation.
    land_->DoPlant(Plot("1_Land"), "Corn");
    land_->DoGrowFinish(Plot("1_Land"));
    LandItem* item = ItemFor("1_Land");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Shown(*item), (std::vector<std::string>{"Corn_stage_003", "crop_ready_001"}));

    engine::Object::Destroy(item->gameObject());
    StepFrames(1);
    ASSERT_TRUE(goods_->IncreaceGoods("Corn", 2));
    // The harvest changes the plot's state and would reach an item that still listened after its
    // destruction.
    land_->DoHarvest(Plot("1_Land")); // a destroyed item hears nothing
    EXPECT_EQ(Plot("1_Land").State, LandState::Normal);
}

TEST_F(LandItemTest, TemplatesAndTurnsFollowThePlotsCells) {
    struct Case {
        std::vector<int> cells;
        const char* templ;
        float turn;
    };
    // Cells are numbered four to a row. Cells 1 and 2 lie side by side and keep the turn 0, while
    // 0 and 4 lie in two rows and turn by 90. Single cells turn too: cell 1 by 90, cells 0 and 5
    // not at all.
    const std::vector<Case> cases = {
        {{0}, "ground_001", 0.0f},     {{1}, "ground_001", 90.0f},    {{5}, "ground_001", 0.0f},
        {{1, 2}, "ground_002", 0.0f},  {{0, 4}, "ground_002", 90.0f}, {{5, 6, 1, 2}, "ground_003", 0.0f},
    };
    for (const auto& c : cases) {
        // Built by hand without the model: template and turn depend on the plot's cells alone.
        game::LandStruct plot;
        plot.OccupyIndex = c.cells;
        plot.State = LandState::Normal;
        EXPECT_STREQ(LandItem::TemplateFor(c.cells.size()), c.templ) << plot.LandKey();
        EXPECT_FLOAT_EQ(LandItem::RotationFor(plot), c.turn) << plot.LandKey();
    }
    // The effect's name carries the cell count itself, unlike the ground template, where four
    // cells give "ground_003".
    EXPECT_EQ(LandItem::ReadyEffectName(4), "crop_ready_004");
}

} // namespace
