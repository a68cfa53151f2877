// The cloud-save settings: the defaults a missing settings module falls back to, and how a
// platform's features and linkable sign modes are chosen from a custom and a default configuration.

#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "runtime/json/JsonMapper.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using online::BaaSSaveConfiguration;
using online::BaaSSaveFeature;
using online::BaaSSaveSettings;
using online::SignMode;

// Adds no set-up on purpose of the tests' own choice of state: the first test finds no settings
// instance, while the others obtain a record from Editable() before they read anything.
class S1SettingsTest : public hftest::EngineFixture {};

// Each getter must give a usable number even when no settings instance exists, because the retry
// and check loops take their waits from these values.
TEST_F(S1SettingsTest, WithoutASettingsInstanceTheLoopsKeepTheRecordDefaults) {
    // The precondition of the whole test. With an instance present, the checks below would read
    // that record and not the fallback.
    ASSERT_EQ(BaaSSaveSettings::Current(), nullptr);
    const float intervals[] = {BaaSSaveSettings::AuthRetryInterval(), BaaSSaveSettings::AuthCheckInterval(),
                               BaaSSaveSettings::SummaryRetryInterval(),
                               BaaSSaveSettings::KickerListenRetryInterval()};
    for (float interval : intervals) {
        // Rules out NaN and infinity, neither of which makes a wait that ends at a definite time.
        EXPECT_TRUE(std::isfinite(interval));
    }
    EXPECT_FLOAT_EQ(BaaSSaveSettings::AuthRetryInterval(), 10.0f);
    EXPECT_FLOAT_EQ(BaaSSaveSettings::AuthCheckInterval(), 30.0f);
    EXPECT_FLOAT_EQ(BaaSSaveSettings::AuthExpireOffset(), 60.0f);
    EXPECT_FLOAT_EQ(BaaSSaveSettings::SummaryRetryInterval(), 10.0f);
    EXPECT_FLOAT_EQ(BaaSSaveSettings::KickerListenRetryInterval(), 10.0f);
    EXPECT_EQ(BaaSSaveSettings::CrossLinkMode(), online::CrossLinkMode::CrossDevice);
    // No platform list: the cloud save stays off.
    EXPECT_FALSE(BaaSSaveSettings::SavePlatformSettings().has_value());
    auto* manager = online::BaaSSaveManager::Instance();
    // Without a platform list and without a custom configuration, "gp" has no source of features
    // at all, so even authentication stays off.
    manager->InitSettings("gp", std::nullopt);
    EXPECT_FALSE(manager->IsAuthenticationEnabled());
    ExpectLogContains("no settings instance, using the record defaults");
}

// Reads come from the live record: what is changed through the Editable() pointer shows in the
// getters on the next call, with no reload in between.
TEST_F(S1SettingsTest, AShippedRecordIsReadAsWritten) {
    BaaSSaveSettings::Settings* record = BaaSSaveSettings::Editable();
    ASSERT_NE(record, nullptr);
    // Both values differ from the defaults of 10 seconds and CrossDevice, so a getter that still
    // returned its fallback would be caught.
    record->retryAuthInterval = 3.0f;
    record->crossLink = online::CrossLinkMode::NoCross;
    EXPECT_FLOAT_EQ(BaaSSaveSettings::AuthRetryInterval(), 3.0f);
    EXPECT_EQ(BaaSSaveSettings::CrossLinkMode(), online::CrossLinkMode::NoCross);
    auto platforms = BaaSSaveSettings::SavePlatformSettings();
    ASSERT_TRUE(platforms.has_value());
    ASSERT_EQ(platforms->size(), 2u);
    // Fixes the default entries by their text. The "ios" entry has neither DataSync nor
    // SocialSign, and the start-up tests rely on this when they use "ios" as the platform without
    // data sync.
    EXPECT_EQ((*platforms)[0].ToString(),
              "platformId: ios, configuration: source: ios_default, features: Authentication, KickOut, "
              "signModes: Facebook, Apple");
    EXPECT_EQ((*platforms)[1].configuration.ToString(),
              "source: gp_default, features: Authentication, DataSync, SocialSign, KickOut, signModes: Facebook");
}

