/*
 * Checks how two text tables turn into game values: the general table into level experience and
 * speed-up times, the gift box table into rewards by level band, chance and weight. Each fixture
 * loads a small table through InitGLD; a test then asks the accessors, or loads another text to
 * see what a missing or broken section gives. Random results are made repeatable by steering the
 * next draw just before the call that rolls. Tests that use the static state of GameAssetsControl
 * reset it before and after, so nothing passes to the next test.
 */
#include "game/core/ABTestControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGiftBoxesGLD.h"
#include "game/core/GameLevelTable.h"
#include "game/core/MWAnalyticsRemoteConfig.h"
#include "game/core/tests/RandomDraws.h"
#include "game/core/tests/RewardEntries.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::BuildingType;
using game::GameAssetsControl;
using game::GameGeneralGLD;
using game::GameGiftBoxesGLD;
using game::GameRewardData;
using Entries = hftest::RewardEntries;
using hftest::EntriesOf;

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Levels 1 to 30 (the last one "30+"), level L needing 10 * L experience.
std::string GeneralTable() {
    std::string text = "general,value\n\nLevel,XP\n";
    for (int level = 1; level <= 30; ++level) {
        // The plus on the last level makes it an open band: the row "30+,300" also answers for
        // level 45.
        text += std::to_string(level) + (level == 30 ? "+" : "") + "," + std::to_string(10 * level) + "\n";
    }
    // In these two sections the first cell of the value row is empty and the minutes stand in the
    // second.
    text += "\nTruck RV Speed Up Time,minutes\n,30\n\nAB Test Speed Up Time,minutes\n,15\n";
    return text;
}

// Loads the generated table anew for each test; a test that needs other rows calls InitGLD again,
// which replaces what was read before.
class GeneralTableTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        table.InitGLD("", GeneralTable());
    }
    GameGeneralGLD table;
};

TEST_F(GeneralTableTest, LevelCurve) {
    // Levels below 1 need no experience, and levels beyond the table use the last row.
    const std::pair<int, int> xpCases[] = {{0, 0}, {-3, 0}, {1, 10}, {2, 20}, {30, 300}, {45, 300}};
    for (auto [level, xp] : xpCases) {
        EXPECT_EQ(table.PlayerLevel2XP(level), xp) << "level " << level;
    }
    EXPECT_EQ(table.GetPlayerConfigMaxLevel(), 30);
    // The highest level in the table does not limit the player, who can go on past 30.
    EXPECT_EQ(table.GetPlayerMaxLevel(), kMaxInt);

    struct TotalCase {
        int level, current, total;
    };
    // The total is the experience of all levels below the given one plus the current amount. Level
    // 3 gives 10 + 20 = 30; level 31 gives 10 * (1 + ... + 30) = 4650 plus 5. Level 33 adds 300
    // each for levels 31 and 32. For the largest int the sum would overflow, so it stops at that
    // value.
    const TotalCase totals[] = {
        {1, 50, 50}, {3, 0, 30}, {0, 7, 7}, {31, 5, 4655}, {33, 0, 4650 + 2 * 300}, {kMaxInt, 0, kMaxInt}};
    for (const auto& c : totals) {
        EXPECT_EQ(table.GetLevelTotalXP(c.level, c.current), c.total) << "level " << c.level;
    }
}

TEST_F(GeneralTableTest, RepeatedLevelsOfTheGamesTableAreLoggedOnceWithTheirCount) {
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    GameAssetsControl::ResetForTests();
    GameAssetsControl control;
    control.InitGld();
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    ASSERT_NE(general, nullptr);
    // Level 2 is repeated 300 times here and level 1 once further down, which makes the 301 rows
    // of the message. The first repeat met is a level 2 row, and "Other,1" lies behind a blank
    // line, outside the section.
    std::string text = "Level,XP\n1,40\n2,120\n";
    for (int i = 0; i < 300; ++i) {
        text += "2,999\n";
    }
    text += "3,230\n1,5\n\nOther,1\n";
    general->InitGLD("", text);
    // Cleared after the table was loaded, so the message counted below is written while lvDic is
    // called.
    ClearLog();
    const std::map<int, int>& levels = game::GameLevelTable::lvDic();
    EXPECT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels.at(1), 40) << "the first row of a level is kept";
    EXPECT_EQ(levels.at(2), 120);
    int lines = 0;
    for (const std::string& message : LogMessages(engine::LogType::Error)) {
        lines += message.find("level table") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    ExpectLogContains("301 rows of the level table list a level listed before (the first: level 2)");
    // Resets the static state while the local control still exists; it is destroyed when the test
    // returns.
    GameAssetsControl::ResetForTests();
}

