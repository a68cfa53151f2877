/*
 * Checks how the rank control ends one season and begins the next, using a small reward table and
 * a save record held in memory. A season that has ended waits in the record until a check either
 * queues the popup or closes the season without a reward; the claim then works out the place,
 * grants the reward and resets the record. The save objects are views on one shared JSON tree, so
 * a second object built on it reads what the first one wrote. Popup requests, rewards and saves go
 * to callbacks that note them down. The last tests cover how stored dates are read and whether the
 * shipped table has gaps.
 */
#include "game/competition/DressageRankControl.h"
#include "game/competition/DressageCompetiitonSaveData.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonMapper.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "runtime/engine/io/File.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using game::DressageRankControl;
using Check = DressageRankControl::SeasonCheck;

// Three blocks separated by blank lines: medal ranges of the leagues, place ranges with their
// rewards, and the content of a gift by season. A reward is a quoted list of name and count pairs
// split by semicolons. Places above 10 are left out on purpose of the lookup that expects nothing,
// and the seasons skip from 2 to 5 to leave a gap.
const char* kSeasonTable = "DressageRankData\n"
                           "League Info\n"
                           "bronze,Bronze,0,49,\"Coin,300\"\n"
                           "gold,Gold,50,99999999,\"Gem,9\"\n"
                           "\n"
                           "Reward Range\n"
                           ",1,1,\"Gem,60;Gift,3\"\n"
                           ",2,3,\"Gem,40\"\n"
                           ",4,10,\"Coin,500;Energy,2\"\n"
                           "\n"
                           "Season Gift\n"
                           "Season,Gift\n"
                           "2,\"Coin,100;Gem,1\"\n"
                           "5,\"Coin,200\"\n"
                           "\n";

// Sets up the shared control with the small table and with callbacks that record their calls. Each
// test starts with an empty record and empty lists.
class DressageRankSeasonTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        control = &DressageRankControl::Current();
        control->SetTable(comptest::Rows(kSeasonTable));
        control->popupQueue = [this](bool add) { queued.push_back(add); };
        control->grantReward = [this](const game::GameRewardData& r) { granted.push_back(r); };
        control->saveData = [this] { ++saves; };
        // The number of medals riders start a new season with; the claim test expects every rider
        // to be back at 2.
        control->leagueStartValue = 2;
    }
    // A finished season s waiting with the player's medals among riders.
    game::DressageCompetiitonSaveData Waiting(int season, int medals, std::vector<int> riders) {
        game::DressageCompetiitonSaveData save(record);
        // A current season one ahead of the last one, together with a last medal count that is not
        // negative, is what marks a result as waiting.
        save.set_CurSeason(season + 1);
        save.set_LastSeason(season);
        save.set_DressageRewardCount(medals);
        save.set_lastRankMedal(medals);
        save.set_PlayerDataList(comptest::Riders(riders));
        // The gift list and the rank get values that differ from a fresh season, so that their
        // reset can be seen.
        save.set_GainedGiftList({0});
        save.set_CurRank(3);
        return save;
    }
    DressageRankControl* control = nullptr;
    // The stored save. The save objects write through to this tree, so it has to outlive them.
    json::Tree record;
    // One entry per request to the popup queue, in order: true adds the popup, false removes it.
    std::vector<bool> queued;
    std::vector<game::GameRewardData> granted;
    int saves = 0;
};

