// Entered from the competition, the dress-up scene builds one requirement row per skill of the
// level and marks each as the rider's worn clothes meet it.
#include "game/competition/LevelInfoManager.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/dress/DressNeedSkillItem.h"
#include "game/dress/DressNeedSkillPanel.h"
#include "game/dress/tests/DressSceneSupport.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class G2DressSkillPanelTest : public dressscenetest::DressSceneWorldTest {};

TEST_F(G2DressSkillPanelTest, TheLevelsNeedsAreRowsMarkedAsTheRiderDresses) {
    auto* levels = engine::GameObject::Create("Levels")->AddComponent<game::LevelInfoManager>();
    // Three heading lines come before the one level row. Its 6 is the style the level asks for,
    // and the panel shows that number as the row's text.
    levels->LoadLevelDatas(comptest::Rows("h\nh\nh\n1,Spring Cup,L1,6,2,,,5,3\n"));
    // The level data is bound and the level chosen before the scene starts, since the scene builds
    // its requirement rows from them on the way in.
    binder().Bind<game::LevelInfoManager>().ToValue(levels);
    levels->SetEnterDress(1);
    global_->SetSceneIDs(studio::MirraSceneID::Dress, studio::MirraSceneID::Competition);
    StartDress(game::ActivityType::DressGirl);
    ASSERT_TRUE(scene_->needCheckSkill);
    game::DressNeedSkillPanel* panel = scene_->SkillPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->allItems.size(), 1u);
    game::DressNeedSkillItem* style = panel->allItems[game::RoleSkillType::Style].get();
    ASSERT_NE(style, nullptr);
    ASSERT_TRUE(style->skillText);
    EXPECT_EQ(style->skillText->text(), "6");
    EXPECT_FALSE(style->isMatch()) << "style 3 of 6";
    EXPECT_FALSE(panel->IsMatch());

    // The rider begins with style 3 of the 6 needed. The three items together close the gap, and
    // the row and the panel must follow the clicks without the scene being started again.
    DressButton(game::ClothesType::Shoes, "shoes_free")->OnClick();
    DressButton(game::ClothesType::HeadGear, "hat_free")->OnClick();
    DressButton(game::ClothesType::Tops, "top_gem")->OnClick();
    EXPECT_TRUE(style->isMatch());
    EXPECT_TRUE(panel->IsMatch());
    EXPECT_TRUE(scene_->startShown);
}

} // namespace
