/*
 * Runs the contest settings table and the audio clip lookup through their public calls, on an
 * engine fixture with a temporary folder and a captured log. Each contest test points the resource
 * root at a folder with a GLD table, lets Init read it and then checks the fields or the logged
 * messages. The root and the cached assets are engine state shared by successive reads, so a new
 * table has to be written and the cache dropped before Init runs again.
 */
#include "game/core/FashionContestGLDData.h"
#include "game/core/GameAudioData.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/audio/MirraAudioID.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using game::FashionContestGLDData;
using studio::MirraAudioID;

class FashionContestTest : public hftest::EngineFixture {
protected:
    // Serves the table text as "GLD/FashionContest" from a folder of this test.
    void ShipTable(const char* text) {
        const auto folder = tempRoot() / "Resources";
        std::filesystem::create_directories(folder / "GLD");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the engine can read it.
        std::ofstream(folder / "GLD" / "FashionContest.csv") << text;
        engine::Resources::set_root(folder.string());
        // Successive tables in one test have the same resource name; without this the text cached
        // for the first could answer for the next.
        engine::Resources::UnloadCachedAssetsForTests();
    }
    FashionContestGLDData Read() {
        FashionContestGLDData data;
        data.Init();
        return data;
    }
};

TEST_F(FashionContestTest, PairsSetTheSettingsOfTheirName) {
    struct Case {
        const char* table;
        int blueEnergy;
        int maxFinished;
        const char* logged;
    };
    // A setting the table does not name is expected as 0, the value in a fresh object. A null in
    // the last column means that no message is checked for that row.
    const Case cases[] = {
        {"blue_energy_default,5,max_finished_count,20\n", 5, 20, nullptr},
        {"FashionContest\n\nblue_energy_default,7\nmax_finished_count,3\n", 7, 3, nullptr},
        // A name without a value, an empty name and a last cell without partner change nothing.
        {"blue_energy_default,5,max_finished_count\n,9,max_finished_count,\n", 5, 0, nullptr},
        {"other_setting,4\n", 0, 0, nullptr},
        // The first of two values of a name wins.
        {"blue_energy_default,5\nblue_energy_default,50\n", 5, 0, "\"blue_energy_default\" is given twice"},
    };
    for (const auto& c : cases) {
        ShipTable(c.table);
        ClearLog();
        const auto data = Read();
        EXPECT_EQ(data.blue_energy_default, c.blueEnergy) << c.table;
        EXPECT_EQ(data.max_finished_count, c.maxFinished) << c.table;
        if (c.logged != nullptr) {
            EXPECT_TRUE(LogContains(c.logged)) << c.table;
        }
    }
}

TEST_F(FashionContestTest, MissingTableLeavesTheObjectAndBadValueIsRaised) {
    ShipTable("max_finished_count,2\n");
    // The root stays valid and just the file is gone. The 8 set below shows that Init then leaves
    // the fields as they were instead of clearing them.
    std::filesystem::remove(tempRoot() / "Resources" / "GLD" / "FashionContest.csv");
    engine::Resources::UnloadCachedAssetsForTests();
    FashionContestGLDData data;
    data.blue_energy_default = 8;
    data.Init();
    EXPECT_EQ(data.blue_energy_default, 8);
    ExpectLogContains("\"FashionContest\"");

    ShipTable("blue_energy_default,lots\n");
    EXPECT_THROW(Read(), base::FormatException);
    ExpectLogContains("\"lots\" is no value for blue_energy_default");
}

TEST_F(FashionContestTest, ShippedTableHoldsBothSettings) {
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    const auto data = Read();
    // Just the sign is checked, so the shipped numbers can be tuned freely, while a missing
    // setting would stay 0 and fail.
    EXPECT_GT(data.blue_energy_default, 0);
    EXPECT_GT(data.max_finished_count, 0);
    EXPECT_TRUE(LogMessages(engine::LogType::Error).empty());
}

class GameAudioDataTest : public hftest::EngineFixture {};

TEST_F(GameAudioDataTest, EveryIdGivesItsClip) {
    auto audio = studio::MirraAudioBaseData::Create<game::GameAudioData>();
    // Two ids may share a clip, and an id without one gives an empty name. That case must not log
    // an error, or the last check of this test fails.
    const std::pair<MirraAudioID, const char*> cases[] = {
        {MirraAudioID::None, ""},
        {MirraAudioID::Bgm_Activities, ""},
        {MirraAudioID::Common_Click, "general_tap"},
        {MirraAudioID::Button_Click_01, "general_tap"},
        {MirraAudioID::PropCoin, "Game/coin-03"},
        {MirraAudioID::horse_sound_amination, "3.1.horse_sound_amination"},
        {MirraAudioID::tap_horse_body_3, "11.tap_horse_body_3"},
        {MirraAudioID::win_music, "win_music"},
    };
    for (auto [id, clip] : cases) {
        EXPECT_EQ(audio->GetAudioName(id), clip) << static_cast<int>(id);
    }
    // One clip per id: every id from 501 to 530 plays a sound.
    for (int id = 501; id <= 530; ++id) {
        EXPECT_FALSE(audio->GetAudioName(id).empty()) << id;
    }
    EXPECT_TRUE(LogMessages(engine::LogType::Error).empty());
}

} // namespace
