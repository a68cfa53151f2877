// The campaign settings asset: read when shipped, defaults when missing, a logged error and the
// defaults when broken; the geo filter's rules.
#include "analytics/CampaignSettings.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace analyticstest {

// Writes a settings file under the fixture's temporary root, points Resources at it and checks
// what CampaignSettings::Load makes of it. Ship has to run before each Load whose file has
// changed, because it also drops the cached assets.
class CampaignSettingsTest : public hftest::EngineFixture {
protected:
    void Ship(const char* text) {
        const auto folder = tempRoot() / "Resources";
        std::filesystem::create_directories(folder / "Config");
        // Null writes no file but does not delete an earlier one either.
        if (text) {
            std::ofstream(folder / "Config" / "CampaignSettings.json") << text;
        }
        engine::Resources::set_root(folder.string());
        engine::Resources::UnloadCachedAssetsForTests();
    }
};

TEST_F(CampaignSettingsTest, ShippedMissingAndBrokenAssets) {
    Ship(R"({"recordEvents":false,"geoFilter":[{"geo":"US","events":["levelUp"]}],"maxHeldEvents":5})");
    analytics::CampaignSettings read = analytics::CampaignSettings::Load();
    EXPECT_FALSE(read.recordEvents);
    EXPECT_EQ(read.maxHeldEvents, 5);
    // The shipped text leaves this field out, so it keeps its default while the other fields are
    // read.
    EXPECT_EQ(read.geoTimeout, 10.0f);
    EXPECT_TRUE(read.GeoAllows("US", "levelUp"));
    EXPECT_FALSE(read.GeoAllows("US", "transaction"));
    // The empty group has no rule, and a group without a rule lets events through.
    EXPECT_TRUE(read.GeoAllows("", "transaction"));

    // In turn: an unclosed object, a value of the wrong type and a number out of range.
    for (const char* broken : {R"({"recordEvents":"no")", R"({"recordEvents":"no"})", R"({"maxHeldEvents":0})"}) {
        ClearLog();
        Ship(broken);
        const analytics::CampaignSettings fallback = analytics::CampaignSettings::Load();
        EXPECT_TRUE(fallback.recordEvents) << broken;
        EXPECT_EQ(fallback.maxHeldEvents, 200) << broken;
        EXPECT_FALSE(LogMessages(engine::LogType::Error).empty()) << broken;
    }

    ClearLog();
    // Needed because the last broken text is still on disk.
    std::filesystem::remove(tempRoot() / "Resources" / "Config" / "CampaignSettings.json");
    Ship(nullptr);
    EXPECT_TRUE(analytics::CampaignSettings::Load().recordEvents);
    EXPECT_TRUE(LogMessages(engine::LogType::Error).empty());
}

} // namespace analyticstest
