/*
 * Checks how a finished competition turns into a score, a place, trophies for the opponents, a
 * gift and a saved record. An award table parsed from text supplies experience and score factors.
 * CompetitionData works the total out from them, the total decides the place, and the place
 * decides who gains trophies and whether the record changes. The single-stage tests fill in just
 * the fields their stage needs, and a later test runs the stages together through CalculateResult.
 * Random numbers come from seeded generators handed in by the test, so runs repeat. The record
 * tests use the engine fixture because they write photo files into its data folder.
 */
#include "game/competition/AwardConstant.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "runtime/base/Random.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using game::CompetitionData;
using game::RankOrder;

// The second section holds the competition rows, with some untidy cells on purpose: +60 reads as
// 60, abc as 0, and the level 3+ as 3. The section before it has other columns and must not be
// mixed in.
const char* kScoreActivities = "activities\n"
                               "Horse Jump Activity\n"
                               "Building level,XP,Energy,Minutes\n"
                               "1,10,5,3\n"
                               "\n"
                               "Competition level\n"
                               "Race level,Player level,XP1,XP2,XP3,XP4,Base,Stamina,Style\n"
                               "1,1,50,40,30,10,1000,5,2\n"
                               "2,3,+60,45,35,abc,1200,6,3\n"
                               "3+,5,70,50,40,20,1500,7,4\n"
                               "\n";

game::AwardConstant ScoreAwards() {
    game::AwardConstant awards;
    awards.Load(comptest::Rows(kScoreActivities));
    return awards;
}

TEST(ScoreAwardTable, ExperienceAndCoefficientsClampLevelAndPlace) {
    const game::AwardConstant awards = ScoreAwards();
    EXPECT_EQ(awards.MaxLevel, 3);
    struct Case { int level, rank, xp; };
    // Levels outside the table use the nearest row: level 0 reads row 1 and level 9 reads row 3.
    // Places after the fourth get the fourth column, so place 8 on level 1 earns 10. Place 0 is no
    // place and earns nothing instead of being moved up to first.
    for (const Case c : {Case{1, 1, 50}, Case{1, 4, 10}, Case{1, 8, 10}, Case{2, 1, 60}, Case{2, 4, 0},
                         Case{0, 2, 40}, Case{9, 3, 40}, Case{3, 0, 0}}) {
        EXPECT_EQ(awards.GetCompetitionXp(c.level, c.rank), c.xp) << c.level << "/" << c.rank;
    }
    EXPECT_EQ(awards.GetScoreCoefficient(2).BaseScore, 1200);
    EXPECT_EQ(awards.GetScoreCoefficient(40).StyleBonus, 4); // beyond the last level: the last row
}

TEST(ScoreParts, StaminaAndStylePartsAddToTheBaseScore) {
    const game::AwardConstant awards = ScoreAwards();
    struct Case { bool ftue; int level, stamina, style, base, staminaPart, stylePart; };
    // Stamina and style points are multiplied by the level's factors: on level 1, 30 x 5 = 150 and
    // 25 x 2 = 50. Level 7 uses the last row, so 11 x 7 = 77 and 1 x 4 = 4. In the tutorial the
    // style part is dropped and the stamina part stays.
    for (const Case c : {Case{false, 1, 30, 25, 1000, 150, 50}, Case{false, 2, 0, 10, 1200, 0, 30},
                         Case{false, 7, 11, 1, 1500, 77, 4}, Case{true, 1, 30, 25, 1000, 150, 0}}) {
        CompetitionData data;
        data.InFTUE = c.ftue;
        data.SelectedLevelIndex = c.level;
        data.StaminaRemain = c.stamina;
        data.skillPoints = [&](game::RoleSkillType t) { return t == game::RoleSkillType::Style ? c.style : 0; };
        data.CalculateScore(awards);
        EXPECT_EQ(data.CompetitionScore, c.base);
        EXPECT_EQ(data.StaminaInteger, c.staminaPart);
        EXPECT_EQ(data.StyleScore, c.stylePart);
        EXPECT_EQ(data.TotalScore, c.base + c.staminaPart + c.stylePart);
    }
}

