// The remote cloud-save configuration: the value-list parser, the race between the decision point
// and its 6.25 s of game time, and what the stored record gives when the answer does not count.

#include "analytics/tests/CampaignSupport.h"
#include "online/liveops/BEDDNARequestLock.h"
#include "online/save/game/BaaSConfigCampaign.h"
#include "online/save/game/BaaSConfigPrefs.h"
#include "online/save/game/BaaSConfigUtil.h"
#include "online/save/game/BaaSConfigurator.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using online::BaaSConfigPrefs;
using online::BaaSConfigurator;
using online::BaaSSaveConfiguration;
using online::BaaSSaveFeature;
using online::SignMode;
using Features = std::vector<BaaSSaveFeature>;
using Modes = std::vector<SignMode>;

TEST(S1ConfigParseTest, ListsKeepKnownNamesAndNumbersInTextOrder) {
    struct Case {
        std::optional<std::string> content;
        std::optional<Features> features;
    };
    // Spaces around an item are trimmed, and empty or unknown items are dropped. Names are
    // case-sensitive, so "authentication" is lost, and repeats are kept. In " 1 ,7,-1,2x" only the
    // 1 survives, as DataSync. Empty text gives an empty list, while absent text gives no list.
    const Case cases[] = {
        {"Authentication, DataSync,,KickOut", Features{BaaSSaveFeature::Authentication, BaaSSaveFeature::DataSync,
                                                       BaaSSaveFeature::KickOut}},
        {"authentication,KickOut,KickOut", Features{BaaSSaveFeature::KickOut, BaaSSaveFeature::KickOut}},
        {" 1 ,7,-1,2x", Features{BaaSSaveFeature::DataSync}},
        {"", Features{}},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.value_or("<absent>"));
        EXPECT_EQ(online::BaaSConfigUtil::ParseEnumString<BaaSSaveFeature>(c.content, ","), c.features);
    }
    // Names and numbers may be mixed: "Twitter" is dropped, and 5 is read as the number of Google.
    EXPECT_EQ(online::BaaSConfigUtil::ParseEnumString<SignMode>(std::string("Facebook,Apple,Twitter,5"), ","),
              (Modes{SignMode::Facebook, SignMode::Apple, SignMode::Google}));
}

class S1ConfigRaceTest : public hftest::EngineFixture {
protected:
    // An empty answer means that the remote value is left as it is, so a test can set its own
    // beforehand. The value is in place before the engine is initialised and can be asked for it.
    void StartCampaignEngine(const std::string& answer) {
        analyticstest::Sdk().CompleteFetch(true);
        if (!answer.empty()) {
            analyticstest::Sdk().SetRemoteValue(online::BaaSConfigCampaign::DECISION_POINT, answer);
        }
        auto& campaigns = analyticstest::StartCampaign(true, nullptr);
        campaigns.Initialize(nullptr);
        ASSERT_TRUE(campaigns.IsInitialized());
    }

    static void SeedRecord() {
        // The group is named differently from the "E|V" of the answers, so a result shows at once
        // whether it came from the record or from the campaign.
        engine::PlayerPrefs::SetString(BaaSConfigPrefs::PREFS_KEY_GROUP, "E0|V0");
        engine::PlayerPrefs::SetString(BaaSConfigPrefs::PREFS_KEY_FEATURES, "Authentication");
        engine::PlayerPrefs::SetString(BaaSConfigPrefs::PREFS_KEY_SIGN_MODES, "Facebook");
    }

    std::optional<BaaSSaveConfiguration> Load(BaaSConfigurator& configurator, float stepSeconds) {
        auto load = configurator.LoadConfigurationAsync();
        StepSeconds(stepSeconds);
        // A load that is not finished fails the test here, and the next line then returns nothing
        // instead of reading a result that does not exist.
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        return load.IsCompletedSuccessfully() ? load.Result() : std::nullopt;
    }
};

TEST_F(S1ConfigRaceTest, AnAnswerInTimeIsRecordedAndUsed) {
    SeedRecord();
    StartCampaignEngine(R"({"parameters":{"nakamaFeatures":"Authentication, DataSync,,KickOut"},)"
                        R"("engagementName":"E","variantName":"V"})");
    BaaSConfigurator configurator;
    auto result = Load(configurator, 0.5f);
    ASSERT_TRUE(result.has_value());
    // The source joins the engagement and variant names with a bar.
    EXPECT_EQ(result->source, "E|V");
    EXPECT_EQ(result->features,
              (Features{BaaSSaveFeature::Authentication, BaaSSaveFeature::DataSync, BaaSSaveFeature::KickOut}));
    // The answer had no sign modes: the recorded ones stay and come back with the new source.
    EXPECT_EQ(result->signModes, Modes{SignMode::Facebook});
    // The list is stored in cleaned form: the space and the empty item of the answer are gone.
    EXPECT_EQ(engine::PlayerPrefs::GetString(BaaSConfigPrefs::PREFS_KEY_FEATURES), "Authentication,DataSync,KickOut");
    EXPECT_EQ(engine::PlayerPrefs::GetString(BaaSConfigPrefs::PREFS_KEY_GROUP), "E|V");
    // The request lock must be free again once the answer has been handled, or the next holder
    // could not get it.
    EXPECT_FALSE(online::BEDDNARequestLock::HolderId().has_value());
    ASSERT_EQ(analytics::CampaignManager::Instance()->Requests().size(), 1u);
    EXPECT_EQ(analytics::CampaignManager::Instance()->Requests()[0].decisionPoint, "nakamaConfig");
}