// Features and sign modes are chosen separately: each list is taken from the custom configuration
// if it is present there, otherwise from the platform's default.
TEST_F(S1SettingsTest, EachListComesFromTheCustomConfigurationWhenItHasOne) {
    ASSERT_NE(BaaSSaveSettings::Editable(), nullptr);
    using Features = std::set<BaaSSaveFeature>;
    using Modes = std::set<SignMode>;
    struct Case {
        const char* name;
        const char* platform;
        std::optional<BaaSSaveConfiguration> custom;
        Features features;
        Modes signModes;
    };
    // An empty list counts as present. In the second row the empty custom features switch
    // everything off, while the absent sign modes fall back to the "ios" pair of Facebook and
    // Apple. The third row is the reverse: custom Google replaces Facebook, and the four "gp"
    // features remain.
    const Case cases[] = {
        {"gp defaults", "gp", std::nullopt,
         {BaaSSaveFeature::Authentication, BaaSSaveFeature::DataSync, BaaSSaveFeature::SocialSign,
          BaaSSaveFeature::KickOut},
         {SignMode::Facebook}},
        {"empty custom features, no custom modes", "ios",
         BaaSSaveConfiguration{"remote", std::vector<BaaSSaveFeature>{}, std::nullopt},
         {},
         {SignMode::Facebook, SignMode::Apple}},
        {"custom modes only", "gp",
         BaaSSaveConfiguration{"remote", std::nullopt, std::vector<SignMode>{SignMode::Google}},
         {BaaSSaveFeature::Authentication, BaaSSaveFeature::DataSync, BaaSSaveFeature::SocialSign,
          BaaSSaveFeature::KickOut},
         {SignMode::Google}},
        {"unknown platform", "web", std::nullopt, {}, {}},
    };
    auto* manager = online::BaaSSaveManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager takes all rows in turn, so each call has to replace the result of the one
        // before. Leftover "gp" features would show in the second row, which expects none.
        manager->InitSettings(c.platform, c.custom);
        EXPECT_EQ(manager->CurrPlatformId(), c.platform);
        // Holds for the unknown platform "web" as well: it ends with a set that is present but
        // empty, not with an absent one.
        ASSERT_TRUE(manager->EnabledFeatures().has_value());
        EXPECT_EQ(*manager->EnabledFeatures(), c.features);
        EXPECT_EQ(manager->LinkableSignModes(), c.signModes);
    }
}

// The appended entry makes a second "gp" beside the default one, and the later of the two has to
// win.
TEST_F(S1SettingsTest, TheLastMatchingPlatformEntryCounts) {
    BaaSSaveSettings::Settings* record = BaaSSaveSettings::Editable();
    ASSERT_NE(record, nullptr);
    record->platformSettings.push_back({"gp", {"gp_late", std::vector<BaaSSaveFeature>{BaaSSaveFeature::KickOut},
                                               std::nullopt}});
    auto* manager = online::BaaSSaveManager::Instance();
    manager->InitSettings("gp", std::nullopt);
    EXPECT_EQ(*manager->EnabledFeatures(), std::set<BaaSSaveFeature>{BaaSSaveFeature::KickOut});
    // Entries are not merged. The late entry has no sign modes, and the Facebook of the earlier
    // "gp" entry does not fill the gap.
    EXPECT_TRUE(manager->LinkableSignModes().empty());
    // Kick-out needs authentication.
    EXPECT_FALSE(manager->IsKickOutEnabled());
}

} // namespace

namespace {

// The module's entry in the shipped settings group.
constexpr const char* kS1ShippedSaveSettings =
    R"({"retryAuthInterval": 10.0, "checkAuthInterval": 30.0, "sessionExpireOffset": 60.0,)"
    R"( "retrySummaryInterval": 10.0, "crossLink": 1, "listenRetryInterval": 10.0, "platformSettings": [)"
    R"({"platformId": "ios", "configuration": {"source": "ios_default", "features": [0, 3], "signModes": [3, 4]}},)"
    R"( {"platformId": "gp", "configuration": {"source": "gp_default", "features": [0, 1, 2, 3], "signModes": [3]}}]})";

// Needs no engine fixture, since it compares parsed text with a default-constructed record and
// touches neither the manager nor the settings instance.
TEST(S1SettingsFileTest, TheShippedRecordReadsAsTheDefaultsAndAMissingListStaysAbsent) {
    auto shipped = json::FromJson<online::BaaSSaveSettingsData>(kS1ShippedSaveSettings);
    ASSERT_TRUE(shipped.ok());
    const online::BaaSSaveSettingsData defaults;
    // Both sides go through the same writer, so differences in spacing or number style in the
    // shipped text do not matter, while a differing value in any written field does.
    EXPECT_EQ(json::ToJson(shipped.value()), json::ToJson(defaults));

    // The empty list and the missing key must stay apart after parsing. The first reads as an
    // empty vector and turns features off; the second reads as std::nullopt and lets the
    // platform's default apply.
    auto custom = json::FromJson<BaaSSaveConfiguration>(R"({"source": "remote", "features": []})");
    ASSERT_TRUE(custom.ok());
    EXPECT_EQ(custom.value().features, std::vector<BaaSSaveFeature>{});
    EXPECT_FALSE(custom.value().signModes.has_value());
}

} // namespace
