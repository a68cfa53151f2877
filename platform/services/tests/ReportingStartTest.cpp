// The performance-monitoring and crash-report services start once per process, only where the
// settings allow, and never before the player's privacy consent.
#include "debug/DebugLayer2.h"
#include "platform/services/EmbraceManager.h"
#include "platform/services/EmbraceSettings.h"
#include "platform/services/GameBacktrace.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/sdk/CrashReporterSdk.h"
#include "runtime/sdk/MonitoringSdk.h"
#include "runtime/sdk/PrivacyConsentSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reportingtest {

using platform::EmbraceManager;

class ReportingStartTest : public hftest::EngineFixture {
protected:
    static sdk::MonitoringSdk& Monitoring() { return sdk::MonitoringSdk::Current(); }
    static sdk::PrivacyConsentSdk& Consent() { return sdk::PrivacyConsentSdk::Current(); }
    static EmbraceManager& Embrace() { return *EmbraceManager::Instance(); }
    static bool DebugEntry() {
        const auto& layers = debugtools::DebugLayer2::Config::Layers();
        return std::find(layers.begin(), layers.end(), "layer2_ChildPrefabs") != layers.end();
    }
};

TEST_F(ReportingStartTest, MonitoringStartsOnlyWhereAllowedWithItsConfigurationAndConsent) {
    struct Case {
        const char* name;
        std::optional<std::vector<int>> platforms; // none: no settings module
        bool resource;
        int consent; // -1: not known yet
        bool started;
        const char* log;
    };
    // The refused cases each spoil one condition of the last, allowed one. Platform 11 has to be
    // in the list, so {8} alone is refused while {11, 8} gets as far as the configuration check.
    const Case cases[] = {
        {"no settings", std::nullopt, true, 2, false, "NOT use for current platform"},
        {"empty list", std::vector<int>{}, true, 2, false, "NOT use for current platform"},
        {"other platform", std::vector<int>{8}, true, 2, false, "NOT use for current platform"},
        {"no configuration", std::vector<int>{11, 8}, false, 2, false, "can NOT started"},
        {"consent unknown", std::vector<int>{11, 8}, true, -1, false, "wait for user consent"},
        {"non-personalised only", std::vector<int>{11}, true, 1, false, "wait for user consent"},
        {"allowed", std::vector<int>{11}, true, 2, true, "EmbraceManager->StartSDK: started"},
    };
    // Kept from before the loop, so that the case without a configuration can put the real root
    // back.
    const std::string resources = engine::Resources::root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        // With no list, Editable() is not called at all. That keeps "no settings" apart from
        // settings whose list is empty, though both end in the same log line.
        if (c.platforms) {
            platform::EmbraceSettings::Editable()->useOnPlatforms = *c.platforms;
        }
        if (!c.resource) {
            engine::Resources::set_root((tempRoot() / "empty").string());
        }
        // A value of -1 reports nothing, which leaves the consent unknown rather than refused.
        if (c.consent >= 0) {
            Consent().ReportReady(c.consent);
        }
        // Cleared after the set-up, so the expected line can only come from the StartSDK call
        // below.
        ClearLog();
        Embrace().StartSDK();
        engine::Resources::set_root(resources);
        EXPECT_EQ(Monitoring().IsStarted(), c.started);
        EXPECT_EQ(Embrace().IsStarted(), c.started);
        EXPECT_EQ(DebugEntry(), c.started) << "the test popup comes with the service";
        ExpectLogContains(c.log);
    }
}

