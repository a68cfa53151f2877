// The ad-quality service's start: only with settings for its platform, the app key never in full in
// the log or the SDK journal, and consent passed through as it changes.
#include "platform/AdQualityManager.h"
#include "runtime/sdk/NativeSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace adspubtest {
namespace {

// Starts the ad-quality manager under different platform settings and judges it by its own state,
// the log and the native SDK's call journal. The settings and the journal are shared by the cases
// of a test, so each case writes its settings before the start and empties the journal at its end.
// A second test follows the consent value through the manager into the same journal.
class AdsQualityTest : public hftest::EngineFixture {
protected:
    // The added dot ends the bridge's name, so a bridge whose name merely begins with the same
    // letters does not match.
    std::vector<std::string> JournalOf(const std::string& bridge) {
        std::vector<std::string> calls;
        for (const std::string& call : sdk::NativeSdk::Current().Calls()) {
            if (call.rfind(bridge + ".", 0) == 0) {
                calls.push_back(call);
            }
        }
        return calls;
    }
};

TEST_F(AdsQualityTest, StartsOnlyWithSettingsForItsPlatformAndNeverShowsTheKey) {
    struct Case {
        const char* name;
        std::vector<platform::PlatformSettings> platforms;
        bool started;
    };
    // This entry keeps the default platform, which the last case expects to match. The other entry
    // is a copy with the same key, so the platform alone tells the two apart.
    platform::PlatformSettings android;
    android.appKey = "0123456789abcdef";
    platform::PlatformSettings other = android;
    other.platform = static_cast<int>(engine::RuntimePlatform::IPhonePlayer);
    // The matching entry comes second in the last case, so the manager has to look past the first
    // one.
    const std::vector<Case> cases = {
        {"no entry", {}, false},
        {"only another platform", {other}, false},
        {"an Android entry", {other, android}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        platform::AdQualitySettings::Editable()->platforms = c.platforms;
        platform::AdQualityManager manager;
        manager.Initialize();
        EXPECT_EQ(manager.IsSdkStarted(), c.started);
        EXPECT_EQ(LogContains("don't init because of no settings"), !c.started);
        for (const std::string& line : LogMessages(engine::LogType::Error)) {
            EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
        }
        for (const std::string& call : sdk::NativeSdk::Current().Calls()) {
            EXPECT_EQ(call.find("0123456789abcdef"), std::string::npos) << call;
        }
        manager.Initialize(); // a second start changes nothing
        // Read after the second Initialize, so one entry shows that the repeat did not start the
        // service again.
        const auto starts = JournalOf("AdQualitySdk");
        EXPECT_EQ(starts.size(), c.started ? 1u : 0u);
        sdk::NativeSdk::Current().ClearCalls();
    }
}

TEST_F(AdsQualityTest, ConsentReachesTheServiceAsItChanges) {
    platform::AdQualityManager manager;
    manager.Initialize();
    manager.SetUserConsent(false);
    manager.SetUserConsent(true);
    EXPECT_TRUE(manager.UserConsent());
    // The whole list is compared, so the order counts too, and both consent values must arrive,
    // not just the last.
    EXPECT_EQ(
        JournalOf("AdQualityManager"),
        (std::vector<std::string>{"AdQualityManager.Initialize", "AdQualityManager.SetUserConsent(false)",
                                  "AdQualityManager.SetUserConsent(true)"}));
}

} // namespace
} // namespace adspubtest
