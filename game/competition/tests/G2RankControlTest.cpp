// The tournament's league read-out and its rank popup: the league and gold flag follow the medal
// count, the popup opens once and is remembered while it lives, and the scene's rank button goes
// through the same popup.
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/DressageRankControl.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/ui/ComPopupBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class G2RankControlTest : public dressagetest::DressageSceneWorldTest {};

TEST_F(G2RankControlTest, LeagueFollowsTheMedalsAndThePopupIsRemembered) {
    game::DressageRankControl& ranks = game::DressageRankControl::Current();
    struct Case {
        int medals, league;
        bool gold;
    };
    for (const Case c : {Case{0, 0, false}, Case{49, 0, false}, Case{50, 1, true}, Case{5000, 1, true}}) {
        Tournament().set_DressageRewardCount(c.medals);
        EXPECT_EQ(ranks.curLeagueIndex(), c.league) << c.medals;
        EXPECT_EQ(game::DressageCompetitionDataManager::CurLeagueIndex(), c.league) << c.medals;
        EXPECT_EQ(ranks.isGoldRank(), c.gold) << c.medals;
    }

    SetWeek();
    game::DressageSceneManager& scene = StartScene();
    EXPECT_FALSE(ranks.IsRankPopShowing());
    game::ComPopupBase* popup = ranks.ShowRankPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ranks.IsRankPopShowing());
    scene.OnButtonClickWithButtonName("RankBtn");
    StepFrames(1);
    const std::vector<std::string> open = OpenPopupNames();
    EXPECT_EQ(std::count(open.begin(), open.end(), game::DressageRankControl::kRankPopupTemplate), 1)
        << "the open popup is not opened twice";
    popup->CloseWithoutAnimation();
    StepFrames(2);
    EXPECT_FALSE(ranks.IsRankPopShowing());
}

} // namespace
