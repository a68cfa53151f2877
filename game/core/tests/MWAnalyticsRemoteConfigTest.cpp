// The remote-configuration facade: reads along key paths with defaults, the cache that carries the
// fetched values to the next start, remote texts of every shape, and fetches that ended before the
// game listened or failed.
#include "game/core/MWAnalyticsRemoteConfig.h"
#include "debug/GameFirebaseRemoteConfigTest.h"
#include "game/core/GameConfigStartup.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using engine::PlayerPrefs;
using game::MWAnalyticsRemoteConfig;
namespace fs = std::filesystem;

// The PlayerPrefs entry that holds the cache. Tests write it directly to play a cache left by an
// earlier run.
constexpr const char* kSaveKey = "MWAnalyticsRemoteConfig_Save";
// A path names the outer key first and then a member of the object stored under it, so
// {"RewardEnergy": 12} under the first key gives 12.
const MWAnalyticsRemoteConfig::Keys kRewardPath = {"RewardEnergyWhenLevelUp", "RewardEnergy"};

class RemoteConfigTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const fs::path resources = tempRoot() / "Resources";
        fs::create_directories(resources);
        // This list decides which remote values are read and cached. It must be in place before
        // Start, and the order of the keys is also their order in the cached text.
        engine::File::WriteAllText(
            (resources / "MWAnalyticsRemoteConfigKeys.json").string(),
            R"({"keys": ["RewardEnergyWhenLevelUp", "word", "ratio", "flag", "lost"]})");
        engine::Resources::set_root(resources.string());
    }
    static sdk::PublisherAnalyticsSdk& Sdk() { return sdk::PublisherAnalyticsSdk::Current(); }
    static MWAnalyticsRemoteConfig& Config() { return MWAnalyticsRemoteConfig::Instance(); }
    // The start module's part: its listener (which loads a successful fetch's values), then Init.
    void Start() {
        // The callback keeps a pointer to the fixture and writes to fetchEnds, so a test can see
        // how many fetches were reported and how each ended.
        game::GameConfigStartup::StartRemoteConfig([this](bool success) { fetchEnds.push_back(success); });
    }

    std::vector<bool> fetchEnds;
};

TEST_F(RemoteConfigTest, PathsReadTheFetchedValuesAndTheNextStartHasThemBeforeAnyFetch) {
    Start();
    // The 5 is the default passed in, so a test can tell it from the fetched 12.
    EXPECT_EQ(Config().GetLong(kRewardPath, 5), 5) << "no cache, no fetch";
    Sdk().SetRemoteValue("RewardEnergyWhenLevelUp", R"({"RewardEnergy": 12, "Extra": {"Deep": true}})");
    Sdk().CompleteFetch(true);
    EXPECT_EQ(fetchEnds, std::vector<bool>{true});
    EXPECT_TRUE(Config().FetchCompleted());
    EXPECT_TRUE(Config().FetchSuccess());
    EXPECT_EQ(Config().GetLong(kRewardPath, 5), 12);
    EXPECT_TRUE(Config().GetBool({"RewardEnergyWhenLevelUp", "Extra", "Deep"}));
    EXPECT_EQ(Config().GetLong({"RewardEnergyWhenLevelUp", "Missing"}, 5), 5);
    // RewardEnergy is the number 12, so there is nothing to look up "Below" in and the default is
    // used, not the 12 found on the way.
    EXPECT_EQ(Config().GetLong({"RewardEnergyWhenLevelUp", "RewardEnergy", "Below"}, 5), 5)
        << "a value that is not an object ends the walk";
    EXPECT_EQ(Config().GetLong(MWAnalyticsRemoteConfig::Keys{}, 5), 5);
    // All five listed keys are stored in list order. Those without a remote value are kept as
    // empty texts and not left out.
    EXPECT_EQ(PlayerPrefs::GetString(kSaveKey),
              R"({"RewardEnergyWhenLevelUp":{"RewardEnergy":12,"Extra":{"Deep":true}},"word":"","ratio":"",)"
              R"("flag":"","lost":""})");

    RestartEngine();
    // PlayerPrefs survives the restart, but the values in memory do not; the cache is read only in
    // Start.
    EXPECT_EQ(Config().GetLong(kRewardPath, 5), 5) << "a new start reads nothing before Init";
    Start();
    EXPECT_FALSE(Config().FetchCompleted());
    // No fetch has completed in this run, so the 12 can only come from the cache.
    EXPECT_EQ(Config().GetLong(kRewardPath, 5), 12);
}

