// The competition's levels and saved record: the shipped level list and tables as the manager
// loads them, the requirement check and energy cost by level, the photo names a save may carry,
// a new save's record, and opponent draws that must end on thin or far-off fields.

#include "game/competition/LevelInfoManager.h"
#include "game/core/LevelSaveData.h"
#include "game/competition/LevelTracks.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/core/GameSaveData.h"
#include "game/core/GameSaveModule.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "runtime/base/Random.h"
#include "runtime/engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

using game::LevelInfoManager;
using game::LevelSaveData;
using game::RoleSkillType;

// Root of the shipped resources, used by the one test here that checks the real level list instead
// of rows or fields written in code.
const std::string kLevelRecordAssets = std::string(HF_SOURCE_DIR) + "/assets/Resources";

// The save module is bound as a singleton, so what a test writes through save() is what a manager
// created in that test reads back. Without the shared instance, writing CurSceneLevel to the save
// would not change the costs the manager gives.
class LevelRecordWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        binder().Bind<game::GameSaveModule>().ToSingleton();
    }
    // The hooks are static state shared by all tests in the process. One test registers the level
    // record's hooks, and without this reset they would still be there for the tests that run
    // after it.
    void TearDown() override {
        game::GameSaveData::Hooks() = {};
        GoodsWorldTest::TearDown();
    }
    game::GameSaveModule& save() { return *binder().GetInstance<game::GameSaveModule>(); }
};

TEST_F(LevelRecordWorldTest, TheShippedListGivesTwentyEightLevelsWithTracksRequirementsAndCosts) {
    // The root is set before the component is added, because the maps are read straight afterwards
    // with no load call in between.
    engine::Resources::set_root(kLevelRecordAssets);
    auto* manager = engine::GameObject::Create("Levels")->AddComponent<LevelInfoManager>();
    ASSERT_EQ(manager->TrackConfigMap().size(), 28u);
    EXPECT_EQ(manager->LevelDataMap().size(), 28u);
    // The track list and the level table are loaded into separate maps, so each listed level is
    // checked for a table row too, and TrackFor must agree with the list on the number of
    // obstacles.
    for (const auto& [level, info] : manager->TrackConfigMap()) {
        EXPECT_GE(info.TrackConfig.Obstacles.size(), 3u) << level;
        EXPECT_EQ(manager->TrackFor(level).Obstacles.size(), info.TrackConfig.Obstacles.size());
        EXPECT_TRUE(manager->LevelDataMap().count(level)) << level;
    }
    EXPECT_EQ(manager->TrackConfigMap().at(11).TrackConfig.PlaneSize, game::SceneSize::Middle);
    EXPECT_EQ(manager->FTUETrackConfig().Obstacles.size(), 3u);
    // A level beyond the list still gets a track.
    EXPECT_FALSE(manager->TrackFor(40).Obstacles.empty());
    // A fresh save: level 1 costs its first-run energy; passed levels their replay energy.
    EXPECT_EQ(manager->GetLevelCostEnergy(1), manager->LevelDataMap().at(1).CostEnergyNum);
    // The saved newest level decides which cost applies. With 3 saved, level 2 lies below it and
    // costs its replay energy, while level 3 is the newest itself and still costs its first-run
    // energy.
    LevelSaveData levels;
    levels.CurSceneLevel = 3;
    levels.Write(save().LevelSaveData());
    EXPECT_EQ(manager->GetLevelCostEnergy(2), manager->LevelDataMap().at(2).ReplayCostEnergyNum);
    EXPECT_EQ(manager->GetLevelCostEnergy(3), manager->LevelDataMap().at(3).CostEnergyNum);
}

TEST(LevelRecordList, ABrokenEntryKeepsItsPlaceAndANonObjectListGivesNoLevels) {
    game::LevelInfoConfig config;
    // The list holds an object, a bare number and an object whose obstacles are a string. All
    // three must stay: if the 7 were dropped, "t3" would move from index 2 to index 1 and belong
    // to another level.
    EXPECT_TRUE(config.Read(R"({"Config":[{"pos":{"x":5,"y":-7},"Tip":"t1"},7,)"
                            R"({"TrackConfig":{"Obstacles":"nope"},"Tip":"t3"}]})"));
    ASSERT_EQ(config.Config.size(), 3u);
    EXPECT_FLOAT_EQ(config.Config[0].pos.y, -7.0f);
    EXPECT_EQ(config.Config[2].Tip, "t3");
    // The same object is read again, so a failed read must also clear the three entries left from
    // the first one.
    EXPECT_FALSE(config.Read("[1,2]"));
    EXPECT_TRUE(config.Config.empty());
}

