// Training choice buttons: the jump training locked below its unlock level, the costs shown with
// and without a training row, the skill each training raises, and the skill entry's preview.
#include "game/core/GameAssetsControl.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/training/GameUISelectButton.h"
#include "game/training/GameUISelectItemControl.h"
#include "game/training/TrainingSkillItem.h"
#include "game/training/TrainingSkillPopup.h"
#include "game/ui/CommonLock.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace skillchoicetest {

// Checks the training choice at three levels: the button with its lock and cost tip, the skill
// entry on its own, and the popup's static duration text. The fixture loads just a "general" table
// with the jump unlock at 6 and puts the player at level 4, so jump begins locked and no training
// row exists. Button tests build their button through the helper and then step a frame, after
// which the lock and costs can be read.
class SkillChoiceButtonTest : public goodstest::GoodsWorldTest {
protected:
    // The base set-up comes first because the record used here belongs to its world. Level 4 is
    // two short of the unlock level.
    void SetUp() override {
        GoodsWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("general", "Unlock Jump Skill,6\n", "");
        record().set_level(4);
        record().SaveState();
    }
    // Wires the tip and its energy text for each button, but a lock only on request. Nothing is
    // stepped here, so the caller still has to let a frame pass.
    game::GameUISelectButton& Button(game::ActivityType type, bool withLock) {
        auto* go = engine::GameObject::Create("TrainButton");
        auto* button = go->AddComponent<game::GameUISelectButton>();
        button->type = type;
        auto* tip = engine::GameObject::Create("Tip")->AddComponent<game::GameUISelectItemControl>();
        auto* text = engine::GameObject::Create("Energy")->AddComponent<engine::Text>();
        tip->energyText = text;
        button->noMissionTip = tip;
        if (withLock) {
            button->commonLock = engine::GameObject::Create("Lock")->AddComponent<game::CommonLock>();
        }
        return *button;
    }
};

TEST_F(SkillChoiceButtonTest, LockedJumpShakesAndOpensNoPopup) {
    game::GameUISelectButton& jump = Button(game::ActivityType::TrainObstacle, true);
    int pressed = 0;
    // Counts presses separately from popups: a locked button still reports the press through
    // OnButtonClick.
    jump.OnButtonClick = [&pressed] { ++pressed; };
    StepFrames(1);
    ASSERT_TRUE(jump.commonLock->isLock);
    EXPECT_EQ(jump.commonLock->lockLevel, 6);
    jump.OnClick();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(engine::Object::FindObjectOfType<game::TrainingSkillPopup>(), nullptr);

    record().set_level(6);
    // The lock is worked out again by hand after the level change. Reaching the unlock level is
    // enough: 6 against 6 opens it.
    jump.InitLock();
    EXPECT_FALSE(jump.commonLock->isLock);
}

TEST_F(SkillChoiceButtonTest, CostsFallBackToTenWithoutARow) {
    // No "activities" table is loaded in this fixture, so coins and energy both take the fallback,
    // and the tip shows the energy as a deduction.
    game::GameUISelectButton& run = Button(game::ActivityType::TrainRunning, false);
    StepFrames(1);
    EXPECT_EQ(run.consumeGold, 10);
    EXPECT_EQ(run.consumeEnergy, 10);
    EXPECT_EQ(run.noMissionTip->energyText->text(), "-10");

    struct Case {
        game::ActivityType activity;
        game::RoleSkillType skill;
    };
    // SkillOf is static and needs no button. DressGirl stands for an activity that is not a
    // training and gives Xp.
    for (const Case c : {Case{game::ActivityType::TrainObstacle, game::RoleSkillType::Jump},
                         Case{game::ActivityType::TrainRunning, game::RoleSkillType::Stamina},
                         Case{game::ActivityType::TrainRiding, game::RoleSkillType::Speed},
                         Case{game::ActivityType::DressGirl, game::RoleSkillType::Xp}}) {
        EXPECT_EQ(game::GameUISelectButton::SkillOf(c.activity), c.skill);
    }
}

TEST_F(SkillChoiceButtonTest, SkillEntryPreviewsTheReward) {
    auto* item = engine::GameObject::Create("Entry")->AddComponent<game::TrainingSkillItem>();
    item->_title = engine::GameObject::Create("Title")->AddComponent<engine::Text>();
    // The state is filled by hand, with no popup involved. _skillType keeps its default, which the
    // expected title shows to be Jump.
    item->curSkillState = {2, 40, 15};
    item->_curSkillMaxXp = 50;
    game::TrainingRequirementStruct row;
    row.SkillReward = 12;
    EXPECT_TRUE(item->ShowTraining(row));
    EXPECT_EQ(item->_title->text(), "Jump<color=#00C348>+12</color>");
    // The row is unchanged, so the different answer comes from the full flag alone.
    item->_isMax = true;
    EXPECT_FALSE(item->ShowTraining(row)) << "a full skill reports it";
}

TEST(SkillPopupDurationTest, DurationReadsHoursMinutesAndSecondsOfTheTrainingMinutes) {
    // Hours count the whole span (a day-long training is not shown as its hour of the day), each
    // part held to 0..100; a training time is whole minutes, so seconds read 00.
    struct Case {
        int minutes;
        const char* text;
    };
    // Hours are the minutes divided by 60 and the middle part is the remainder: 125 gives 2 and 5.
    // The limit applies to each part alone, so 6059 keeps its 59 beside 100 hours, while 9000
    // makes 150 hours, held to 100. A negative time reads as zero.
    const Case cases[] = {
        {0, "00:00:00"},    {1, "00:01:00"},     {59, "00:59:00"},     {60, "01:00:00"},
        {125, "02:05:00"},  {1500, "25:00:00"},  {5999, "99:59:00"},   {6000, "100:00:00"},
        {6059, "100:59:00"}, {9000, "100:00:00"}, {-30, "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::TrainingSkillPopup::DurationText(c.minutes), c.text) << c.minutes << " minutes";
    }
}

} // namespace skillchoicetest