TEST_F(S1ConfigRaceTest, ALateCampaignEngineLosesToTheTimeOutAndTheRecordIsUsed) {
    SeedRecord();
    analyticstest::StartCampaign(true, nullptr); // the engine never initialises
    BaaSConfigurator configurator;
    auto load = configurator.LoadConfigurationAsync();
    // The two steps enclose the limit of 6.25 s: at 6.0 s the load is still waiting, at 6.5 s it
    // has given up.
    StepSeconds(6.0f);
    EXPECT_FALSE(load.IsCompleted());
    StepSeconds(0.5f);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    ASSERT_TRUE(load.Result().has_value());
    // The added mark tells a recorded configuration from one answered in this session. It belongs
    // to the result only and is not written back to the record.
    EXPECT_EQ(load.Result()->source, "E0|V0 [record]");
    EXPECT_EQ(load.Result()->features, Features{BaaSSaveFeature::Authentication});
    // The stored record itself is unchanged.
    EXPECT_EQ(engine::PlayerPrefs::GetString(BaaSConfigPrefs::PREFS_KEY_GROUP), "E0|V0");
}

TEST_F(S1ConfigRaceTest, AnAnswerAfterTheTimeOutOnlyLogsAndGivesTheLockBack) {
    StartCampaignEngine(R"({"parameters":{"nakamaFeatures":"KickOut"},"engagementName":"E","variantName":"V"})");
    // Another holder keeps the lock past the time-out, so the configurator's request cannot be
    // made in time even though the engine is ready.
    auto other = online::BEDDNARequestLock::CreateLock("other", 9);
    ASSERT_TRUE(online::BEDDNARequestLock::TryRetain(other));
    BaaSConfigurator configurator;
    auto load = configurator.LoadConfigurationAsync();
    StepSeconds(6.5f);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_FALSE(load.Result().has_value()); // nothing recorded, nothing answered in time

    // Freeing the lock lets the waiting request go out after the load has already ended. The late
    // answer must not store its features, and the lock must be given back.
    online::BEDDNARequestLock::Release(other);
    StepSeconds(1.0f);
    ASSERT_EQ(analytics::CampaignManager::Instance()->Requests().size(), 1u);
    EXPECT_FALSE(online::BEDDNARequestLock::HolderId().has_value());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(BaaSConfigPrefs::PREFS_KEY_FEATURES));
}

TEST_F(S1ConfigRaceTest, AnAnswerWithoutEitherListKeepsTheRecordMarked) {
    struct Case {
        const char* name;
        const char* answer;
        bool seeded;
        std::optional<std::string> source;
    };
    // A list counts only if it is text, so the number 3 is treated like a missing list. In the
    // last row there is neither a list nor a record, and the load succeeds with no configuration.
    const Case cases[] = {
        {"other parameters", R"({"parameters":{"x":"1"},"engagementName":"E","variantName":"V"})", true,
         "E0|V0 [record]"},
        {"lists that are not text", R"({"parameters":{"nakamaFeatures":3},"engagementName":"E"})", true,
         "E0|V0 [record]"},
        {"no parameters, no record", R"({"engagementName":"E"})", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before stored, so that the unseeded row really starts without a
        // record.
        engine::PlayerPrefs::DeleteAll();
        if (c.seeded) {
            SeedRecord();
        }
        // Set directly, because the empty string passed on the next line makes the helper skip
        // this step.
        analyticstest::Sdk().SetRemoteValue(online::BaaSConfigCampaign::DECISION_POINT, c.answer);
        StartCampaignEngine("");
        BaaSConfigurator configurator;
        auto result = Load(configurator, 0.5f);
        EXPECT_EQ(result.has_value(), c.source.has_value());
        if (result && c.source) {
            EXPECT_EQ(result->source, *c.source);
        }
    }
}

TEST_F(S1ConfigRaceTest, TheRecordKeepsListsApartAndNeedsOne) {
    BaaSConfigPrefs prefs;
    EXPECT_FALSE(prefs.SaveConfiguration(std::nullopt));
    // A source alone is not worth a record: at least one of the two lists must be present, and a
    // refused save writes nothing, not even the group.
    EXPECT_FALSE(prefs.SaveConfiguration(BaaSSaveConfiguration{"S", std::nullopt, std::nullopt}));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(BaaSConfigPrefs::PREFS_KEY_GROUP));
    EXPECT_FALSE(prefs.LoadConfiguration().has_value());

    EXPECT_TRUE(prefs.SaveConfiguration(BaaSSaveConfiguration{"S", std::nullopt, Modes{SignMode::Apple}}));
    auto loaded = prefs.LoadConfiguration();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->source, "S");
    EXPECT_FALSE(loaded->features.has_value());
    EXPECT_EQ(loaded->signModes, Modes{SignMode::Apple});

    // An empty list is a list: it switches everything off.
    EXPECT_TRUE(prefs.SaveConfiguration(BaaSSaveConfiguration{"T", Features{}, std::nullopt}));
    loaded = prefs.LoadConfiguration();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->features, Features{});
    // The second save had no sign modes, and an absent list leaves the stored one alone. The Apple
    // entry therefore survives from the first save under the new source "T".
    EXPECT_EQ(loaded->signModes, Modes{SignMode::Apple});
}

} // namespace