TEST_F(GeneralTableTest, LastLevelWithoutPlusBandAndAfterAReload) {
    table.InitGLD("", "Level,XP\n1,40\n2,120\n3,230\n\nOther,1\n");
    EXPECT_EQ(table.GetPlayerConfigMaxLevel(), 3);
    // The last row serves higher levels even without a plus, so level 9 gives 230.
    EXPECT_EQ(table.PlayerLevel2XP(9), 230);
    // The second load has fewer levels. Level 9 now gives 50 and not 230, which shows that no row
    // of the first load stays behind.
    table.InitGLD("", "Level,XP\n1,40\n2+,50\n");
    EXPECT_EQ(table.GetPlayerConfigMaxLevel(), 2);
    EXPECT_EQ(table.PlayerLevel2XP(9), 50);
}

TEST_F(GeneralTableTest, SpeedUpTimes) {
    // The truck has a section of its own; the silo gets its 15 minutes from the AB test section.
    // Turning the AB switch off therefore takes the silo to 0 and leaves the truck at 30.
    EXPECT_EQ(table.GetRvSpeedTimeByBuilding(BuildingType::Truck), 30);
    EXPECT_EQ(table.GetRvSpeedTimeByBuilding(BuildingType::Silo), 15);
    game::ABTestControl::Instance()->_enableRVSpeedTime = false;
    EXPECT_EQ(table.GetRvSpeedTimeByBuilding(BuildingType::Silo), 0);
    EXPECT_EQ(table.GetRvSpeedTimeByBuilding(BuildingType::Truck), 30);
    // A text that is no number reads as 0, and the log names the section it stands in.
    table.InitGLD("", "Truck RV Speed Up Time,minutes\n,soon\n");
    EXPECT_EQ(table.GetRvSpeedTimeByBuilding(BuildingType::Truck), 0);
    ExpectLogContains("Truck RV Speed Up Time");
    // A skip below 0 would lengthen the wait: it reads as 0. The largest one is a span, not a throw.
    for (const char* minutes : {"-30", "-2147483648"}) {
        ClearLog();
        table.InitGLD("", std::string("Truck RV Speed Up Time,minutes\n,") + minutes + "\n");
        EXPECT_EQ(table.GetRvSpeedTimeByBuilding(BuildingType::Truck), 0) << minutes;
        EXPECT_EQ(table.RvSpeedSkip(BuildingType::Truck), base::TimeSpan::Zero) << minutes;
        ExpectLogContains("a speed-up below 0 reads as 0");
    }
    table.InitGLD("", "Truck RV Speed Up Time,minutes\n,2147483647\n");
    // That many minutes would overflow an int if turned into seconds. The comparison can be exact,
    // as a double holds every int without loss.
    EXPECT_EQ(table.RvSpeedSkip(BuildingType::Truck).TotalMinutes(), 2147483647.0);
}

// The level accessors of a table without the section give 0, even when other rows would read as
// levels.
TEST_F(GeneralTableTest, MissingSectionsGiveZero) {
    table.InitGLD("", "general\n1,999\n2,999\n3+,999\n");
    EXPECT_EQ(table.GetPlayerConfigMaxLevel(), 0);
    EXPECT_EQ(table.PlayerLevel2XP(2), 0);
    // With no level rows nothing is added for the levels below, so the total is the current
    // amount, 5.
    EXPECT_EQ(table.GetLevelTotalXP(3, 5), 5);
    EXPECT_EQ(table.GetRvSpeedTimeByBuilding(BuildingType::Truck), 0);
    // The message names the table and the section looked for.
    ExpectLogContains("GLD错误 : 在[GameGeneralGLD]中查找[Level]失败");
    ExpectLogContains("GLD错误 : 在[GameGeneralGLD]中查找[Truck RV Speed Up Time]失败");
}