TEST_F(ReportingStartTest, MonitoringWaitsForTheConsentThenStartsOnceAndRetriesAfterAFailure) {
    // Called for its effect alone: the settings now exist, and their default platforms let the
    // service get as far as the consent.
    platform::EmbraceSettings::Editable();
    Embrace().StartSDK();
    EXPECT_FALSE(Monitoring().IsStarted());
    // No second StartSDK is made; the earlier call left the service waiting, and this report
    // completes it.
    Consent().ReportReady(2);
    EXPECT_TRUE(Monitoring().IsStarted()) << "the consent starts the waiting service";
    ClearLog();
    Embrace().StartSDK();
    ExpectLogContains("[MW Game]<Verbose> EmbraceManager->StartSDK: already started");

    RestartEngine();
    platform::EmbraceSettings::Editable();
    // Consent 0 lets monitoring start just as 2 does, while 1 and an unknown consent make it wait
    // in the table above.
    Consent().ReportReady(0);
    // The failure is used up by one start. The first StartSDK logs it and stays unstarted, so the
    // second one is free to try again and succeeds.
    Monitoring().FailNextStart("bad config");
    Embrace().StartSDK();
    ExpectLogContains("EmbraceManager->StartSDK: exception: bad config");
    EXPECT_FALSE(Embrace().IsStarted());
    Embrace().StartSDK();
    EXPECT_TRUE(Monitoring().IsStarted()) << "the next stage tries again";
    EXPECT_FALSE(Monitoring().integrationTesting());
}

TEST_F(ReportingStartTest, CrashReportsStartOnceAfterTheConsentNoticeAndOnlyWithConsent) {
    auto& reporter = sdk::CrashReporterSdk::Current();
    platform::GameBacktrace::Instance()->StartUp();
    EXPECT_EQ(platform::GameBacktrace::Client(), nullptr) << "nothing before the notice";

    Consent().ReportReady(1); // non-personalised ads only: no crash reports
    EXPECT_EQ(platform::GameBacktrace::Client(), nullptr);

    // StartUp is not called again. The wait it set up outlasts the refusal with 1, and the later
    // change to 2 creates the client.
    Consent().ReportConsent(2);
    sdk::CrashReporterSdk::Client* client = platform::GameBacktrace::Client();
    ASSERT_NE(client, nullptr);
    ExpectLogContains("[GameBacktrace] - Startup : backtraceClient.Enabled = True");
    Consent().ReportConsent(0);
    // Comparing pointers shows that a further consent report neither removes the client nor
    // replaces it with a new one.
    EXPECT_EQ(platform::GameBacktrace::Client(), client) << "made once";

    client->Send("crash-1");
    EXPECT_EQ(client->SentReports(), std::vector<std::string>{"crash-1"}) << "the filter skips nothing";
    reporter.RaiseServerResponse("ok", "{\"id\":1}");
    reporter.RaiseServerError("timeout", "upload");
    // The id is masked although it is a JSON number, and the masked value is written as a string.
    ExpectLogContains("[GameBacktrace] - OnServerResponse: ok - {\"id\":\"***\"}");
    ExpectLogContains("[GameBacktrace] - OnServerError: timeout - upload");

    // The report server's texts are outside input: secrets masked, broken bytes repaired, and a
    // text past the bound logged as its length.
    const std::string huge(1 << 20, 'x');
    ClearLog();
    reporter.RaiseServerResponse("ok", "token=rt-8Fj2Kd9Ls4Qw7Ez1 \xFF");
    reporter.RaiseServerError(huge, "upload");
    // Masking keeps the first four and last four characters of the token. The byte FF can't occur
    // in UTF-8 and is logged as the replacement character U+FFFD, whose bytes are EF BF BD.
    ExpectLogContains("[GameBacktrace] - OnServerResponse: ok - token=rt-8...7Ez1 \xEF\xBF\xBD");
    // The text has 1 << 20 characters, so the line reads "<1048576 characters>" while the short
    // second text is kept as it is.
    ExpectLogContains("[GameBacktrace] - OnServerError: <" + std::to_string(huge.size()) +
                      " characters> - upload");
    EXPECT_FALSE(LogContains("Kd9Ls4Qw"));
}

TEST_F(ReportingStartTest, ACrashClientStartsAtOnceWhenTheConsentSettledBeforeStartUp) {
    // The consent is settled first here, so no later report will wake the service; StartUp itself
    // has to look at the consent already given.
    Consent().ReportReady(2);
    platform::GameBacktrace::Instance()->StartUp();
    EXPECT_NE(platform::GameBacktrace::Client(), nullptr);
}

} // namespace reportingtest