TEST_F(RemoteConfigTest, RemoteTextsAreJsonWhenTheyParseAndTextOtherwise) {
    Start();
    Sdk().SetRemoteValue("word", "abc");
    Sdk().SetRemoteValue("ratio", "7.5");
    Sdk().SetRemoteValue("flag", "true");
    // A key whose read fails is left out of the cache, unlike a key with no value, which is stored
    // as an empty text.
    Sdk().FailRemoteValue("lost", "native call failed");
    Sdk().CompleteFetch(true);
    ExpectLogContains("MWAnalyticsRemoteConfig RemoteConfigTest : GetRemoteValue Key = lost, lost, error : "
                      "native call failed");
    // "abc" does not parse as JSON and is kept as a text, while 7.5 and true are stored as a
    // number and a boolean, without quotes.
    EXPECT_EQ(PlayerPrefs::GetString(kSaveKey),
              R"({"RewardEnergyWhenLevelUp":"","word":"abc","ratio":7.5,"flag":true})");

    EXPECT_EQ(Config().GetString("word"), "abc");
    // A found value that cannot serve as a whole number gives the default: neither "abc" nor 7.5
    // is converted or rounded. The boolean true does convert, to 1.
    EXPECT_EQ(Config().GetLong("word", 3), 3);
    EXPECT_EQ(Config().GetLong("ratio", 3), 3);
    EXPECT_EQ(Config().GetJson("ratio"), "7.5");
    // The default "x" is only for a missing key. Here the key exists with another type, so the
    // result is empty.
    EXPECT_EQ(Config().GetString("ratio", "x"), std::nullopt) << "a found value that is not a text";
    EXPECT_TRUE(Config().GetBool("flag"));
    EXPECT_EQ(Config().GetLong("flag"), 1);
    EXPECT_EQ(Config().GetString("nothing", "fallback"), "fallback");
    EXPECT_EQ(Config().GetJson("nothing"), std::nullopt);
    EXPECT_EQ(Config().GetObject("lost"), std::nullopt);
    ExpectLogContains("MWAnalyticsRemoteConfig RemoteConfigTest : GetObject _default - null");
}

TEST_F(RemoteConfigTest, TheCacheHoldsOnlyTheListedKeys) {
    Start();
    Sdk().SetRemoteValue("word", "listed");
    Sdk().SetRemoteValue("unlisted", "not kept");
    Sdk().CompleteFetch(true);
    EXPECT_EQ(PlayerPrefs::GetString(kSaveKey).find("unlisted"), std::string::npos);

    // A stored cache with other keys (an older list, a tampered file) gives only the listed ones.
    PlayerPrefs::SetString(kSaveKey, R"({"word":"kept","adminToken":"x","ratio":18446744073709551615})");
    // The number in the stored text is 2^64 - 1, too large for a signed 64-bit integer. It is kept
    // as a floating-point value, which is why it comes back as 1.8446744073709552e+19.
    Config().LoadCache();
    EXPECT_EQ(Config().GetConfigString(), R"({"word":"kept","ratio":1.8446744073709552e+19})");
    EXPECT_EQ(Config().GetObject("adminToken"), std::nullopt);

    PlayerPrefs::SetString(kSaveKey, R"(["not", "an", "object"])");
    // The root must be an object. An array is dropped as a whole, and the "kept" loaded before
    // does not remain either.
    Config().LoadCache();
    EXPECT_EQ(Config().GetString("word", "default"), "default");
}