// A blank line ends a section. A reward reads name, amount, chance, with a semicolon between
// several; nearly all chances are 100, so the content of a box does not depend on the draw, and
// the one gem with chance 0 is never given. The truck title ends in a blank that belongs to the
// name. Numbers may carry a percent sign: the weight "30%" counts as 30.
const char* kGiftBoxes = "giftboxes\n"
                         "\n"
                         "Truck - chance to get currency \n"
                         "Level,Reward\n"
                         "1,\"Coin,60,100\"\n"
                         "5+,\"Coin,100,100\"\n"
                         "\n"
                         "Level up gifts - chance to get currency\n"
                         "Level,Reward\n"
                         "1,\"Coin,100,100;Energy,5,100;Gem,2,100\"\n"
                         "5+,\"Coin,500,100\"\n"
                         "\n"
                         "Daily gift - chance for each currency\n"
                         "Level,Reward\n"
                         "1,\"Coin,50,100;Gem,1,0\"\n"
                         "\n"
                         "Fashion mission chance to get gift box\n"
                         "Small,60%\n"
                         "Middle,30%\n"
                         "Big,10%\n"
                         "\n"
                         "Chance to get a currency in a fashion gift box\n"
                         "Level,Small,Middle,Big\n"
                         "1+,\"Coin,1,100\",\"Coin,2,100\",\"Coin,3,100\"\n"
                         "\n"
                         "Competition chance to get gift box,Medal 1,Medal 2,Medal 3\n"
                         "Small,50%,60%,20%\n"
                         "Middle,20%,30%,20%\n"
                         "Big,10%,10%,20%\n"
                         "\n"
                         "Chance to get a currency in a competition gift box\n"
                         "Race level,Small,Middle,Big\n"
                         "1,\"Coin,1,100\",\"Coin,2,100\",\"Coin,3,100\"\n"
                         "10+,\"Gem,10,100\",\"Gem,20,100\",\"Gem,30,100\"\n"
                         "\n"
                         "RV Deal\n"
                         "Duration,60\n"
                         "Reward,Weight\n"
                         "1,\"Coin,100,100\",20\n"
                         "2,\"Energy,15,100\",30%\n"
                         "3+,\"Gem,3,100\",50\n"
                         "\n"
                         "Short Deal\n"
                         "Duration,60\n"
                         "Reward,Weight\n"
                         "1,\"Coin,1,100\",20\n"
                         "2+,\"Coin,2,100\",30\n";

// Loads the gift box text anew for each test. No game record is set up, so accessors that take no
// level work for a level 1 player.
class GiftBoxTableTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        table.InitGLD("", kGiftBoxes);
    }
    GameGiftBoxesGLD table;
};

TEST_F(GiftBoxTableTest, LevelBandRewards) {
    // Without a game record the player is a new one, level 1.
    EXPECT_EQ(EntriesOf(table.GetCarRewardData()), (Entries{{"Coin", 60}}));
    EXPECT_EQ(EntriesOf(table.GetDailyMissionGift()), (Entries{{"Coin", 50}}));
    // The gem with chance 0 is missing from the rolled entries, yet the reward keeps the full text
    // of its row.
    EXPECT_EQ(table.GetDailyMissionGift().rewardContent, "Coin,50,100;Gem,1,0");
}

TEST_F(GiftBoxTableTest, LevelUpGiftEnergyComesFromTheRemoteConfiguration) {
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    // Writes the JSON to the preferences under the key the remote configuration reads and then
    // loads it, so each case replaces the value of the one before.
    auto useRemote = [](const char* cache) {
        engine::PlayerPrefs::SetString(game::MWAnalyticsRemoteConfig::SaveKey, cache);
        game::MWAnalyticsRemoteConfig::Instance().LoadCache();
    };
    // Without a remote value the default 20 replaces the table's energy, in its place.
    EXPECT_EQ(EntriesOf(table.GetLevelUpGift(1)), (Entries{{"Coin", 100}, {"Energy", 20}, {"Gem", 2}}));
    // The band "5+" lists no energy, so the 20 is added behind the coins. At level 1 it takes the
    // place of the table's 5, between coin and gem.
    EXPECT_EQ(EntriesOf(table.GetLevelUpGift(7)), (Entries{{"Coin", 500}, {"Energy", 20}}));
    struct Case {
        const char* cache;
        Entries expected;
    };
    // Zero and negative amounts drop the energy entry altogether. 1000 passes unchanged and 5000
    // is cut to the cap. 9000000000 does not fit a 32-bit int and must end at the cap too, not
    // wrap round to some other amount.
    const Case cases[] = {
        {R"({"RewardEnergyWhenLevelUp":{"RewardEnergy":12}})", {{"Coin", 100}, {"Energy", 12}, {"Gem", 2}}},
        {R"({"RewardEnergyWhenLevelUp":{"RewardEnergy":0}})", {{"Coin", 100}, {"Gem", 2}}},
        {R"({"RewardEnergyWhenLevelUp":{"RewardEnergy":-30}})", {{"Coin", 100}, {"Gem", 2}}},
        {R"({"RewardEnergyWhenLevelUp":{"RewardEnergy":1000}})", {{"Coin", 100}, {"Energy", 1000}, {"Gem", 2}}},
        // A runaway remote number is held at the level-up cap.
        {R"({"RewardEnergyWhenLevelUp":{"RewardEnergy":5000}})",
         {{"Coin", 100}, {"Energy", game::GameGiftBoxesGLD::kMaxLevelUpEnergy}, {"Gem", 2}}},
        {R"({"RewardEnergyWhenLevelUp":{"RewardEnergy":9000000000}})",
         {{"Coin", 100}, {"Energy", game::GameGiftBoxesGLD::kMaxLevelUpEnergy}, {"Gem", 2}}},
    };
    for (const auto& c : cases) {
        useRemote(c.cache);
        EXPECT_EQ(EntriesOf(table.GetLevelUpGift(1)), c.expected) << c.cache;
    }
}