TEST(ScoreEffectiveStats, SkillBonusesRaiseTheTunedValuesExceptInTheTutorial) {
    CompetitionData data;
    data.BaseConfig.JumpHeight = 2.0f;
    data.BaseConfig.MoveSpeed = 10.0f;
    data.BaseConfig.BaseStamina = 99.0f;
    data.FTUEConfig.JumpHeight = 1.0f;
    data.FTUEConfig.MoveSpeed = 5.0f;
    data.FTUEConfig.BaseStamina = 50.0f;
    data.skillPercent = [](game::RoleSkillType t) { return t == game::RoleSkillType::Jump ? 50.0f : 20.0f; };
    // The configured height takes the 50% bonus, 2 x 1.5 = 3, and the effective height is 0.44
    // less, 2.56.
    EXPECT_FLOAT_EQ(data.JumpHeightConfig(), 3.0f);
    EXPECT_FLOAT_EQ(data.JumpHeight(), 2.56f);
    EXPECT_FLOAT_EQ(data.MoveSpeed(), 12.0f);
    EXPECT_EQ(data.Stamina(), 119); // 99 x 1.2 = 118.8, truncated, plus 1
    data.InFTUE = true;
    // The tutorial uses its own values without the skill bonus: 1 - 0.44 = 0.56, and a stamina of
    // 50 + 1 = 51.
    EXPECT_FLOAT_EQ(data.JumpHeight(), 0.56f);
    EXPECT_EQ(data.Stamina(), 51);
    data.FTUEConfig.JumpHeight = 0.3f;
    // 0.3 - 0.44 would be negative, so the lower limit applies.
    EXPECT_FLOAT_EQ(data.JumpHeight(), 0.1f); // never below 0.1
}

// Eight reference scores, best first, and a jitter of 20. Neighbours are 100 apart and the jitter
// runs from -20 to 19, so it cannot swap them: 800 falls to 780 at the lowest while 700 rises to
// 719 at the highest.
const RankOrder kScoreOrder({800, 700, 600, 500, 400, 300, 200, 100}, 20);

TEST(ScoreRanking, ThePlayerTakesTheFirstPlaceItsTotalReachesAndNeverTies) {
    struct Case { int total, ranking; };
    for (const Case c : {Case{900, 1}, Case{800, 1}, Case{600, 3}, Case{599, 4}, Case{200, 7}, Case{99, 8},
                         Case{0, 8}}) {
        // The place is found from the reference scores before any jitter, so it must be the same
        // for each seed.
        for (int seed : {1, 7, 42}) {
            base::Random random(seed);
            CompetitionData data;
            data.TotalScore = c.total;
            data.CalculateRanking(kScoreOrder, random);
            ASSERT_EQ(data.CurLevelRanking, c.ranking) << c.total;
            ASSERT_EQ(data.RankScoreList.size(), 8u);
            EXPECT_TRUE(std::is_sorted(data.RankScoreList.begin(), data.RankScoreList.end(), std::greater<>()));
            // Places count from 1 and the list from 0. The player's own total is one of the eight
            // entries.
            const int mine = data.RankScoreList[static_cast<std::size_t>(c.ranking - 1)];
            EXPECT_EQ(mine, c.total);
            for (int i = 0; i < 8; ++i) {
                // Those above must be strictly better, even where the jitter would say otherwise:
                // with a total of 599 in fourth place, the third score of 600 could fall to 580
                // and has to be lifted above 599.
                if (i < c.ranking - 1) {
                    EXPECT_GT(data.RankScoreList[i], c.total);
                } else if (i > c.ranking - 1 && c.total > 0) {
                    EXPECT_LT(data.RankScoreList[i], c.total);
                }
            }
        }
    }
}

TEST(ScoreRanking, TheSameSeedGivesTheSameScoresAndTheJitterStaysInRange) {
    base::Random a(5);
    base::Random b(5);
    CompetitionData first;
    CompetitionData second;
    first.TotalScore = second.TotalScore = 450;
    first.CalculateRanking(kScoreOrder, a);
    second.CalculateRanking(kScoreOrder, b);
    // Two separate generators with the same seed must give equal lists, so the result depends on
    // nothing but the inputs and the draws.
    EXPECT_EQ(first.RankScoreList, second.RankScoreList);
    // Places above the player: the reference score within -20..19, or just above the player.
    for (int i = 0; i < 4; ++i) {
        // A total of 450 lies between 400 and 500 and takes fifth place, which leaves four places
        // above it. 451 is the lowest score that still beats the player.
        EXPECT_GE(first.RankScoreList[i], std::max(kScoreOrder.RankScoreList[i] - 20, 451));
        EXPECT_LE(first.RankScoreList[i], std::max(kScoreOrder.RankScoreList[i] + 19, 451));
    }
}

