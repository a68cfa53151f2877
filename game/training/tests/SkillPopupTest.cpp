// Starting a training from the skill popup: a horse whose satisfaction is used up keeps its power
// and nothing starts; otherwise the power is taken once and the training starts.
#include "game/core/GameAssetsControl.h"
#include "game/progress/hud/tests/SatisfactionTestSupport.h"
#include "game/training/TrainingSkillPopup.h"
#include "runtime/engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace skillpopuptest {

const char* kSkillPopupActivities = "Horse Stamina Activity (running)\n"
                                    "Building level,Minutes,Skill,XP,Power\n"
                                    "1,75,10,12,6\n"
                                    "\n"
                                    "Horse Run Activity (rider)\n"
                                    "Building level,Minutes,Skill,XP,Power\n"
                                    "1,4,11,13,7\n"
                                    "\n";

class SkillPopupTest : public satisfactiontest::SatisfactionWorldTest {
protected:
    void SetUp() override {
        SatisfactionWorldTest::SetUp();
        game::GameAssetsControl::InitGLD("activities", kSkillPopupActivities, "");
        for (auto [type, level] : {std::pair{game::BuildingType::HorseRing, 1}, std::pair{game::BuildingType::RidingCenter, 1}}) {
            game::BuildingStateStruct state;
            state.Type_ = type;
            state.Level = level;
            buildings_->SetBuildingStateStruct(state);
        }
        record().set_horsePower(20);
        record().set_riderPower(20);
        record().SaveState();
    }
    game::TrainingSkillPopup& Popup(game::RoleSkillType skill) {
        auto* popup = engine::GameObject::Create("TrainingSkillPopup")->AddComponent<game::TrainingSkillPopup>();
        popup->_onStartTraining = [this] { ++started_; };
        popup->InitUI(skill);
        return *popup;
    }
    int started_ = 0;
};

TEST_F(SkillPopupTest, UsedUpSatisfactionKeepsTheHorsePower) {
    EnabledManager(0);
    game::TrainingSkillPopup& popup = Popup(game::RoleSkillType::Stamina);
    EXPECT_EQ(popup._powerCostInt, 6);
    EXPECT_EQ(game::TrainingSkillPopup::DurationText(popup._time), "01:15:00");
    popup.StartTraining();
    EXPECT_EQ(started_, 0);
    EXPECT_EQ(record().horsePower(), 20) << "no power is taken for a training that cannot start";

    game::TrainingSkillPopup& rider = Popup(game::RoleSkillType::Speed);
    rider.StartTraining();
    EXPECT_EQ(started_, 1) << "the rider's training needs no satisfaction";
    EXPECT_EQ(record().riderPower(), 13);
    EXPECT_EQ(record().horsePower(), 20);
}

TEST_F(SkillPopupTest, SatisfiedHorsePaysOnceAndStarts) {
    EnabledManager(50);
    Popup(game::RoleSkillType::Stamina).StartTraining();
    EXPECT_EQ(started_, 1);
    EXPECT_EQ(record().horsePower(), 14);

    record().set_horsePower(3);
    record().SaveState();
    Popup(game::RoleSkillType::Stamina).StartTraining();
    EXPECT_EQ(started_, 1) << "short of power nothing starts";
    EXPECT_EQ(record().horsePower(), 3);
}

} // namespace skillpopuptest