TEST(LevelRecordRequirements, EveryGirlPairAndEveryHorsePairButStyleMustBeMet) {
    // Level, names, style, jump, stamina, speed, energy, replay energy.
    LevelInfoManager manager;
    // The first three rows are headers. Level 1 leaves its four skill cells empty and so asks for
    // nothing, and level 2's replay cost "x" is not a number and reads as 0.
    manager.LoadLevelDatas(comptest::Rows("h\nh\nh\n"
                                          "1,C1,L1,,,,,5,3\n"
                                          "2,C2,L2,12,0,,,6,x\n"
                                          "3,C3,L3,,20,15,18,7,4\n"
                                          "4,C4,L4,10,20,,,8,4\n"));
    const auto& map = manager.LevelDataMap();
    EXPECT_TRUE(map.at(1).GirlSkillRequirement.empty());
    EXPECT_TRUE(map.at(1).HorseSkillRequirement.empty());
    EXPECT_EQ(map.at(2).ReplayCostEnergyNum, 0);
    using Pairs = std::vector<std::pair<RoleSkillType, int>>;
    // The vectors are compared in order, and that order is stamina, jump, speed, although the
    // table's columns run jump, stamina, speed.
    EXPECT_EQ(map.at(3).HorseSkillRequirement,
              (Pairs{{RoleSkillType::Stamina, 15}, {RoleSkillType::Jump, 20}, {RoleSkillType::Speed, 18}}));

    struct Case { int level, style, jump, stamina, speed; bool met; };
    // Each refusal fails by a single point: style 11 against 12 with every horse skill at 99,
    // speed 17 against 18, and jump 19 against 20 with the style met. Level 9 has no row and so
    // counts as met.
    for (const Case c : {Case{1, 0, 0, 0, 0, true}, Case{2, 11, 99, 99, 99, false}, Case{2, 12, 0, 0, 0, true},
                         Case{3, 0, 20, 15, 18, true}, Case{3, 0, 20, 15, 17, false}, Case{4, 10, 19, 0, 0, false},
                         Case{4, 10, 20, 0, 0, true}, Case{9, 0, 0, 0, 0, true}}) {
        // The case is captured by value because the manager outlives the loop variable; a captured
        // reference would dangle after the pass.
        manager.skillPointSource = [c](RoleSkillType type) {
            switch (type) {
            case RoleSkillType::Style: return c.style;
            case RoleSkillType::Jump: return c.jump;
            case RoleSkillType::Stamina: return c.stamina;
            case RoleSkillType::Speed: return c.speed;
            default: return 0;
            }
        };
        EXPECT_EQ(manager.MatchRequirement(c.level), c.met) << "level " << c.level << " style " << c.style;
    }
    EXPECT_EQ(LevelInfoManager::ParseInt("42"), 42);
    // A cell has to be a number as a whole: "4x" gives 0, not its leading 4.
    EXPECT_EQ(LevelInfoManager::ParseInt("4x"), 0);
}

TEST_F(LevelRecordWorldTest, PhotosComeBackAsLevelNamesUnderThisDevicesFolderAndHostileOnesAreDropped) {
    // Three stored forms of a photo: a full path from another device, a path whose file is not a
    // level photo, and a bare name. "Unknown" is a member the level record has no field for.
    json::Tree stored = json::Tree::object();
    stored["CurSceneLevel"] = 4;
    stored["CompleteComRecordData"]["1"] = {{"Score", 900}, {"ImagePath", "/old/phone/files/Level_1.png"}, {"Ranking", 2}};
    stored["CompleteComRecordData"]["2"] = {{"Score", 700}, {"ImagePath", "../../../home/user/.ssh/id_rsa"}, {"Ranking", 1}};
    stored["CompleteComRecordData"]["3"] = {{"Score", 500}, {"ImagePath", "Level_3.png"}, {"Ranking", 3}};
    stored["Unknown"] = "kept";
    LevelSaveData levels = LevelSaveData::Read(stored);
    EXPECT_EQ(levels.GetCompetitionInfo("1").ImagePath, "Level_1.png");
    EXPECT_EQ(levels.GetCompetitionInfo("2").ImagePath, "");
    EXPECT_EQ(levels.GetCompetitionInfo("2").Score, 700); // the result itself stays
    ExpectLogContains("level 2 names a photo that is not a level photo");
    EXPECT_EQ(levels.GetCompetitionInfo("3").ImagePath, "Level_3.png");
    // Writing back into the tree that was read shows that Write changes the members it knows and
    // leaves the others in place.
    levels.Write(stored);
    // What the next start reads: names only, other members untouched.
    EXPECT_EQ(stored["CompleteComRecordData"]["1"]["ImagePath"], "Level_1.png");
    EXPECT_EQ(stored["CompleteComRecordData"]["2"]["ImagePath"], "");
    EXPECT_EQ(stored["Unknown"], "kept");
    // PhotoPath returns an optional, so a refused name shows up here as a failed comparison with
    // an empty string.
    EXPECT_EQ(LevelSaveData::PhotoPath("/device/files", levels.GetCompetitionInfo("1").ImagePath).value_or(""),
              "/device/files/Level_1.png");
    EXPECT_FALSE(LevelSaveData::PhotoPath("/device/files", "../../../home/user/.ssh/id_rsa"));
    // An unknown level: an empty record, not stored.
    EXPECT_EQ(levels.GetCompetitionInfo("9").Ranking, 0);
    EXPECT_EQ(levels.CompleteComRecordData.count("9"), 0u);
}