TEST(ScoreRanking, ForcedTutorialAndDebugPlacesPutTheTotalAtThatPlace) {
    struct Case { bool ftue; int special, ranking, specialAfter; };
    // The tutorial puts the player third and leaves a forced place untouched for later. Outside
    // it, a forced place of 5 is used once and reset to -1, which stands for none. With none set,
    // the total of 50 reaches no reference score and comes last.
    for (const Case c : {Case{true, -1, 3, -1}, Case{true, 6, 3, 6}, Case{false, 5, 5, -1}, Case{false, -1, 8, -1}}) {
        base::Random random(3);
        CompetitionData data;
        data.InFTUE = c.ftue;
        data.SpecialRank = c.special;
        data.TotalScore = 50; // below every reference score
        data.RankPlayer(kScoreOrder, random);
        EXPECT_EQ(data.CurLevelRanking, c.ranking);
        EXPECT_EQ(data.RankScoreList[static_cast<std::size_t>(c.ranking - 1)], 50);
        EXPECT_EQ(data.SpecialRank, c.specialAfter);
    }
}

TEST(ScoreRanking, WeightedPickReturnsTheIndexWhoseRunningSumReachesTheDraw) {
    base::Random random(11);
    std::vector<int> hits(3, 0);
    for (int i = 0; i < 400; ++i) {
        // The running sums of 0, 3, 1 are 0, 3, 4. An index with weight 0 must never come up, and
        // index 1 should come up about three times as often as index 2.
        ++hits[static_cast<std::size_t>(CompetitionData::GetWeightIndex({0, 3, 1}, random))];
    }
    EXPECT_EQ(hits[0], 0);
    EXPECT_GT(hits[1], hits[2]);
    // An empty list still returns 0, which is no valid index into it, so a caller has to check for
    // an empty list itself.
    EXPECT_EQ(CompetitionData::GetWeightIndex({}, random), 0);
}

TEST(ScoreOpponents, PodiumOpponentsAndTheFurtherRidersGainATrophy) {
    struct Case { int ranking, podiumGains; };
    // The opponents fill the podium places the player leaves free: two when the player is among
    // the first three, all three when the player is fourth or lower.
    for (const Case c : {Case{1, 2}, Case{3, 2}, Case{4, 3}, Case{8, 3}}) {
        std::vector<game::OpponentData> level = comptest::Riders({5, 5, 5, 5, 5, 5, 5});
        std::vector<game::OpponentData> further = comptest::Riders({1, 2, 3});
        base::Random random(9);
        CompetitionData data;
        data.CurLevelRanking = c.ranking;
        // The opponents must be ordered before SetOpponentData hands out the trophies. Both calls
        // work on pointers into the vectors above, so the gains show up in level and further.
        data.OrderLevelOpponents(comptest::Pointers(level), false, random);
        data.SetOpponentData(random, comptest::Pointers(further));
        ASSERT_EQ(data.OpponentRandomList.size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(data.OpponentRandomList[i]->TrophiesNum, i < static_cast<std::size_t>(c.podiumGains) ? 6 : 5);
        }
        EXPECT_EQ(further[0].TrophiesNum, 2);
        EXPECT_EQ(further[2].TrophiesNum, 4);
    }
}

TEST(ScoreOpponents, DisplayOrderHoldsEveryOpponentOnceAndTheBadgesDiffer) {
    // The eighth rider has the most trophies of all, 30. If it were counted although only seven
    // take part, it would wrongly get the badge for the most.
    std::vector<game::OpponentData> level = comptest::Riders({4, 9, 1, 4, 4, 4, 4, 30});
    level[5].Name = "Marisol_2";
    for (int seed : {1, 2, 3, 4}) {
        base::Random random(seed);
        CompetitionData data;
        data.SelectedLevelIndex = 3;
        data.OrderLevelOpponents(comptest::Pointers(level), true, random);
        ASSERT_EQ(data.CurLevelOppent.size(), 7u); // the eighth is not on this run
        EXPECT_TRUE(data.CurLevelHaveMarisol);
        auto rival = std::find(data.CurLevelOppent.begin(), data.CurLevelOppent.end(), &level[5]);
        // Whatever the shuffle, the rival has to stand among the first four shown.
        EXPECT_LT(rival - data.CurLevelOppent.begin(), 4);
        ASSERT_EQ(data.DescribeDic.size(), 3u);
        int most = 0;
        int fewest = 0;
        // The keys are display positions counted from 1. Badge 1 marks the most trophies, here 9,
        // and badge 2 the fewest, here 1.
        for (auto [position, badge] : data.DescribeDic) {
            if (badge == 1) {
                most = position;
            } else if (badge == 2) {
                fewest = position;
            }
        }
        EXPECT_EQ(data.CurLevelOppent[static_cast<std::size_t>(most - 1)], &level[1]);
        EXPECT_EQ(data.CurLevelOppent[static_cast<std::size_t>(fewest - 1)], &level[2]);
        data.CurLevelRanking = 5;
        data.SetOpponentData(random, {});
        EXPECT_EQ(data.OpponentRandomList.front(), &level[5]); // level 3: the rival takes the best free place
    }
}