// Each gift in a place's reward is opened into the content of the season's gift row. Season 4 lies
// between rows 2 and 5 and uses row 2; season 1 comes before the first row and uses that one too.
TEST_F(DressageRankSeasonTest, TheSeasonGiftRowIsTheLatestNotAfterTheSeason) {
    struct Case { int season, coin, gem; };
    for (const Case c : {Case{1, 100, 1}, Case{2, 100, 1}, Case{4, 100, 1}, Case{5, 200, 0}, Case{9, 200, 0}}) {
        int gifts = 0;
        const game::GameRewardData reward = control->GetSeasonReward(1, c.season, gifts);
        EXPECT_EQ(gifts, 3);
        EXPECT_FALSE(reward.rewardDic.contains("Gift"));
        // Place 1 gives 60 gems and 3 gifts. In season 2 a gift holds 100 coins and 1 gem, so the
        // total is 60 + 3 * 1 = 63 gems and 300 coins; in season 5 it is 60 gems and 600 coins.
        EXPECT_EQ(reward.GetRewardCount("Gem"), 60 + 3 * c.gem) << c.season;
        EXPECT_EQ(reward.GetRewardCount("Coin"), 3 * c.coin) << c.season;
    }
    int gifts = 0;
    EXPECT_EQ(control->GetSeasonReward(2, 3, gifts).GetRewardCount("Gem"), 40);
    EXPECT_EQ(gifts, 0);
    // Place 30 lies in none of the table's ranges, and the answer is an empty reward.
    EXPECT_TRUE(control->GetSeasonReward(30, 3, gifts).rewardDic.empty());
}

TEST_F(DressageRankSeasonTest, AParticipantsResultIsQueuedAndClaimedOnce) {
    game::DressageCompetiitonSaveData save = Waiting(4, 30, {40, 10, 30, 5});
    game::DressagaRankData result;
    result.ParticipateState = true;
    save.SetSeasonRecord(4, result);

    // Level 4 is refused and level 5 is enough. The refusal leaves the season waiting, so the same
    // save can be checked again.
    EXPECT_EQ(control->CheckSeasonReward(save, 4), Check::TooLowLevel);
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(control->CheckSeasonReward(save, 5), Check::PopupQueued);
    EXPECT_EQ(queued, std::vector<bool>{true});

    // Tied with rider 3 on 30: the player is third.
    const auto claim = control->ProcessRankSeason(save);
    EXPECT_EQ(claim.place, 3);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].GetRewardCount("Gem"), 40);
    // The pair names the reward granted: place 3 falls in the range 2 to 3, which gives 40 gems.
    EXPECT_EQ(claim.analyticsPair, (std::pair<std::string, int>{"Gem", 40}));

    // What the next start reads: the season is closed and nothing waits.
    game::DressageCompetiitonSaveData next(record);
    EXPECT_EQ(next.lastRankMedal(), -1);
    EXPECT_EQ(next.curMedalCount(), 0);
    EXPECT_EQ(next.lastMedalCount(), 0);
    EXPECT_EQ(next.CurRank(), 50);
    EXPECT_EQ(next.LastRank(), 50);
    EXPECT_EQ(next.LastSeason(), 5);
    EXPECT_TRUE(next.GainedGiftList().empty());
    // The riders stay in the list but lose their medals, each falling back to leagueStartValue.
    for (const auto& rider : next.PlayerDataList()) {
        EXPECT_EQ(rider.TrophiesNum, 2);
    }
    EXPECT_GE(saves, 1);
    EXPECT_EQ(control->CheckSeasonReward(next, 5), Check::PopupRemoved);
    EXPECT_EQ(queued, (std::vector<bool>{true, false}));
}

// Here the check itself closes the season: no popup is queued and no claim is needed. Level 9 is
// high enough, so the level cannot be the cause.
TEST_F(DressageRankSeasonTest, ANonParticipantsSeasonIsClosedWithoutAReward) {
    game::DressageCompetiitonSaveData save = Waiting(4, 30, {40});
    save.SetSeasonRecord(4, game::DressagaRankData{});
    EXPECT_EQ(control->CheckSeasonReward(save, 9), Check::SeasonCleared);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(save.lastRankMedal(), -1);
    EXPECT_TRUE(save.GetSeasonRecord(4)->Processed);
    // Processed now: later checks only keep the queue clean.
    EXPECT_EQ(control->CheckSeasonReward(save, 9), Check::PopupRemoved);
}

