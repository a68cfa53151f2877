// The choice button's coin payment and energy bands, and what the skill popup shows and reports:
// its analytics name, the chosen entry's preview and the "Start" result once a training starts.
#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/tests/SatisfactionTestSupport.h"
#include "game/training/GameUISelectButton.h"
#include "game/training/TrainingSkillItem.h"
#include "game/training/TrainingSkillPopup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the choice button and the skill popup in a test world whose inputs are text tables loaded
// by InitGLD and the player record. The button tests create the button, let one frame pass so its
// starting values are in place, then read a cost or run the ConsumeGold coroutine and look at the
// record. The popup test needs its table, its building level and its power in place before InitUI,
// because the texts and the later payment come from them.
class G2TrainingCostTest : public goodstest::GoodsWorldTest {
protected:
    // Makes a new button at each call, with no lock and no tip wired. The caller must step a frame
    // before relying on values the button sets up for itself.
    game::GameUISelectButton& G2Button() {
        auto* button = engine::GameObject::Create("TrainButton")->AddComponent<game::GameUISelectButton>();
        button->type = game::ActivityType::TrainRunning;
        return *button;
    }
};

TEST_F(G2TrainingCostTest, EnergyBandsFollowThePlayersLevel) {
    std::string general;
    // Filler rows put the bands at zero-based rows 30 to 33, behind rows that match no level.
    for (int i = 0; i < 30; ++i) {
        general += "row" + std::to_string(i) + ",0\n";
    }
    // Both ends of a band belong to it, so 5 and 6 fall in different rows and 30+ is open upwards.
    // Levels 21 to 29 have no row, which is why level 25 costs 0. Column 1 is the first number
    // after the band: level 20 gives 7.
    general += "1-5,5,50\n6-10,6,60\n11-20,7,70\n30+,9,90\n";
    game::GameAssetsControl::InitGLD("general", general, "");
    game::GameUISelectButton& button = G2Button();
    StepFrames(1);
    struct Case {
        int level, column, cost;
    };
    for (const Case c : {Case{1, 1, 5}, Case{5, 1, 5}, Case{6, 2, 60}, Case{20, 1, 7}, Case{25, 1, 0},
                         Case{30, 1, 9}, Case{99, 2, 90}}) {
        // The same button serves each level, so the cost has to be looked up per call and not
        // remembered from its start.
        record().set_level(c.level);
        EXPECT_EQ(button.GetCostEnergy(c.column), c.cost) << "level " << c.level;
    }
    // Replaces the table under the same name. The level is still 99, which cost 9 in column 1 a
    // moment ago.
    game::GameAssetsControl::InitGLD("general", "Unlock Jump Skill,6\n", "");
    EXPECT_EQ(button.GetCostEnergy(1), 0) << "a table without the bands";
}

TEST_F(G2TrainingCostTest, CoinsArePaidOnceAndAShortWalletKeepsTheButton) {
    engine::GameObject::Create("Hud")->AddComponent<game::UiCoinControl>();
    game::GameUISelectButton& button = G2Button();
    StepFrames(1);
    // The sums below rest on this price: 5 coins are too few, and 25 leave 15.
    ASSERT_EQ(button.consumeGold, 10) << "no training row";

    record().set_coinNum(5);
    record().SaveState();
    button.StartCoroutine(button.ConsumeGold());
    StepFrames(2);
    EXPECT_EQ(record().coinNum(), 5);
    EXPECT_TRUE(button.isCanClick);

    record().set_coinNum(25);
    record().SaveState();
    button.StartCoroutine(button.ConsumeGold());
    StepSeconds(1.0f);
    EXPECT_EQ(record().coinNum(), 15);
    EXPECT_FALSE(button.isCanClick) << "paid: no second press";
    EXPECT_EQ(Reloaded().coinNum, 15) << "the payment is saved";
}

// One section with a title, a header, one row for building level 1 and a closing blank line. The
// test uses 90 minutes, skill 11 and power 7.
const char* kG2SkillActivities = "Horse Run Activity (rider)\n"
                                 "Building level,Minutes,Skill,XP,Power\n"
                                 "1,90,11,13,7\n"
                                 "\n";

class G2TrainingPopupTest : public satisfactiontest::SatisfactionWorldTest {};

TEST_F(G2TrainingPopupTest, ThePopupNamesItsTrainingPreviewsTheEntryAndReportsTheStart) {
    game::GameAssetsControl::InitGLD("activities", kG2SkillActivities, "");
    game::BuildingStateStruct state;
    state.Type_ = game::BuildingType::RidingCenter;
    state.Level = 1;
    buildings_->SetBuildingStateStruct(state);
    record().set_riderPower(20);
    record().SaveState();

    auto* popup = engine::GameObject::Create("TrainingSkillPopup")->AddComponent<game::TrainingSkillPopup>();
    auto* entry = engine::GameObject::Create("SpeedEntry")->AddComponent<game::TrainingSkillItem>();
    // Matches the skill given to InitUI, so this is the entry that receives the preview.
    entry->_skillType = game::RoleSkillType::Speed;
    entry->_title = engine::GameObject::Create("Title")->AddComponent<engine::Text>();
    popup->_speedItem = entry;
    popup->_timeText = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
    int started = 0;
    popup->_onStartTraining = [&started] { ++started; };
    popup->InitUI(game::RoleSkillType::Speed);
    EXPECT_EQ(popup->m_DDNAPopupName, "Skill_level_TrainRiding");
    EXPECT_EQ(popup->_timeText->text(), "01:30:00");
    EXPECT_EQ(entry->_title->text(), "Speed<color=#00C348>+11</color>") << "the entry previews the reward";

    popup->StartTraining();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(popup->m_DDNAPopupResult, analytics::DDNAPopupResult::Start);
    // 20 less the row's power of 7; that the XP column also holds 13 is a coincidence.
    EXPECT_EQ(record().riderPower(), 13);
}

} // namespace