TEST(ScoreGift, ExperienceComesFirstAndReplacesTheTablesExperience) {
    game::GameRewardData table;
    table.rewardDic["Coin"] = 100;
    table.rewardDic["XP"] = 3;
    table.rewardDic["Gem"] = 2;
    CompetitionData data;
    data.BuildBoxGift(table, 40);
    std::vector<std::pair<std::string, int>> entries(data.BoxGift.rewardDic.begin(), data.BoxGift.rewardDic.end());
    // The table's 3 is replaced by 40 and not added to it. The expected order also shows that
    // entries keep the order they were put in, as sorting by name would put XP last.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"XP", 40}, {"Coin", 100}, {"Gem", 2}}));
    // Building again starts from an empty gift, so nothing of the earlier coins and gems is left.
    data.BuildBoxGift(std::nullopt, 10);
    EXPECT_EQ(data.BoxGift.rewardDic.size(), 1u);
    EXPECT_EQ(data.BoxGift.GetRewardCount("XP"), 10);
}

class ScoreRecordTest : public hftest::EngineFixture {};

TEST_F(ScoreRecordTest, APodiumKeepsTheBestPlaceAndStoresThePhotoByNameOnly) {
    struct Case { int oldRanking, oldScore, ranking, total, wantRanking, wantScore; bool written; };
    // A better place replaces the record even with a lower score: third with 1000 becomes first
    // with 700. A worse place keeps the old one but may still raise the score, as 1200 does over
    // 1000. The photo is written only when the record changes in one of these ways.
    for (const Case c : {Case{0, 0, 2, 900, 2, 900, true}, Case{1, 1000, 3, 1200, 1, 1200, true},
                         Case{1, 1000, 2, 800, 1, 1000, false}, Case{3, 1000, 1, 700, 1, 700, true}}) {
        game::LevelSaveData save;
        save.CurSceneLevel = 4;
        // The old record holds a full path from another device; after the update only the file
        // name may remain.
        save.UpdataData("2", {c.oldScore, c.oldRanking ? "/old/device/files/Level_2.png" : "", c.oldRanking});
        CompetitionData data;
        data.SelectedLevelIndex = 2;
        data.CurLevelRanking = c.ranking;
        data.TotalScore = c.total;
        data.SceneSavePhoto = std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'};
        const std::string folder = persistentDataPath().string();
        // Each pass uses the same file name, so a photo left by the pass before would hide a
        // missing write.
        std::filesystem::remove(persistentDataPath() / "Level_2.png");
        EXPECT_TRUE(data.ApplyPodium(save, folder));
        json::Tree stored;
        // The record is written to a tree and read back, so the checks cover what survives a save
        // and not just the object in memory.
        save.Write(stored);
        const game::LevelSaveData reread = game::LevelSaveData::Read(stored);
        const game::CompetitionInfo info = reread.GetCompetitionInfo("2");
        EXPECT_EQ(info.Ranking, c.wantRanking);
        EXPECT_EQ(info.Score, c.wantScore);
        // A podium on level 2 must not take back progress that already stands at level 4.
        EXPECT_EQ(reread.CurSceneLevel, 4);
        // The counters go up for each podium, even when the record itself is not improved.
        EXPECT_EQ(reread.GainTrophiesCount, 1);
        EXPECT_EQ(reread.CompleteCount, 1);
        if (c.oldRanking != 0 || c.written) {
            EXPECT_EQ(info.ImagePath, "Level_2.png");
        }
        EXPECT_EQ(std::filesystem::exists(persistentDataPath() / "Level_2.png"), c.written);
        EXPECT_EQ(game::LevelSaveData::PhotoPath(folder, info.ImagePath).value_or(""),
                  info.ImagePath.empty() ? "" : folder + "/Level_2.png");
    }
}