TEST_F(DressageRankSeasonTest, ANewSeasonStoresTheEndedSeasonsResultAndWaitsForTheClaim) {
    game::DressageCompetiitonSaveData save(record);
    save.set_CurSeason(3);
    save.set_LastSeason(2);
    save.set_DressageRewardCount(70);
    save.set_PlayerDataList(comptest::Riders({100, 60, 20}));
    // Written straight into the tree; the save object reads the same tree, so the new season sees
    // it.
    record["CurSeasonParticipateState"] = true;
    const base::DateTime start(2026, 12, 22, 10, 0, 0);
    const base::DateTime end(2026, 12, 28, 10, 0, 0);
    // The running season 3 becomes the last one and 4 the current one. The player's 70 medals lie
    // between riders with 100 and 60, so the stored place is 2, counted from one.
    control->StartNewRankSeason(save, start, end);
    EXPECT_EQ(save.m_Season(), 4);
    EXPECT_EQ(save.LastSeason(), 3);
    EXPECT_EQ(save.lastRankMedal(), 70);
    const auto stored = save.GetSeasonRecord(3);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->medal, 70);
    EXPECT_EQ(stored->rank, 2); // gold league: the place among the riders
    EXPECT_TRUE(stored->ParticipateState);
    EXPECT_EQ(stored->StartTime, start);
    EXPECT_EQ(stored->EndTime, end);
    // The window is written as the game save writes dates, not as second counts.
    const json::Tree& written = record["SeasonRankDic"]["3"];
    EXPECT_EQ(written["StartTime"], json::ToTree(start));
    EXPECT_EQ(written["EndTime"], json::ToTree(end));
    // Comparing with ToTree alone would also pass if dates were turned into numbers, so the type
    // is checked as well.
    EXPECT_TRUE(written["EndTime"].is_string());
}

TEST_F(DressageRankSeasonTest, SeasonWindowsStoredAsSecondsReadAsTheSameInstants) {
    // Records written before the window took the save's date format, and damaged ones.
    const base::DateTime start(2026, 12, 22, 10, 0, 0, base::DateTimeKind::Local);
    struct Case {
        const char* name;
        json::Tree startValue;
        base::DateTime expected;
    };
    // 9000000000000000000 still fits a 64-bit integer but is far beyond year 9999, and 1e300 does
    // not even fit the integer, so both need a range check before the conversion. Unusable values
    // become MinValue.
    const std::vector<Case> cases = {
        {"date text", json::ToTree(start), start},
        {"unix seconds", json::Tree(start.ToUniversalTime().ToUnixTimeSeconds()), start},
        {"seconds as a float", json::Tree(static_cast<double>(start.ToUniversalTime().ToUnixTimeSeconds())), start},
        {"beyond the calendar", json::Tree(std::int64_t{9000000000000000000}), base::DateTime::MinValue},
        {"huge float", json::Tree(1e300), base::DateTime::MinValue},
        {"not a date", json::Tree("tomorrow"), base::DateTime::MinValue},
    };
    for (const Case& c : cases) {
        // The record is put together by hand, because the save object would write the date in its
        // present format.
        json::Tree stored = json::Tree::object();
        json::Tree entry = json::Tree::object();
        entry["Season"] = 3;
        entry["medal"] = 41;
        entry["StartTime"] = c.startValue;
        stored["SeasonRankDic"]["3"] = entry;
        game::DressageCompetiitonSaveData save(stored);
        const auto season = save.GetSeasonRecord(3);
        ASSERT_TRUE(season.has_value()) << c.name;
        EXPECT_EQ(season->StartTime, c.expected) << c.name;
        EXPECT_EQ(season->medal, 41) << c.name << ": the rest of the record is kept";
    }
}

TEST_F(DressageRankSeasonTest, TheShippedTableCoversEveryMedalCountAndPlace) {
    const auto text = engine::File::ReadAllText(std::string(HF_SOURCE_DIR) + "/assets/Resources/GLD/DressageRankData.csv");
    ASSERT_TRUE(text.has_value());
    // Replaces the small table from SetUp with the one the game ships.
    control->SetTable(comptest::Rows(*text));
    // 49 and 50, and 499 and 500, are neighbouring values, so a gap between two medal ranges would
    // show up there.
    for (int medals : {0, 49, 50, 499, 500, 100000}) {
        EXPECT_TRUE(control->GetRankDataByMedal(medals).has_value()) << medals;
    }
    for (int place = 1; place <= 50; ++place) {
        int gifts = 0;
        EXPECT_FALSE(control->GetSeasonReward(place, 1, gifts).rewardDic.empty()) << place;
    }
}

} // namespace
