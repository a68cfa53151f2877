/*
 * Checks two small helpers: reading values from a parsed JSON tree by key path, and deleting stale
 * cached images at most once per period. The JSON calls answer twice, by a bool and by a callback
 * with the converted value, so both are tested. The cache tests share a clock in the fixture that
 * GameFileClear reads through its settings and File() dates files against, so they move time
 * instead of waiting.
 */
#include "framework/data/LMPlayerPrefs.h"
#include "game/core/GameFileClear.h"
#include "game/core/JSONObjectTool.h"
#include "runtime/engine/io/File.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using game::GameFileClear;
using game::JSONObjectTool;
namespace fs = std::filesystem;
using K = JSONObjectTool::Keys;

TEST(JSONObjectToolTest, PathsAndConversions) {
    const json::Tree tree =
        json::ParseTree(R"({"parameters":[1,2],"cfg":{"n":7,"b":true,"s":"x","m":{"a":1}}})").value();
    // The first key leads to an array, which has no member to step into by name, so the path ends
    // in null.
    EXPECT_EQ(JSONObjectTool::GetObject(&tree, JSONObjectTool::Keys{"parameters", "storeABTesting"}),
              nullptr);
    EXPECT_EQ(JSONObjectTool::GetObject(&tree, JSONObjectTool::Keys{}), nullptr);
    EXPECT_EQ(JSONObjectTool::GetObject(nullptr, "cfg"), nullptr);

    // Starts with a value so that the empty result below proves the callback ran for the number.
    std::optional<std::string> text = "unset";
    EXPECT_TRUE(
        JSONObjectTool::TryGetString(&tree, K{"cfg", "n"}, [&](std::optional<std::string> v) { text = v; }));
    EXPECT_FALSE(text.has_value());
    EXPECT_TRUE(
        JSONObjectTool::TryGetString(&tree, K{"cfg", "s"}, [&](std::optional<std::string> v) { text = v; }));
    EXPECT_EQ(text, "x");

    std::int64_t number = -1;
    EXPECT_TRUE(JSONObjectTool::TryGetLong(&tree, K{"cfg", "b"}, [&](std::int64_t v) { number = v; }));
    EXPECT_EQ(number, 1);
    // Set back to -1 so that an unchanged value shows the callback is skipped for a string.
    number = -1;
    EXPECT_FALSE(JSONObjectTool::TryGetLong(&tree, K{"cfg", "s"}, [&](std::int64_t v) { number = v; }));
    EXPECT_EQ(number, -1);
    EXPECT_FALSE(JSONObjectTool::TryGetBool(&tree, K{"cfg", "n"}, [](bool) {}));
    EXPECT_FALSE(JSONObjectTool::TryGetLong(&tree, K{"cfg", "missing"}, [](std::int64_t) {}));
    EXPECT_TRUE(JSONObjectTool::TryGetLong(&tree, K{"cfg", "n"}, nullptr));

    std::string dumped;
    EXPECT_TRUE(JSONObjectTool::TryGetJson(&tree, K{"cfg", "m"}, [&](std::string v) { dumped = v; }));
    EXPECT_EQ(dumped, R"({"a":1})");
    EXPECT_FALSE(JSONObjectTool::TryGetBool(&tree, "cfg", [](bool) { throw std::runtime_error("boom"); }));
}

class GameFileClearTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameFileClear::settings() = {};
        // Reads the member at each call, so assigning now moves the clock. TearDown drops the
        // lambda before the fixture goes away.
        GameFileClear::settings().now = [this] { return now; };
        images = fs::path(GameFileClear::cachePath());
        fs::create_directories(images / "sub");
    }
    void TearDown() override {
        GameFileClear::settings() = {};
        EngineFixture::TearDown();
    }
    // A file last opened `days` before now.
    fs::path File(const fs::path& path, double days) {
        engine::File::WriteAllText(path.string(), "png");
        // Counts in whole UTC seconds: 9.5 days puts the stamp 820800 seconds before now.
        const auto when = std::chrono::system_clock::from_time_t(static_cast<std::time_t>(
            now.ToUniversalTime().ToUnixTimeSeconds() - static_cast<std::int64_t>(days * 86400)));
        engine::File::SetLastAccessTime(path.string(), when);
        return path;
    }

    base::DateTime now = base::DateTime(2026, 6, 1, 12, 0, 0, base::DateTimeKind::Local);
    fs::path images;
};

TEST_F(GameFileClearTest, FirstRunRecordsThenCleansOncePerPeriod) {
    const auto old = File(images / "sub" / "old.png", 10.0);
    const auto fresh = File(images / "fresh.png", 9.5);
    GameFileClear::ClearByTime();
    EXPECT_TRUE(fs::exists(old)) << "the first run only records the time";
    EXPECT_EQ(fw::LMPlayerPrefs::GetValue(GameFileClear::saveKey_ClearDate, std::string()),
              "2026-06-01 12:00:00");
    // One hour short of a day since the recorded run, so even a file 11 days old stays.
    now = now.AddHours(23);
    File(old, 11.0);
    GameFileClear::ClearByTime();
    EXPECT_TRUE(fs::exists(old));
    now = now.AddHours(1);
    File(old, 12.0);
    // Stamped again because the clock moved 24 hours: the first stamp would now make the file 10.5
    // days old, not 9.5.
    File(fresh, 9.5);
    GameFileClear::ClearByTime();
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(images / "sub")) << "folders stay";
    EXPECT_EQ(fw::LMPlayerPrefs::GetValue(GameFileClear::saveKey_ClearDate, std::string()),
              "2026-06-02 12:00:00");
}

TEST_F(GameFileClearTest, RefusesFoldersOutsideTheCacheAndSkipsLinks) {
    const fs::path outside = persistentDataPath() / "keep";
    fs::create_directories(outside);
    const auto precious = File(outside / "save.db", 100.0);
    // A walk that followed this link would reach save.db from inside the cache.
    fs::create_directory_symlink(outside, images / "link");
    GameFileClear::settings().contestCacheRoot = [&] { return outside.string(); };
    // The latest possible date rules out age as the reason that save.db survives.
    GameFileClear::Clear(base::DateTime::MaxValue);
    EXPECT_TRUE(fs::exists(precious));
    ExpectLogContains("refused to clean a folder outside");
    EXPECT_TRUE(fs::is_symlink(images / "link"));
}

} // namespace
