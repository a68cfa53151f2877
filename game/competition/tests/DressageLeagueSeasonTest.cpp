/*
 * Plays whole seasons on a clock the tests move by hand, then compares the stored tournament with
 * what is granted. A test sets the clock, starts the manager, wins medals, moves past the weekly
 * close and steps frames so that the close runs. The close moves the season on and keeps the old
 * result for a later claim, which grants the reward and resets the standing; a season without
 * participation is cleared with no claim. A league gift takes its own path and is checked against
 * the wallet.
 */
#include "game/competition/tests/DressageTourSupport.h"
#include "game/core/GameAssetsControl.h"

#include <gtest/gtest.h>

namespace {

using base::DateTime;
using Manager = game::DressageCompetitionDataManager;
using game::DressageRankControl;

// Overlapping place rows: the claim takes the last enclosing one, and so must the stored season.
const char* kLeagueSeasonRankTable = "DressageRankData\n"
                                     "League Info\n"
                                     "bronze,Bronze,0,49,\"Coin,300\"\n"
                                     "gold,Gold,50,99999999,\"Gem,9\"\n"
                                     "\n"
                                     "Reward Range\n"
                                     ",1,50,\"Gem,5\"\n"
                                     ",1,50,\"Gem,60;Gift,3\"\n"
                                     "\n"
                                     "Season Gift\n"
                                     "Season,Gift\n"
                                     "1,top_1;saddle_1;nope_1;top_1\n"
                                     "2+,\"Coin,100;Energy,2\"\n"
                                     "\n";

// Holds two of the three ids named in the first season's gift, so nope_1 finds no item.
const char* kLeagueSeasonClothes = "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level\n"
                                   "Tops,girl,top_1,m,x,1,Gold,1,100,0,1\n"
                                   "Saddle,horse,saddle_1,m,x,1,Gold,1,0,30,2\n";

class DressageLeagueSeasonTest : public dressagetourtest::DressageTourWorldTest {
protected:
    // The tables go in after the base set-up and before a test starts its manager, so the close
    // and the claim both read these rows.
    void SetUp() override {
        DressageTourWorldTest::SetUp();
        DressageRankControl::Current().SetTable(comptest::Rows(kLeagueSeasonRankTable));
        game::GameAssetsControl::InitGLD("ClothConfig", kLeagueSeasonClothes, "");
    }
    // A week played: the player entered and won medals.
    void LeagueSeasonPlay(Manager& m, int medals) {
        // This flag decides whether the close leaves something to claim: the unplayed test adds
        // medals without it and gets neither popup nor grant.
        Tournament().set_CurSeasonParticipateState(true);
        m.AddMedal(medals, true);
    }
    bool LeagueSeasonPopupQueued() { return global_->prepareShowPopups.contains(DressageRankControl::kRankPopupId); }
    // Keeps the order of the grant, which the first test compares too.
    static std::vector<std::string> LeagueSeasonClothIds(const game::GameRewardData& r) {
        std::vector<std::string> ids;
        for (const auto& c : r.gainCoinClotheData) {
            ids.push_back(c->id);
        }
        return ids;
    }
};

TEST_F(DressageLeagueSeasonTest, SeasonCloseAndClaimWithThreeGiftBoxes) {
    SetClock(DateTime(2026, 12, 30, 12, 0, 0));
    Manager& m = StartManager();
    LeagueSeasonPlay(m, 70);

    SetClock(DateTime(2027, 1, 4, 10, 30, 0)); // the close of season 1
    // Moving the clock closes nothing by itself; the frames give the running manager the chance to
    // notice the new time.
    StepFrames(10);
    {
        // Reads what was stored rather than the live record, so a change left only in memory would
        // fail. The cast is needed because the save wrapper takes a mutable tree; the wrapper is
        // only read from here.
        const json::Tree stored = StoredTournament();
        game::DressageCompetiitonSaveData next(const_cast<json::Tree&>(stored));
        EXPECT_EQ(next.m_Season(), 2);
        // The new season number and the old season's 70 medals stand side by side until the claim.
        EXPECT_EQ(next.lastRankMedal(), 70);
        const auto season = next.GetSeasonRecord(1);
        ASSERT_TRUE(season.has_value());
        EXPECT_TRUE(season->ParticipateState);
        EXPECT_EQ(season->medal, 70);
        // Both place rows cover 1 to 50, and the later one wins: 60 gems, not 5 and not 65.
        EXPECT_EQ(season->reward.GetRewardCount("Gem"), 60) << "the stored season shows what the claim grants";
    }
    EXPECT_TRUE(LeagueSeasonPopupQueued());
    EXPECT_TRUE(granted_.empty());

    game::DressageCompetiitonSaveData t = Tournament();
    const DressageRankControl::SeasonClaim claim = DressageRankControl::Current().ProcessRankSeason(t);
    // The count comes from Gift,3 in the winning place row. It is a number of boxes to open, so
    // the grant itself must hold no Gift entry.
    EXPECT_EQ(claim.giftCount, 3);
    ASSERT_EQ(granted_.size(), 1u);
    EXPECT_EQ(granted_[0].GetRewardCount("Gem"), 60);
    EXPECT_FALSE(granted_[0].rewardDic.contains("Gift"));
    // The gift lists top_1, saddle_1, nope_1 and top_1 again. The unknown id and the repeat drop
    // out, and three boxes do not multiply the clothes.
    EXPECT_EQ(LeagueSeasonClothIds(granted_[0]), (std::vector<std::string>{"top_1", "saddle_1"}));
    // A second tap grants nothing.
    DressageRankControl::Current().ProcessRankSeason(t);
    EXPECT_EQ(granted_.size(), 1u);
    {
        const json::Tree stored = StoredTournament();
        game::DressageCompetiitonSaveData next(const_cast<json::Tree&>(stored));
        // The claim clears the kept medals to -1, returns the current ones to 0 and puts the
        // player back at place 50, which is what makes a second tap harmless.
        EXPECT_EQ(next.lastRankMedal(), -1);
        EXPECT_EQ(next.curMedalCount(), 0);
        EXPECT_EQ(next.CurRank(), 50);
        EXPECT_EQ(next.LastSeason(), 2);
    }

    // Season 2's gift holds amounts: three boxes, three times each.
    LeagueSeasonPlay(m, 55);
    SetClock(DateTime(2027, 1, 11, 10, 30, 0));
    StepFrames(10);
    // Taken after the second close, so the claim works on the season just ended.
    game::DressageCompetiitonSaveData second = Tournament();
    DressageRankControl::Current().ProcessRankSeason(second);
    ASSERT_EQ(granted_.size(), 2u);
    // Each box holds 100 coins and 2 energy, so three give 300 and 6. The 60 gems come from the
    // place row and are not multiplied by the boxes.
    EXPECT_EQ(granted_[1].GetRewardCount("Coin"), 300);
    EXPECT_EQ(granted_[1].GetRewardCount("Energy"), 6);
    EXPECT_EQ(granted_[1].GetRewardCount("Gem"), 60);
    EXPECT_TRUE(granted_[1].gainCoinClotheData.empty());
}

TEST_F(DressageLeagueSeasonTest, AnUnplayedSeasonIsClearedSilently) {
    SetClock(DateTime(2026, 12, 30, 12, 0, 0));
    Manager& m = StartManager();
    m.AddMedal(20, true); // medals without entering the dressage scene
    SetClock(DateTime(2027, 1, 4, 10, 30, 0));
    StepFrames(10);
    EXPECT_FALSE(LeagueSeasonPopupQueued());
    EXPECT_TRUE(granted_.empty());
    const json::Tree stored = StoredTournament();
    game::DressageCompetiitonSaveData next(const_cast<json::Tree&>(stored));
    EXPECT_EQ(next.m_Season(), 2);
    // With nothing to claim, the close itself does the clean-up that the claim does in the played
    // case, so the season is marked processed at once.
    EXPECT_EQ(next.LastSeason(), 2);
    EXPECT_EQ(next.lastRankMedal(), -1);
    EXPECT_EQ(next.curMedalCount(), 0);
    ASSERT_TRUE(next.GetSeasonRecord(1).has_value());
    EXPECT_TRUE(next.GetSeasonRecord(1)->Processed);
    // The riders return to their starting trophies, so the new season does not begin with the old
    // scores.
    for (const auto& rider : next.PlayerDataList()) {
        EXPECT_EQ(rider.TrophiesNum, m.TempPara().startValue);
    }
}

TEST_F(DressageLeagueSeasonTest, ALeagueGiftIsInTheWalletWhenItIsRecordedTaken) {
    DressageRankControl::Current().grantReward = nullptr; // the real goods control
    StartGoods();
    SetClock(DateTime(2026, 12, 30, 12, 0, 0));
    Manager& m = StartManager();
    const int coins = record().coinNum();
    // 60 medals pass bronze and land in gold, which starts at 50 and has no reachable end, so the
    // bronze gift, index 0, is the one due.
    m.AddMedal(60, true);
    game::DressageCompetiitonSaveData t = Tournament();
    const auto due = DressageRankControl::Current().TakeDueLeagueGifts(t);
    ASSERT_EQ(due.size(), 1u);
    // What a start after a kill right here reads: the gift recorded and the coins held.
    const json::Tree stored = StoredTournament();
    EXPECT_EQ(stored.at("GainedGiftList"), json::Tree::parse("[0]"));
    EXPECT_EQ(record().coinNum(), coins + 300);
    // A fresh wrapper finds index 0 in the record, which keeps the gift from being paid twice.
    game::DressageCompetiitonSaveData again = Tournament();
    EXPECT_TRUE(DressageRankControl::Current().TakeDueLeagueGifts(again).empty());
    EXPECT_EQ(record().coinNum(), coins + 300);
}

} // namespace