TEST_F(ScoreRecordTest, AfterALocalWipeThePodiumPhotoIsNotWrittenAndTheRecordKeepsItsOldPhoto) {
    const std::string folder = persistentDataPath().string();
    std::filesystem::remove(persistentDataPath() / "Level_2.png");
    // From here on local writes are refused, so the photo cannot be stored. The podium itself
    // still counts and ApplyPodium returns true, but the photo name in the record must stay as it
    // was.
    engine::LocalSaveBlock::Block("the local files were wiped");
    game::LevelSaveData save;
    save.UpdataData("2", {500, "", 3});
    CompetitionData data;
    data.SelectedLevelIndex = 2;
    data.CurLevelRanking = 1;
    data.TotalScore = 900;
    data.SceneSavePhoto = std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'};
    EXPECT_TRUE(data.ApplyPodium(save, folder));
    EXPECT_FALSE(std::filesystem::exists(persistentDataPath() / "Level_2.png")) << "the wipe is not undone";
    EXPECT_EQ(save.GetCompetitionInfo("2").ImagePath, "") << "no photo name for a file that was not written";
    ExpectLogContains("could not be written");
}

TEST_F(ScoreRecordTest, FourthPlaceChangesNoRecordAndTheNextLevelUnlocksOnlyOnAPodium) {
    game::LevelSaveData save;
    CompetitionData data;
    data.SelectedLevelIndex = 5;
    data.CurLevelRanking = 4;
    // Fourth place returns false and leaves the save as it was. The same data with first place on
    // level 5 then unlocks level 6.
    EXPECT_FALSE(data.ApplyPodium(save, persistentDataPath().string()));
    EXPECT_EQ(save.CurSceneLevel, 1);
    EXPECT_TRUE(save.CompleteComRecordData.empty());
    data.CurLevelRanking = 1;
    data.ApplyPodium(save, persistentDataPath().string());
    EXPECT_EQ(save.CurSceneLevel, 6);
}

TEST(ScorePhotoName, OnlyLevelPhotoNamesAreAcceptedFromTheSave) {
    struct Case { const char* stored; const char* reduced; };
    // A stored path is cut to its last part, after either kind of slash, and that part must be
    // Level_, digits and .png. Level_3.png/.. fails because its last part is two dots. A rejected
    // name comes back as no value, which the check turns into empty text.
    for (const Case c : {Case{"Level_3.png", "Level_3.png"}, Case{"/data/x/files/Level_12.png", "Level_12.png"},
                         Case{"C:\\a\\Level_7.png", "Level_7.png"}, Case{"", ""}, Case{"../../etc/passwd", ""},
                         Case{"Level_.png", ""}, Case{"Level_3.jpg", ""}, Case{"Level_3.png/..", ""},
                         Case{"Level_1a.png", ""}}) {
        EXPECT_EQ(game::LevelSaveData::ReducePhotoName(c.stored).value_or(""), c.reduced) << c.stored;
    }
}

} // namespace

namespace {

TEST_F(ScoreRecordTest, AResultScoresRanksRewardsAndRecordsInOneCall) {
    const game::AwardConstant awards = ScoreAwards();
    std::vector<game::OpponentData> level = comptest::Riders({3, 3, 3, 3, 3, 3, 3});
    std::vector<game::OpponentData> further = comptest::Riders(std::vector<int>(9, 0));
    game::LevelSaveData save;
    base::Random random(21);
    CompetitionData data;
    data.SelectedLevelIndex = 1;
    data.StaminaRemain = 20; // 1000 + 100 + 2 x 10 style points = 1120
    data.skillPoints = [](game::RoleSkillType) { return 10; };
    // CalculateResult is not given the level's opponents, so they have to be set beforehand.
    data.OrderLevelOpponents(comptest::Pointers(level), false, random);
    data.CalculateResult(awards, RankOrder({1500, 1300, 1100, 900, 700, 500, 300, 100}, 30), save, {},
                         comptest::Pointers(further), persistentDataPath().string(), random);
    EXPECT_EQ(data.TotalScore, 1120);
    // 1120 is below 1300 and reaches 1100, so the place is third, and the third column of level 1
    // gives the 30 experience.
    EXPECT_EQ(data.CurLevelRanking, 3);
    EXPECT_TRUE(data.CompetitionScene);
    EXPECT_EQ(data.BoxGift.GetRewardCount("XP"), 30);
    EXPECT_EQ(save.GetCompetitionInfo("1").Score, 1120);
    EXPECT_EQ(save.CurSceneLevel, 2);
    int trophies = 0;
    for (const auto& r : level) {
        trophies += r.TrophiesNum - 3;
    }
    // With the player third, the two opponents ahead gain one trophy each, while the riders
    // further off each gain one regardless of the place.
    EXPECT_EQ(trophies, 2);
    EXPECT_EQ(further[8].TrophiesNum, 1);
}

} // namespace