TEST_F(LevelRecordWorldTest, ANewGameSaveStartsAtLevelOneWithNoRecords) {
    // The hooks have to be registered before Init, since the level record is expected to be filled
    // as soon as Init returns.
    LevelSaveData::RegisterSaveHooks();
    game::GameSaveData data;
    EXPECT_TRUE(data.Init());
    ASSERT_TRUE(data.LevelSaveData.is_object());
    EXPECT_EQ(data.LevelSaveData["CurSceneLevel"], 1);
    EXPECT_EQ(data.LevelSaveData["GainTrophiesCount"], 0);
    EXPECT_TRUE(data.LevelSaveData["CompleteComRecordData"].empty());
}

// Builds a field whose rider keys count from 1, so rider k has trophies[k - 1]. For {3, 4, 5},
// rider "1" has 3 trophies and rider "3" has 5.
game::OpponentsConfig LevelRecordField(const std::vector<int>& trophies) {
    game::OpponentsConfig field;
    for (std::size_t i = 0; i < trophies.size(); ++i) {
        field.OpponentsDic[std::to_string(i + 1)] = {"r" + std::to_string(i + 1), trophies[i]};
    }
    return field;
}

TEST(LevelRecordOpponents, DrawsFarFromEveryRiderEndWithTheNearestDistinctRiders) {
    struct Case { std::vector<int> trophies; int player, asked; std::set<int> expected; };
    // In the first case rider 9 with 100000 is nearest, then riders 8 down to 3. In the second,
    // rider 1 matches the player exactly and rider 2 at INT_MAX is the farthest, so it is the one
    // left out. The distance between those two does not fit in an int.
    const std::vector<Case> cases = {
        // The player far above a thin field: the nearest riders, each once.
        {{0, 1, 2, 3, 4, 5, 6, 7, 100000}, INT_MAX, 7, {9, 8, 7, 6, 5, 4, 3}},
        {{INT_MIN, INT_MAX, 0, 5, 9, 20, 30, 40}, INT_MIN, 7, {1, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        const game::OpponentsConfig field = LevelRecordField(c.trophies);
        // A fixed seed makes each draw repeatable.
        base::Random random(3);
        const std::vector<int> keys = LevelInfoManager::GetRandomOpponents(field, c.asked, nullptr, c.player, random);
        // The set ignores the order of the draw and would hide repeats; the size check on the
        // vector catches those, as a rider drawn twice would make it longer than the set.
        EXPECT_EQ(std::set<int>(keys.begin(), keys.end()), c.expected);
        EXPECT_EQ(keys.size(), static_cast<std::size_t>(c.asked));
    }
}

TEST_F(LevelRecordWorldTest, ALevelsRenewedRidersAreSavedAndTheDressChoiceResets) {
    // Ten riders with 3 to 12 trophies, so rider k has k + 2 and rider 4 has 6. Level 2 starts out
    // with riders 1, 2 and 3.
    game::OpponentsConfig field = LevelRecordField({3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    field.OpponentConfigPerLevel["2"].OpponentsKey = {1, 2, 3};
    field.Write(save().OpponentsConfig());
    auto* manager = engine::GameObject::Create("Levels")->AddComponent<LevelInfoManager>();
    manager->UpdateOpponentConfig(2);
    std::vector<int> keys;
    const std::vector<game::OpponentData> riders = manager->GetLevelOpponent(2, keys);
    ASSERT_EQ(riders.size(), 3u);
    // The field is read back from the save module, not from the manager, to show that the renewed
    // keys were stored and the level is no longer marked for renewal.
    const game::OpponentsConfig stored = game::OpponentsConfig::Read(save().OpponentsConfig());
    EXPECT_FALSE(stored.OpponentConfigPerLevel.at("2").NeedUpdateData);
    EXPECT_EQ(stored.OpponentConfigPerLevel.at("2").OpponentsKey, keys);
    // Key 77 names no rider and is left out, so three keys give two riders.
    EXPECT_EQ(manager->GetOpponentData({keys[1], 77, keys[0]}).size(), 2u);
    EXPECT_FALSE(manager->GetSignalOpponentData(77));
    EXPECT_EQ(manager->GetSignalOpponentData(4)->TrophiesNum, 6);
    EXPECT_TRUE(manager->GetLevelOpponent(9, keys).empty());

    manager->SetEnterDress(5);
    EXPECT_TRUE(manager->EnterDressScene);
    EXPECT_EQ(manager->SelectIndex, 5);
    manager->Reset();
    EXPECT_FALSE(manager->EnterDressScene);
    EXPECT_EQ(manager->SelectIndex, 0);
    manager->InitSkillDebug();
    EXPECT_EQ(manager->DebugSkillDataMap.size(), 7u);
}

} // namespace