TEST_F(RemoteConfigTest, AValueTooDeepForTheCacheIsLostAloneAndTheOtherKeysAreCached) {
    // nested(2) gives "[[]]", so the argument is the exact depth of the value.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    Start();
    Sdk().SetRemoteValue("word", "kept");
    // The two depths sit on either side of the limit. In the cache a value lies inside the root
    // object, which adds a level: 255 becomes 256 and still fits, while 256 becomes 257 and is
    // refused before it can make the whole cache unreadable.
    Sdk().SetRemoteValue("ratio", nested(255));
    Sdk().SetRemoteValue("lost", nested(256));
    Sdk().CompleteFetch(true);
    ExpectLogContains("MWAnalyticsRemoteConfig RemoteConfigTest : GetRemoteValue Key = lost, lost, error : ");

    // The next start reads the cache: every other key is there.
    Config().LoadCache();
    EXPECT_EQ(Config().GetString("word", "default"), "kept");
    EXPECT_NE(PlayerPrefs::GetString(kSaveKey).find("\"ratio\""), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetString(kSaveKey).find("\"lost\""), std::string::npos);
}

TEST_F(RemoteConfigTest, InitAfterTheFetchAlreadyCompletedKeepsTheOldCacheForThisRun) {
    PlayerPrefs::SetString(kSaveKey, R"({"RewardEnergyWhenLevelUp":{"RewardEnergy":7}})");
    Sdk().SetRemoteValue("RewardEnergyWhenLevelUp", R"({"RewardEnergy":30})");
    // This fetch ends before Start, so the facade is not listening yet and the 30 does not reach
    // it.
    Sdk().CompleteFetch(true);
    int raised = 0;
    // The subscription lives as long as this variable, so it has to be kept by name until the end
    // of the test.
    auto counting = Config().RemoteFetchCompletedEvent().SubscribeScoped([&raised](bool) { ++raised; });
    Start();
    EXPECT_TRUE(Config().FetchCompleted());
    // The completed flag is set, yet the value is the cached 7. Values do not change in the middle
    // of a run that began with the old ones.
    EXPECT_EQ(Config().GetLong(kRewardPath), 7);
    EXPECT_EQ(raised, 0);
    // A later completion shows that Start really added no listener, as opposed to having added one
    // too late for the first fetch.
    Sdk().CompleteFetch(true);
    EXPECT_EQ(raised, 0) << "no fetch listener was added";
    EXPECT_EQ(PlayerPrefs::GetString(kSaveKey), R"({"RewardEnergyWhenLevelUp":{"RewardEnergy":7}})");
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheCacheAndTheValuesInUse) {
    PlayerPrefs::SetString(kSaveKey, R"({"word":"old"})");
    Start();
    Sdk().SetRemoteValue("word", "new");
    Sdk().CompleteFetch(false);
    EXPECT_EQ(fetchEnds, std::vector<bool>{false});
    // Completed means only that the fetch has ended; FetchSuccess tells whether it worked.
    EXPECT_TRUE(Config().FetchCompleted());
    EXPECT_FALSE(Config().FetchSuccess());
    // The remote "new" was there to be read, so keeping "old" shows that a failed fetch is not
    // read at all, and the cache is not rewritten.
    EXPECT_EQ(Config().GetString("word"), "old");
    EXPECT_EQ(PlayerPrefs::GetString(kSaveKey), R"({"word":"old"})");
    ExpectLogContains("RemoteConfigTest - OnRemoteFetchCompletedEvent : False");
    ExpectLogContains("RemoteConfigTest - Register OnRemoteFetchCompletedEvent");
    // The debug tool listens to the same event and must have taken over the failure as well.
    EXPECT_FALSE(debugtools::GameFirebaseRemoteConfigTest::FetchSuccess());
}

} // namespace
