// A level row whose energy cost is negative reads as free (logged with the row): starting the
// level or retrying it never adds energy to the player, with or without the energy bar.
#include "game/competition/RetryPopup.h"
#include "game/competition/tests/LevelSelectSupport.h"
#include "game/progress/hud/UiEnergyControl.h"

#include <gtest/gtest.h>

namespace levelselecttest {

namespace {
// Level 2 costs -7 on its first run and -3 as a replay.
std::string NegativeCostRows() {
    return "h\nh\nh\n1,C1,L1,,,,,5,3\n2,C2,L2,,,,,-7,-3\n3,C3,L3,,,,,6,4\n";
}
} // namespace

class NegativeCostWorld : public LevelSelectWorldTest {
protected:
    void Start(bool withBar) {
        ClearLog();
        levels_->LoadLevelDatas(comptest::Rows(NegativeCostRows().c_str()));
        if (withBar) {
            engine::GameObject::Create("NegativeCostHud")->AddComponent<game::UiEnergyControl>();
            StepFrames(2);
        }
    }
};

class LevelNegativeCostTest : public NegativeCostWorld, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        NegativeCostWorld::SetUp();
        Start(GetParam());
    }
};

class LevelNegativeRetryTest : public NegativeCostWorld {
protected:
    void SetUp() override {
        NegativeCostWorld::SetUp();
        Start(true); // the retry pays through the energy bar only
    }
};

TEST_P(LevelNegativeCostTest, TheRowReadsAsFreeAndNamesItself) {
    const game::LevelData& level = levels_->levelDataMap().at(2);
    EXPECT_EQ(level.CostEnergyNum, 0);
    EXPECT_EQ(level.ReplayCostEnergyNum, 0);
    EXPECT_TRUE(LogContains("level 2"));
    EXPECT_EQ(levels_->levelDataMap().at(3).CostEnergyNum, 6) << "other rows keep their cost";
}

TEST_P(LevelNegativeCostTest, StartingTheLevelAddsNoEnergy) {
    SetNewestLevel(2);
    engine::Ref<game::LevelSelectPopup> popup(OpenSelect());
    ASSERT_TRUE(popup);
    popup->ClickLevel(2);
    game::SelectTip* tip = popup->tip(game::LevelSelectPopup::NORMAL);
    ASSERT_NE(tip, nullptr);
    tip->OnStartClick();
    tip->OnStartClick();
    EXPECT_TRUE(popup->levelChosen());
    EXPECT_EQ(data_->SelectedLevelIndex, 2);
    EXPECT_EQ(StoredEnergy(), 20);
}

TEST_F(LevelNegativeRetryTest, RetryingTheLevelAddsNoEnergy) {
    SetNewestLevel(3);
    data_->SelectedLevelIndex = 2;
    data_->CurLevelRanking = 5;
    engine::Ref<game::RetryPopup> popup(game::RetryPopup::Create({}));
    ASSERT_TRUE(popup);
    StepSeconds(0.5f);
    EXPECT_EQ(popup->energyCost(), 0);
    popup->ClickChildBtn("RetryBtn");
    popup->ClickChildBtn("RetryBtn");
    StepSeconds(1.0f);
    EXPECT_TRUE(data_->RetryTrigger);
    EXPECT_EQ(StoredEnergy(), 20);
}

INSTANTIATE_TEST_SUITE_P(Paths, LevelNegativeCostTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Bar" : "Record"); });

} // namespace levelselecttest
