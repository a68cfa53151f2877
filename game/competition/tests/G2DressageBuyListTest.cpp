// Clothes bought while the dressage dress-up step is open rebuild the step's item list, so the
// bought items show as owned; with the step closed the panel is left alone.
#include "game/competition/DressageDUControl.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressUIControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

#include <gtest/gtest.h>

namespace {

class G2DressageBuyListTest : public dressagetest::DressageSceneWorldTest {
protected:
    void SetUp() override {
        DressageSceneWorldTest::SetUp();
        // Read the current builder before Register replaces it, or there would be nothing to
        // restore in TearDown.
        shippedButton_ = engine::Templates::Builder(game::DressItemBtn::kTemplatePath);
        engine::Templates::Register(game::DressItemBtn::kTemplatePath, [] {
            auto* go = engine::GameObject::Create("DressItemBtn");
            go->AddComponent<game::DressItemBtn>();
            return go;
        });
    }
    void TearDown() override {
        if (shippedButton_) {
            engine::Templates::Register(game::DressItemBtn::kTemplatePath, shippedButton_);
        } else {
            engine::Templates::Unregister(game::DressItemBtn::kTemplatePath);
        }
        DressageSceneWorldTest::TearDown();
    }
    engine::TemplateBuilder shippedButton_;
};

TEST_F(G2DressageBuyListTest, ABuyWithTheStepOpenRebuildsItsItemList) {
    // Two girl's tops that differ in price: g2_top_a costs 0 coins, g2_top_b costs 50 and is the
    // one bought below.
    game::GameAssetsControl::InitClothDatas(
        "", "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,x,y,z,w,tags\n"
            "Tops,girl,g2_top_a,m,x,0,Non,1,0,0,1,4,,,,Pink\n"
            "Tops,girl,g2_top_b,m,x,0,Non,1,50,0,1,4,,,,Red\n");
    SetWeek();
    game::DressageSceneManager& scene = StartScene();
    game::DressageDUControl* step = scene._dressageDuControl.get();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(scene.girlControl && scene.horseControl);
    const std::vector<game::ClothesData> bought{*game::GameAssetsControl::getClothData("g2_top_b")};

    step->InitRole(scene.girlControl.get(), scene.horseControl.get());
    step->SetDemand(Competition(500, 0, 3, "Spring"));
    step->BeginDressUP();
    StepFrames(1);
    // An open step is the precondition: with it closed, a buy leaves the panel alone and the later
    // checks would say nothing.
    ASSERT_TRUE(step->InStep);
    game::DressUIControl* panel = step->UIControl();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->allItemBtns.empty());
    // A Ref, not a raw pointer, because the button is expected to be destroyed: the Ref then tests
    // false, where a raw pointer would dangle.
    const engine::Ref<game::DressItemBtn> before = panel->allItemBtns.front();

    scene.OnBuyClothes(bought);
    StepFrames(1);
    EXPECT_FALSE(before) << "the old list is gone";
    EXPECT_FALSE(panel->allItemBtns.empty()) << "the category's list is built again";
    // Buying also dresses the item: the girl must wear g2_top_b once the list is rebuilt.
    ASSERT_NE(scene.girlControl->GetDressedCloth(game::ClothesType::Tops), nullptr);
    EXPECT_EQ(scene.girlControl->GetDressedCloth(game::ClothesType::Tops)->id, "g2_top_b");
}

} // namespace
