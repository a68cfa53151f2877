// A mission claim's experience goes through the experience bar's save path in the claim's own
// commit (a claim that crosses a level stores the new level and queues its popup, with or without
// the bar on screen), and the daily set's rush takes its gems once with the ended countdown, however
// often it is tapped before the new set arrives.
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/ComMissionItem.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/missions/tests/MissionWorldSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::MissionData;
using game::MissionStatus;

// A stored record at level 1 with 5 experience and 500 gems, a gem bar and a mission control. The
// experience bar is left out on purpose, so each test decides whether it is there.
class MissionPayOnceTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // Level 1 needs 10 experience and level 2 needs 100, so a reward of 12 on top of 5 crosses
        // exactly one level.
        game::GameAssetsControl::InitGLD("general",
                                         "Level,XP\n1,10\n2,100\n3,100\n\n"
                                         "Next Daily Mission Time,hours\n,24\n",
                                         "");
        record().set_level(1);
        record().set_xp(5);
        record().set_diamond(500);
        // Saved before the hud and the control exist, so they start on a record whose stored and
        // live values agree.
        record().SaveState();
        hud_ = engine::GameObject::Create("Hud");
        hud_->AddComponent<game::UiDiamondControl>();
        control_ = engine::GameObject::Create("Missions")->AddComponent<game::UiMissionControl>();
        control_->recordStateModel = binder().GetInstance<game::GameRecordStateModel>();
        // The lowest value replaces the random pick, which makes every run choose the same rows.
        control_->randomRange = [](int lo, int) { return lo; };
    }
    game::ComMissionPopup* OpenPopup() {
        auto* popup = game::ComPopupManager::ShowPopupOf<game::ComMissionPopup>(
            game::ComMissionPopup::kTemplatePath, game::PrePopHideType::HideAll, "test");
        StepFrames(2);
        return popup;
    }
    // A story mission ready to be claimed: the status is set to Claim directly and its one task is
    // already Complete, so no play is needed before the tap.
    static MissionData Claimable(const std::string& id, int xp) {
        MissionData m;
        m.id = id;
        m.typeIndex = 0;
        m.status = MissionStatus::Claim;
        game::TaskData t;
        t.id = "t0";
        t.missionType = game::MissionType::SendCar;
        t.status = MissionStatus::Complete;
        m.taskList.push_back(t);
        m.rewardDic.emplace("XP", xp);
        return m;
    }

    engine::GameObject* hud_ = nullptr;
    game::UiMissionControl* control_ = nullptr;
};

struct ClaimXpCase {
    const char* name;
    bool xpBarShows;
};

class MissionClaimXpTest : public MissionPayOnceTest, public ::testing::WithParamInterface<ClaimXpCase> {};

// Runs once with and once without the experience bar, and both must store the same result. The
// claim of N3 brings 5 + 12 = 17 experience; 10 go to level 1, which leaves level 2 with 7.
TEST_P(MissionClaimXpTest, AClaimThatCrossesALevelStoresTheLevelWithTheClaimAndQueuesItsPopup) {
    if (GetParam().xpBarShows) {
        hud_->AddComponent<game::UiXpControl>();
    }
    StartGoods();
    // N4 stays behind, so the list does not run empty, which would close the popup.
    record().set_missionDatas({Claimable("N3", 12), Claimable("N4", 1)});
    record().SaveState();
    std::vector<int> levelsUp;
    // The signal is reached through a static call and the listener writes to a local vector, so it
    // has to be removed before the test ends.
    const auto listener = game::UiXpControl::LevelUpSignal().AddListener([&](int lv) { levelsUp.push_back(lv); });
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    game::ComMissionItem* row = nullptr;
    for (game::ComMissionItem* item : popup->items()) {
        row = item->missionId() == "N3" ? item : row;
    }
    ASSERT_NE(row, nullptr);

    // Both taps come without a frame between them, so the row is still there for the second one,
    // which must grant nothing.
    row->OnChildBtnClick("claimBtn");
    row->OnChildBtnClick("claimBtn");
    game::UiXpControl::LevelUpSignal().RemoveListener(listener);

    // Stopped right after the taps: the next start reads the claim and its level together.
    const game::GameRecordData stored = Reloaded();
    ASSERT_EQ(stored.missionDatas.size(), 1u);
    EXPECT_EQ(stored.missionDatas[0].id, "N4");
    EXPECT_EQ(stored.level, 2) << "5 + 12 experience passes the 10 of level 1";
    EXPECT_EQ(stored.xp, 7);
    // The effect list holds the level whose popup is still to be shown; a second entry would mean
    // a second popup for one claim.
    EXPECT_EQ(stored.lvUpEffect, std::vector<int>{2}) << "the level-up popup is due";
    EXPECT_EQ(levelsUp, std::vector<int>{2}) << "one level-up for one claim";
}

// The names become part of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Paths, MissionClaimXpTest,
                         ::testing::Values(ClaimXpCase{"WithTheExperienceBar", true},
                                           ClaimXpCase{"WithoutTheExperienceBar", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionPayOnceTest, TheDailySetsRushTappedTwiceTakesItsGemsOnceWithTheEndedCountdown) {
    record().set_missionDatas({});
    // Two hours are left, so there is a countdown to pay for; with none running the tab would have
    // nothing to rush.
    record().set_dailyMissionTime(record().nowTime().AddHours(2));
    record().SaveState();
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->ClickChildBtn("dcMissionTab");
    StepFrames(1);
    const int price = popup->DailyRushPrice();
    // A price of 0 would let the check below pass however often the gems were taken.
    ASSERT_GT(price, 0);

    popup->ClickChildBtn("rush");
    popup->ClickChildBtn("rush"); // before the next set arrives

    const game::GameRecordData stored = Reloaded();
    EXPECT_EQ(stored.diamond, 500 - price) << "one rush, paid once";
    // An ended countdown is a stored time that is no longer in the future, so a restart does not
    // bring the wait back.
    EXPECT_LE(stored.dailyMissionTime, record().nowTime()) << "the ended countdown is stored with the gems";
}

} // namespace