TEST_F(GiftBoxTableTest, GiftBoxRollsAtTheirBounds) {
    struct Case {
        int draw;
        int expectedCoins; // 0: no gift box
        const char* line;
    };
    // Fashion chances 60, 30, 10.
    const Case fashion[] = {{1, 1, "AAAA SmallPrize "},
                            {60, 1, "AAAA SmallPrize "},
                            {61, 2, "AAAA MiddlePrize "},
                            {90, 2, "AAAA MiddlePrize "},
                            {91, 3, "AAAA BigPrize "},
                            {100, 3, "AAAA BigPrize "}};
    for (const auto& c : fashion) {
        ClearLog();
        // Steers one draw, so it has to come right before the roll.
        hftest::SteerNextDraw(c.draw);
        const auto gift = table.GetFashionMissionGift();
        ASSERT_TRUE(gift.has_value()) << "draw " << c.draw;
        EXPECT_EQ(EntriesOf(*gift), (Entries{{"Coin", c.expectedCoins}})) << "draw " << c.draw;
        // The whole list is compared, so the roll logs this one line and no other error; the blank
        // at its end is part of the text.
        EXPECT_EQ(LogMessages(engine::LogType::Error), std::vector<std::string>{c.line}) << "draw " << c.draw;
    }
    // Medal 1 chances 50, 20, 10: nothing above 80.
    hftest::SteerNextDraw(80);
    // The stretches for medal 1 end at 50, 70 and 80, so 80 is the last draw that gives the big
    // box, with 3 coins.
    EXPECT_EQ(EntriesOf(table.GetCompetitionGift(1, 1).value()), (Entries{{"Coin", 3}}));
    hftest::SteerNextDraw(81);
    EXPECT_FALSE(table.GetCompetitionGift(1, 1).has_value());
    hftest::SteerNextDraw(100);
    EXPECT_FALSE(table.GetCompetitionGift(1, 1).has_value());
    // Medal 3 (20, 20, 20) at race level 12, the band 10+.
    hftest::SteerNextDraw(41);
    // For medal 3 the stretches end at 20, 40 and 60. 41 is the first draw of the big box, and
    // race level 12 falls into the band "10+", whose big box holds 30 gems.
    EXPECT_EQ(EntriesOf(table.GetCompetitionGift(12, 3).value()), (Entries{{"Gem", 30}}));
}

TEST_F(GiftBoxTableTest, CompetitionGiftOfAnotherMedalDrawsNothing) {
    for (int medal : {0, 4, -1}) {
        // The generator's state is compared before and after. An unknown medal must not use up a
        // draw, or the rolls that follow would change.
        const auto before = engine::Random::state();
        EXPECT_FALSE(table.GetCompetitionGift(1, medal).has_value()) << "medal " << medal;
        EXPECT_EQ(engine::Random::state(), before) << "medal " << medal;
    }
}

