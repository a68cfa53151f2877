#include "game/competition/tests/DuelSupport.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using game::ClickResultType;

// The duel data lives for the process: the second duel of a visit must count only its own taps.
class DuelDataTwoDuelsTest : public dueltest::DuelWorldTest {
protected:
    // One whole duel, tapping each figure's pin at the middle; false when it did not end in time.
    bool TwoDuelsRide() {
        game::MiniGameSceneManager& scene = StartDuel();
        // The opponent ends behind whatever its rolls (a loss would wait on the retry popup).
        data_->opponentCompetitionScoreRandomValue = -100000;
        const int entered = dressageEntered_;
        float elapsed = 0;
        while (dressageEntered_ == entered && elapsed < 120) {
            game::MiniGameTrotPop* pop = scene.trotPop.get();
            if (pop != nullptr && pop->tapActive && std::fabs(pop->pin - 0.5f) < 0.04f) {
                pop->MaskButtonClick();
            }
            StepFrames(1);
            elapsed += 1.0f / 60.0f;
        }
        return dressageEntered_ > entered;
    }
    // What leaving the duel scene removes.
    void TwoDuelsLeave() {
        engine::Object::Destroy(scene_->gameObject());
        if (auto* content = engine::Object::FindObjectOfType<game::MiniGameSceneContent>()) {
            engine::Object::Destroy(content->gameObject());
        }
        for (game::ComPopupBase* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            popup->CloseWithoutAnimation();
        }
        StepFrames(2);
    }
};

TEST_F(DuelDataTwoDuelsTest, TheSecondDuelCountsOnlyItsOwnTapsAndAddsItsOwnMedals) {
    engine::Resources::set_root((std::filesystem::path(HF_SOURCE_DIR) / "assets" / "Resources").string());
    Record().set_DressageMiniGameFtue(false);
    ASSERT_TRUE(TwoDuelsRide());
    ASSERT_EQ(data_->playerClicks.size(), 3u);
    ASSERT_EQ(scene_->Result, 1);
    const int afterFirst = Save().curMedalCount();
    EXPECT_EQ(afterFirst, 10 + kRewardMedals);
    const int firstTotal = data_->PlayerTotalScore();
    TwoDuelsLeave();

    ASSERT_TRUE(TwoDuelsRide());
    EXPECT_FALSE(data_->FTUE) << "the second duel is no first run";
    EXPECT_EQ(data_->playerClicks, (std::vector<ClickResultType>(3, ClickResultType::Perfect)));
    EXPECT_EQ(data_->PlayerResultValueList.size(), 3u);
    EXPECT_EQ(data_->OpponentClickValueList.size(), 3u);
    EXPECT_TRUE(data_->OpponentClickRandomValueList.empty());
    EXPECT_FLOAT_EQ(data_->playerResultTotalValue, 3 * data_->GetResultValueFromClickResultType(ClickResultType::Perfect));
    // Same style points and taps: the totals differ by the random addends only.
    EXPECT_NEAR(data_->PlayerTotalScore(), firstTotal, 2 * data_->CurDressageScoreLeagueGLDData.ClickValueRandomValue + 2);
    EXPECT_EQ(scene_->Result, 1);
    EXPECT_EQ(Save().curMedalCount(), afterFirst + kRewardMedals);
    EXPECT_EQ(StoredTournament()["ParticipateCount"].get<int>(), 2);
}

} // namespace
