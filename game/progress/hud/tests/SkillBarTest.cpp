// The horse-skill bars: skill experience saved into levels under the cap of the training building
// (what the next start reads), the full level held at the cap and let through by the building's
// upgrade, the fill, and the max-level tip.
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"
#include "game/ui/CommonPopView.h"
#include "online/contest/game/FCPlayerDataControl.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace hudtest {

// The tests work on two layers: the static conversion and cap helpers of UiSkillBarBase are fed
// plain tables, and real jump and speed bars run in the HUD test world. On a live bar,
// AddValueForSave changes the stored record at once, while AddValueForEffect moves the shown level
// and text over the following frames, so the two are checked apart. A building change reaches an
// existing bar in two steps: the state goes into buildings_, then UpgradeCompleteSignal is
// dispatched.
std::map<int, int> SkillNeeds() {
    return {{1, 10}, {2, 20}, {3, 30}};
}

// Experience counts within the current level, not from the start. The stopped flag is the expected
// stoppedOnBadNeed, set when the conversion meets a level whose need is 0.
struct SkillConvertCase {
    const char* name;
    int level;
    int curXp;
    int gain;
    int maxLevel;
    int levelAfter;
    int xpAfter;
    bool stopped;
};

class SkillConvertTest : public ::testing::TestWithParam<SkillConvertCase> {};

TEST_P(SkillConvertTest, ExperienceStepsLevelsUnderTheCap) {
    const SkillConvertCase& c = GetParam();
    const auto needs = SkillNeeds();
    const auto gain =
        game::UiSkillBarBase::ConvertSkillXp(c.level, c.curXp, c.gain, c.maxLevel, [&needs](int lv) {
            // A level missing from the table answers 0 rather than throwing, which is what the
            // bad-need case relies on.
            auto it = needs.find(lv);
            return it != needs.end() ? it->second : 0;
        });
    EXPECT_EQ(gain.level, c.levelAfter);
    EXPECT_EQ(gain.curXp, c.xpAfter);
    EXPECT_EQ(gain.stoppedOnBadNeed, c.stopped);
}