TEST_F(GiftBoxTableTest, DealWeights) {
    struct Case {
        const char* section;
        int draw;
        Entries expected;
    };
    // The RV Deal weights 20, 30 and 50 end at 20, 50 and 100, so draw 21 is the first for energy
    // and 51 the first for gems. The Short Deal weights add up to 50 and are not stretched to 100:
    // draw 51 gives nothing.
    const Case cases[] = {
        {"RV Deal", 1, {{"Coin", 100}}},   {"RV Deal", 20, {{"Coin", 100}}}, {"RV Deal", 21, {{"Energy", 15}}},
        {"RV Deal", 50, {{"Energy", 15}}}, {"RV Deal", 51, {{"Gem", 3}}},    {"RV Deal", 100, {{"Gem", 3}}},
        {"Short Deal", 50, {{"Coin", 2}}}, {"Short Deal", 51, {}},
    };
    for (const auto& c : cases) {
        hftest::SteerNextDraw(c.draw);
        const auto reward = table.GetRvDealReward(c.section);
        EXPECT_EQ(EntriesOf(reward), c.expected) << c.section << " draw " << c.draw;
        if (c.expected.empty()) {
            // A draw that hits no row leaves the text of the reward empty as well as its entries.
            EXPECT_EQ(reward.rewardContent, "");
        }
    }
}

// A table that lacks the sections: every accessor gives its empty answer, even though the rows
// near the top would read as bands and chances.
TEST_F(GiftBoxTableTest, MissingSectionsGiveEmptyAnswers) {
    table.InitGLD("", "x\n1,\"Coin,999,100\",\"Coin,999,100\",\"Coin,999,100\"\n"
                      "100,100,100,100\n1,\"Coin,999,100\",100\n1+,\"Coin,999,100\",100\n");
    EXPECT_TRUE(table.GetCarRewardData().rewardDic.empty());
    EXPECT_TRUE(table.GetDailyMissionGift().rewardDic.empty());
    // The level-up gift is not empty without its section: the default energy of 20 is added
    // whatever the table holds.
    EXPECT_EQ(EntriesOf(table.GetLevelUpGift(2)), (Entries{{"Energy", 20}}));
    EXPECT_FALSE(table.GetFashionMissionGift().has_value());
    EXPECT_FALSE(table.GetCompetitionGift(1, 2).has_value());
    EXPECT_TRUE(table.GetRvDealReward("RV Deal").rewardDic.empty());
    // The truck name carries its blank at the end here too, as the message repeats the section
    // name exactly as it is looked up.
    for (const char* section : {"Truck - chance to get currency ", "Daily gift - chance for each currency",
                                "Level up gifts - chance to get currency",
                                "Fashion mission chance to get gift box", "Competition chance to get gift box",
                                "RV Deal"}) {
        ExpectLogContains(std::string("GLD错误 : 在[GameGiftBoxesGLD]中查找[") + section + "]失败");
    }
}

TEST_F(GiftBoxTableTest, BrokenBandsAndChancesAreLogged) {
    // "first" stands where a level is expected and "often" where a chance is. Each is logged in
    // its own words, and the accessor gives its empty answer instead of throwing.
    table.InitGLD("", "Truck - chance to get currency \nLevel,Reward\nfirst,\"Coin,1,100\"\n\n"
                      "Fashion mission chance to get gift box\nSmall,often\nMiddle,30\nBig,10\n");
    EXPECT_TRUE(table.GetCarRewardData().rewardDic.empty());
    ExpectLogContains("is not a level");
    EXPECT_FALSE(table.GetFashionMissionGift().has_value());
    ExpectLogContains("is not a number");
}

TEST_F(GiftBoxTableTest, LevelUpUnlockedItemsAreThoseOfExactlyThatLevel) {
    GameAssetsControl::ResetForTests();
    // The level is the last column: top_a and pants_a unlock at 3, saddle_a at 4. Asking for level
    // 3 gives the first and the last, in the order of the table.
    GameAssetsControl::InitClothDatas("", "type,roles,id,model,mats,order,lock,show,coin,gem,level\n"
                                          "Tops,girl,top_a,m,x,0,Non,1,10,0,3\n"
                                          "Saddle,horse,saddle_a,m,x,0,Non,1,0,5,4\n"
                                          "Pants,girl,pants_a,m,x,0,Non,1,10,0,3\n");
    GameRewardData reward;
    table.GetLvUpUnlockDuItems(reward, 3);
    // Asserted before the two entries are read by index, since a shorter list would be read past
    // its end.
    ASSERT_EQ(reward.unlockClotheData.size(), 2u);
    EXPECT_EQ(reward.unlockClotheData[0]->id, "top_a");
    EXPECT_EQ(reward.unlockClotheData[1]->id, "pants_a");
    // A level without items leaves the list as it was.
    table.GetLvUpUnlockDuItems(reward, 7);
    EXPECT_EQ(reward.unlockClotheData.size(), 2u);
    GameAssetsControl::ResetForTests();
}

} // namespace
