// The skill prompts of the level-select screen: which building trains a missing skill, what the
// tip says, where "go" leads, and the better-gear text.
#include "game/competition/BetterGearPopup.h"
#include "game/competition/NeedElement.h"
#include "game/competition/NeedItem.h"
#include "game/competition/SkillUpgradePopup.h"
#include "game/competition/tests/CompUiSupport.h"
#include "game/core/ActivityType.h"
#include "game/core/GameGlobalData.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/MirraLocalization.h"

namespace compuitest {

// Opens the skill prompts and the better-gear popup over a small English text table, so expected
// strings can be written out in full. The static helpers that choose a building or a text are
// checked directly, and opened popups then have to show the same results. Leaving through a button
// or GoDressScene writes the destination into the shared GameGlobalData, which the tests keep a
// pointer to. The tip for a building in training also depends on the state stored in the building
// manager, so that state is set before the text is asked for.
class CompPromptSkillTest : public CompUiWorldTest {
protected:
    void SetUp() override {
        CompUiWorldTest::SetUp();
        // The txt_training entries name the skill to improve and the txt_skill entries name what a
        // building is training. No building name is in the table, and the tips below accordingly
        // expect an empty one, as in "Build  for Jumping" with two spaces.
        studio::MirraLocalization::Set("English", {{"txt_competition_pop_building_build", "Build {0} for {1}"},
                                                   {"txt_competition_pop_building_fix", "Fix {0} for {1}"},
                                                   {"txt_competition_pop_skill_collect", "Train {0}"},
                                                   {"txt_competition_pop_building_finish", "Wait for {0}"},
                                                   {"txt_competition_pop_building_upgrade", "Upgrade {0}"},
                                                   {"txt_competition_pop_skill_improve", "Improve {0}"},
                                                   {"txt_training_jump", "Jumping"},
                                                   {"txt_training_stamina", "Endurance"},
                                                   {"txt_skill_jump", "obstacles"},
                                                   {"txt_skill_stamina", "running"}});
        // Bound as a shared value so that the popups write to the very object the tests read
        // afterwards.
        global_ = std::make_shared<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        StepFrames(1);
    }
    std::shared_ptr<game::GameGlobalData> global_;
};

TEST_F(CompPromptSkillTest, EachSkillPointsToTheBuildingThatTrainsIt) {
    struct {
        game::RoleSkillType skill;
        game::BuildingType building;
        // Jump and Stamina share the horse ring but report different popup names. Coin has no
        // training building, so it gets None and an empty name while the popup still opens.
        const char* popupName;
    } cases[] = {{game::RoleSkillType::Style, game::BuildingType::RiderHouse, "Upgrade_Style_Skill_Pop"},
                 {game::RoleSkillType::Jump, game::BuildingType::HorseRing, "Upgrade_Jump_Skill_Pop"},
                 {game::RoleSkillType::Speed, game::BuildingType::RidingCenter, "Upgrade_Speed_Skill_Pop"},
                 {game::RoleSkillType::Stamina, game::BuildingType::HorseRing, "Upgrade_Stamina_Skill_Pop"},
                 {game::RoleSkillType::Coin, game::BuildingType::None, ""}};
    for (const auto& c : cases) {
        // The second argument is the needed value shown on the popup, the third the tip index.
        auto* popup = game::SkillUpgradePopup::Create(c.skill, 30, 4);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->relevanceBuilding, c.building);
        EXPECT_EQ(popup->m_DDNAPopupName, c.popupName);
        EXPECT_EQ(popup->_needText->text(), "30");
        // Each popup is closed and given a frame before the next opens, so the cases do not pile
        // up on one another.
        popup->CloseWithoutAnimation();
        StepFrames(1);
    }
    // Opening the prompts also sets the guide flag in the player's record.
    EXPECT_TRUE(record().GetBool(game::SkillUpgradePopup::guideKey));
}