// TwoLevels: 5 + 30 = 35, less 10 and 20, leaves 5 at level 3. At a cap of 2, 105 less 10 leaves
// 95, which is cut to the need of 20. Without a need for level 4, 125 less 30 keeps 95 there. A
// gain of 0 still lifts a full level 2 to 3 once the cap allows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillConvertTest,
    ::testing::Values(SkillConvertCase{"WithinALevel", 1, 2, 5, 3, 1, 7, false},
                      SkillConvertCase{"TwoLevels", 1, 5, 30, 3, 3, 5, false},
                      SkillConvertCase{"AtTheCapTheLevelStaysFull", 1, 5, 100, 2, 2, 20, false},
                      SkillConvertCase{"ZeroRerunsTheConversion", 2, 20, 0, 3, 3, 0, false},
                      SkillConvertCase{"ALevelWithoutANeedKeepsTheExperience", 3, 25, 100, 9, 4, 95, true},
                      SkillConvertCase{"NoOverflow", 1, INT_MAX, INT_MAX, 1, 1, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkillLevelCapTest, TheBuildingLevelAllowsTheRowsUpToIt) {
    std::map<int, game::SkillLevelData> rows;
    // Each pair is a skill level and the building level it needs. Building level 1 therefore
    // admits rows 1 and 2, and level 0 admits none.
    for (auto [level, limit] : {std::pair{1, 1}, {2, 1}, {3, 2}, {4, 3}}) {
        rows[level] = game::SkillLevelData{level, 10, 0.0f, limit};
    }
    EXPECT_EQ(game::UiSkillBarBase::MaxLevelAt(rows, 0), 0);
    EXPECT_EQ(game::UiSkillBarBase::MaxLevelAt(rows, 1), 2);
    EXPECT_EQ(game::UiSkillBarBase::MaxLevelAt(rows, 3), 4);
}

class SkillBarTest : public HudWorldTest {
protected:
    void SetUp() override {
        HudWorldTest::SetUp();
        const std::string activities = std::string(goodstest::kActivities) +
                                       "\n"
                                       "Jump Skill\n"
                                       "Level,Xp,Bonus,Building\n"
                                       "1,10,5%,1\n2,20,6%,1\n3,30,8%,2\n4+,40,10%,3\n";
        game::GameAssetsControl::InitGLD("activities", activities, "");
        SetRing(1);
        // The stored maxLv of 15 is not the cap: with the ring at level 1 the bar is expected to
        // report 2.
        record().jumpSkill() = json::Tree{{"level", 1}, {"curXp", 5}, {"maxLv", 15}};
        record().SaveState();
        bar_ = engine::GameObject::Create("Hud")->AddComponent<game::UiJumpControl>();
        StepFrames(1);
    }
    // Only the state changes here. Once a bar exists, the caller must also dispatch
    // UpgradeCompleteSignal for it to take the new cap.
    void SetRing(int level) {
        game::BuildingStateStruct ring;
        ring.Type_ = game::BuildingType::HorseRing;
        ring.Level = level;
        buildings_->SetBuildingStateStruct(ring);
    }
    json::Tree StoredJump() { return json::Tree::parse(StoredRecord()).at("jumpSkill"); }
    game::UiJumpControl* bar_ = nullptr;
};

TEST_F(SkillBarTest, TheCapHoldsAFullLevelUntilTheBuildingIsUpgraded) {
    EXPECT_EQ(bar_->maxLv, 2) << "ring level 1 allows skill level 2";
    EXPECT_EQ(bar_->valueText, "5/10");
    const int uploads = online::FCPlayerDataControl::UploadCount();
    // 5 + 100 = 105; 10 of it buys level 2, and the remaining 95 is cut to that level's need of
    // 20.
    bar_->AddValueForSave(100);
    EXPECT_EQ(StoredJump().at("level"), 2);
    EXPECT_EQ(StoredJump().at("curXp"), 20) << "full at the cap; the rest waits for the building";
    EXPECT_EQ(online::FCPlayerDataControl::UploadCount(), uploads + 1);

    bar_->AddValueForEffect(100);
    StepFrames(1);
    EXPECT_FALSE(bar_->IsMax()) << "at the cap but still filling";
    StepSeconds(2.0f);
    EXPECT_EQ(bar_->curLv, 2);
    EXPECT_TRUE(bar_->IsMax());
    EXPECT_EQ(bar_->valueText, bar_->maxTxt);
    EXPECT_EQ(game::CommonPopView::Current(), nullptr);
    bar_->AddValueForEffect(5);
    EXPECT_NE(game::CommonPopView::Current(), nullptr)
        << "more experience at the cap shows the max-level tip";

    // The state is set before the signal so that the handler finds ring level 2. It then converts
    // the stored 20 with no new gain: 20 - 20 = 0 at level 3.
    SetRing(2);
    buildings_->UpgradeCompleteSignal.Dispatch(game::BuildingType::HorseRing);
    EXPECT_EQ(bar_->maxLv, 3);
    EXPECT_EQ(StoredJump().at("level"), 3) << "the held full level goes through";
    EXPECT_EQ(StoredJump().at("curXp"), 0);
    EXPECT_EQ(bar_->curLv, 3);
    EXPECT_EQ(bar_->valueText, "0/30");
}

TEST_F(SkillBarTest, AGainAcrossTwoLevelsStepsTheShownLevelTwice) {
    // Ring level 3 raises the cap to 4, so level 3 is an ordinary level here and keeps its 15
    // instead of being held full.
    SetRing(3);
    buildings_->UpgradeCompleteSignal.Dispatch(game::BuildingType::HorseRing);
    bar_->AddValueForSave(40); // 45: 10 to level 2, 20 to level 3, 15 left
    EXPECT_EQ(StoredJump().at("level"), 3);
    EXPECT_EQ(StoredJump().at("curXp"), 15);
    bar_->AddValueForEffect(40);
    std::vector<int> shown;
    // The empty check forces a first pass, and 200 frames of 0.02 s bound the wait at 4 seconds.
    // Recording each change of curLv shows that level 2 is not skipped.
    for (int frame = 0; frame < 200 && (bar_->isShowingEffect() || shown.empty()); ++frame) {
        StepSeconds(0.02f);
        if (shown.empty() || shown.back() != bar_->curLv) {
            shown.push_back(bar_->curLv);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bar_->curXp, 15);
    EXPECT_EQ(bar_->valueText, "15/30");
}

TEST_F(SkillBarTest, ANegativeGainChangesAndUploadsNothing) {
    const std::string before = StoredRecord();
    const int uploads = online::FCPlayerDataControl::UploadCount();
    bar_->AddValueForSave(-5);
    EXPECT_EQ(StoredRecord(), before);
    EXPECT_EQ(online::FCPlayerDataControl::UploadCount(), uploads);
}

TEST_F(SkillBarTest, ABrokenSkillMemberKeepsTheOthers) {
    // The unreadable curXp counts as 0 while level 2 is kept, so a gain of 3 stores 3.
    record().jumpSkill() = json::Tree{{"level", 2}, {"curXp", "lots"}, {"maxLv", 15}};
    bar_->AddValueForSave(3);
    EXPECT_EQ(StoredJump().at("level"), 2);
    EXPECT_EQ(StoredJump().at("curXp"), 3);
}

TEST_F(SkillBarTest, TheSpeedBarFollowsItsOwnBuilding) {
    game::BuildingStateStruct center;
    center.Type_ = game::BuildingType::RidingCenter;
    center.Level = 2;
    // No signal is needed, because the speed bar is created after the building is set.
    buildings_->SetBuildingStateStruct(center);
    auto* speed = engine::GameObject::Create("SpeedHud")->AddComponent<game::UiSpeedControl>();
    StepFrames(1);
    EXPECT_EQ(speed->maxLv, 3) << "the speed table's third row needs a level 2 riding centre";
    EXPECT_FLOAT_EQ(speed->GetBouns(2), 7.5f);
}

} // namespace hudtest