TEST_F(CompPromptSkillTest, TheTipFollowsTheTipIndexAndTheBuildingsCurrentTraining) {
    game::BuildingStateStruct ring;
    ring.Type_ = game::BuildingType::HorseRing;
    ring.Level = 2;
    // The ring is busy with running. Tip 3 names this training and not the skill asked for, so a
    // Jump prompt also reads "Train running".
    ring.NormalState.Type = static_cast<int>(game::ActivityType::TrainRunning);
    buildings_->SetBuildingStateStruct(ring);
    struct {
        int tip;
        game::RoleSkillType skill;
        const char* text;
    } cases[] = {{1, game::RoleSkillType::Jump, "Build  for Jumping"},
                 {2, game::RoleSkillType::Stamina, "Fix  for Endurance"},
                 {3, game::RoleSkillType::Jump, "Train running"},
                 {3, game::RoleSkillType::Stamina, "Train running"},
                 {4, game::RoleSkillType::Jump, "Wait for "},
                 {5, game::RoleSkillType::Jump, "Upgrade "},
                 {0, game::RoleSkillType::Jump, ""},
                 {9, game::RoleSkillType::Jump, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(game::SkillUpgradePopup::TipText(c.tip, game::SkillUpgradePopup::TrainingBuilding(c.skill), c.skill),
                  c.text)
            << c.tip;
    }
    ring.NormalState.Type = static_cast<int>(game::ActivityType::TrainObstacle);
    // The changed struct is handed to the manager again before the text is read. With the ring on
    // obstacles, even the Stamina prompt must say "Train obstacles".
    buildings_->SetBuildingStateStruct(ring);
    EXPECT_EQ(game::SkillUpgradePopup::TipText(3, game::BuildingType::HorseRing, game::RoleSkillType::Stamina),
              "Train obstacles");
    auto* popup = game::SkillUpgradePopup::Create(game::RoleSkillType::Jump, 12, 3);
    ASSERT_NE(popup, nullptr);
    // The title follows the skill asked for and the tip follows the ring's training, so the two
    // texts come from different sources.
    EXPECT_EQ(popup->_titleText->text(), "Improve Jumping");
    EXPECT_EQ(popup->_tipText->text(), "Train obstacles");
}

TEST_F(CompPromptSkillTest, GoLeavesTheBuildingToHighlightOnTheMap) {
    auto* popup = game::SkillUpgradePopup::Create(game::RoleSkillType::Speed, 40, 1);
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.5f);
    ClickKey(popup, "Body/GoBtn");
    StepSeconds(0.5f);
    // Speed belongs to the riding center, and the tip index 1 passed to Create is handed on
    // unchanged with it.
    EXPECT_EQ(global_->NeedForceBuild, game::BuildingType::RidingCenter);
    EXPECT_EQ(global_->TipIndex, 1);
    EXPECT_TRUE(popup == nullptr || OpenKeys().empty());
    auto popups = Events("popUp");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().Text("popUpName"), "Upgrade_Speed_Skill_Pop");
    EXPECT_EQ(popups.back().Text("popupResult"), "GO");
}

TEST_F(CompPromptSkillTest, BetterGearNamesWhoFallsShort) {
    struct {
        bool horse;
        bool rider;
        const char* text;
    } cases[] = {{true, true, "Upgrade your rider and horse's skill to qualify this competition."},
                 {false, true, "Upgrade your rider's skill to qualify this competition."},
                 {true, false, "Upgrade your horse's skill to qualify this competition."},
                 {false, false, "Upgrade your  skill to qualify this competition."}};
    for (const auto& c : cases) {
        EXPECT_EQ(game::BetterGearPopup::ContentText(c.horse, c.rider), c.text);
    }
    // The shortfall is 5 stamina and the level is 7. Stamina counts as the horse's, so the text
    // must be the horse-only case, the third in the table.
    auto* popup = game::BetterGearPopup::Create({{game::RoleSkillType::Stamina, 5}}, 7);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_contentText->text(), cases[2].text) << "a stamina shortfall is the horse's, like jump";
    game::NeedItem* stamina = popup->_needElement->Item(game::RoleSkillType::Stamina);
    ASSERT_NE(stamina, nullptr) << "the requirement row lists the shortfall";
    // The item shows the required 5 and counts as unmet, because the list passed to Create holds
    // only what is lacking.
    EXPECT_FALSE(stamina->IsMatch());
    EXPECT_EQ(stamina->_valueText->text(), "5");
    popup->GoDressScene();
    // The level given to Create is kept for the way back, so the player can return to level 7
    // after dressing.
    EXPECT_EQ(game::BetterGearPopup::ReturnLevelAfterDress(), 7);
    EXPECT_EQ(global_->curActivityType, game::ActivityType::DressHorse);
}

} // namespace compuitest
