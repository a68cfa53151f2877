// Remote values are read with time-outs that count unscaled time: a paused game (time scale 0)
// still times out, a fast one (5) does not expire early. Several keys answer the ones that hold a
// value; an empty value counts as absent. The simulated SDK becomes ready on unscaled time too.
#include "platform/LMKConfigRequester.h"
#include "platform/RemoteConfigManager.h"
#include "platform/messaging/DefaultConfigMultiResponse.h"
#include "platform/messaging/DefaultConfigSingleResponse.h"
#include "platform/messaging/LMKConfigMultiResponse.h"
#include "platform/messaging/LMKConfigRequestSettings.h"
#include "platform/messaging/LMKConfigSingleResponse.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/time/Time.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace platformtest {

using platform::ResultStatus;

// Answers reach the tests through lambdas that store the response in a local pointer, so a null
// pointer means "not answered yet". A test asks, steps the clock, and checks the pointer on both
// sides of the expected moment.
class RemoteConfigTimeoutTest : public hftest::EngineFixture {
protected:
    // The singleton is looked up on every call, so a test that calls RestartEngine() midway does
    // not keep a reference taken before the restart.
    platform::RemoteConfigManager& manager() { return *platform::RemoteConfigManager::Instance(); }
    // Until this runs, each request fails at once with "requester NOT set". Tests that restart the
    // engine therefore call it again after every restart.
    void PlugRequester() { manager().set_Requester(platform::LMKConfigRequester::Instance()); }
    sdk::PublisherAnalyticsSdk& remote() { return sdk::PublisherAnalyticsSdk::Current(); }
};

TEST_F(RemoteConfigTimeoutTest, TimeOutsCountUnscaledTimeWhateverTheTimeScale) {
    // Scale 0 would never expire if scaled time were counted. Scale 5 would turn 3.9 real seconds
    // into 19.5 and expire far too early. Scale 1 is the plain case between them.
    for (float scale : {0.0f, 1.0f, 5.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        // Each pass starts from a restarted engine, and the scale is set only after it, so no
        // request or clock state of the previous scale carries over.
        RestartEngine();
        PlugRequester(); // the SDK never completes its fetch: the requester never gets ready
        engine::Time::set_timeScale(scale);
        platform::ConfigSingleResponsePtr single;
        platform::ConfigMultiResponsePtr several;
        manager().RequestConfig(
            "forceUpdateGroup", [&](const auto& r) { single = r; }, 4.0f);
        // The vector type is spelled out because a bare {"a", "b"} could also initialise one
        // std::string from a pair of pointers.
        manager().RequestConfig(
            std::vector<std::string>{"a", "b"}, [&](const auto& r) { several = r; }, 4.0f);
        // 39 steps of 0.1 end just short of the limit of 4. The next 0.3 bring the total to 4.2,
        // which leaves room for float rounding and for the frame in which the request notices the
        // expiry.
        StepSeconds(3.9f, 0.1f);
        EXPECT_FALSE(single != nullptr) << "not yet four seconds of unscaled time";
        EXPECT_FALSE(several != nullptr);
        StepSeconds(0.3f, 0.1f);
        ASSERT_TRUE(single != nullptr) << "the time-out expires even when the game is paused";
        EXPECT_EQ(single->Status(), ResultStatus::Cancelled);
        // The limit is printed without trailing zeros: 4.0f reads "4".
        EXPECT_EQ(single->Message(), "time out of 4");
        ASSERT_TRUE(several != nullptr);
        EXPECT_EQ(several->Status(), ResultStatus::Cancelled);
        EXPECT_TRUE(several->Data().empty());
        ExpectLogContains("time out reached: ");
    }
}

TEST_F(RemoteConfigTimeoutTest, ValuesSingleAndSeveralWithEmptyAsAbsent) {
    // The values are stored and the fetch is completed before the requester is plugged in.
    // IsInitialized() must then be true without a single frame, so a fetch that ended earlier is
    // not missed.
    remote().SetRemoteValue("forceUpdateGroup", "B");
    remote().SetRemoteValue("emptyKey", "");
    remote().SetRemoteValue("beStartup", R"({"on":true})");
    remote().CompleteFetch(true);
    PlugRequester();
    ASSERT_TRUE(manager().IsInitialized());

    struct Case {
        const char* key;
        std::string data;
    };
    // An empty and an unknown key both give Completed with empty data, so a single answer does not
    // tell them apart; the status reports the request, not whether the key exists.
    for (const Case& c : {Case{"forceUpdateGroup", "B"}, Case{"emptyKey", ""}, Case{"unknownKey", ""}}) {
        // Declared inside the loop so that it is null again for each key; an answer left from the
        // previous key would satisfy the ASSERT below.
        platform::ConfigSingleResponsePtr single;
        manager().RequestConfig(
            c.key, [&](const auto& r) { single = r; }, 4.0f);
        ASSERT_TRUE(single != nullptr) << "a ready requester answers on the request's first step";
        EXPECT_EQ(single->Status(), ResultStatus::Completed) << c.key;
        EXPECT_EQ(single->Data(), c.data) << c.key;
    }

    platform::ConfigMultiResponsePtr several;
    manager().RequestConfig(
        std::vector<std::string>{"forceUpdateGroup", "emptyKey", "unknownKey", "beStartup"},
        [&](const auto& r) { several = r; }, 4.0f);
    ASSERT_TRUE(several != nullptr);
    EXPECT_EQ(several->Status(), ResultStatus::Completed);
    // The two keys without a value are dropped, and the rest come out in alphabetical order rather
    // than the order asked. The value of beStartup is itself JSON but stays a string, hence the
    // escaped quotes.
    EXPECT_EQ(several->DataJson(), R"({"beStartup":"{\"on\":true}","forceUpdateGroup":"B"})");

    platform::ConfigMultiResponsePtr none;
    manager().RequestConfig(
        std::vector<std::string>{"emptyKey"}, [&](const auto& r) { none = r; }, 4.0f);
    ASSERT_TRUE(none != nullptr);
    // Finding no value for any key is still a completed request, and its data is an empty object.
    EXPECT_EQ(none->DataJson(), "{}");
    EXPECT_EQ(none->ToString(), "Status: Completed, Message: , Data: {}");
}

// PlugRequester() is not called, and no time is stepped between request and check: the failure
// must arrive during the call itself, so the limit of 4 seconds plays no part.
TEST_F(RemoteConfigTimeoutTest, WithoutARequesterSeveralKeysFailAtOnce) {
    platform::ConfigMultiResponsePtr several;
    manager().RequestConfig(
        std::vector<std::string>{"a"}, [&](const auto& r) { several = r; }, 4.0f);
    ASSERT_TRUE(several != nullptr);
    EXPECT_EQ(several->Status(), ResultStatus::Failed);
    EXPECT_EQ(several->Message(), "requester NOT set");
}

TEST_F(RemoteConfigTimeoutTest, TheEditorsSimulatedSdkGetsReadyOnUnscaledTimeAndAnswersFromItsSettings) {
    for (float scale : {0.0f, 5.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        RestartEngine();
        // The platform selects the simulated SDK, so it is set before the requester is plugged in.
        engine::Application::set_platform(engine::RuntimePlatform::LinuxEditor);
        platform::LMKConfigRequestSettings::Settings* settings = platform::LMKConfigRequestSettings::Editable();
        ASSERT_NE(settings, nullptr);
        // The key given twice shows which entry wins: "A", the earlier one. The value "{}" is
        // non-empty text and so counts as present.
        settings->simulationResponses = {{"forceUpdateGroup", "A"}, {"forceUpdateGroup", "B"}, {"dp", "{}"}};
        engine::Time::set_timeScale(scale);
        PlugRequester();
        // Three states are kept apart: no report yet, ready, and failed. A plain bool could not
        // tell the first from the last.
        std::optional<bool> ready;
        manager().Initialize([&](bool r) { ready = r; });
        platform::ConfigSingleResponsePtr single;
        // Both requests are made before the SDK is ready and have to wait for it. Their limit of
        // 10 seconds lies well beyond the 2.2 stepped below, so they end with values and not with
        // a time-out.
        manager().RequestConfig(
            "forceUpdateGroup", [&](const auto& r) { single = r; }, 10.0f);
        platform::ConfigMultiResponsePtr several;
        manager().RequestConfig(
            std::vector<std::string>{"dp", "missing"}, [&](const auto& r) { several = r; }, 10.0f);
        // At scale 5 these 1.9 seconds are 9.5 scaled ones, enough to become ready if scaled time
        // counted.
        StepSeconds(1.9f, 0.1f);
        EXPECT_FALSE(ready.has_value()) << "a fast game does not hurry the simulated SDK";
        StepSeconds(0.3f, 0.1f);
        // An empty optional is not equal to true, so this fails both when nothing was reported and
        // when false was.
        EXPECT_EQ(ready, true) << "a paused game does not stop it";
        // One more frame lets the waiting requests notice the readiness reported during the steps
        // above.
        StepFrames(1);
        ASSERT_TRUE(single != nullptr);
        EXPECT_EQ(single->Data(), "A") << "the first response with the key";
        ASSERT_TRUE(several != nullptr);
        EXPECT_EQ(several->DataJson(), R"({"dp":"{}"})") << "a key the settings lack is absent";
        // Puts the player platform back so that the editor simulation does not reach code that
        // runs later.
        engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
    }
}

TEST_F(RemoteConfigTimeoutTest, TheEditorsSimulationWithoutSettingsIsReadyAfterTwoSeconds) {
    engine::Application::set_platform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_EQ(platform::LMKConfigRequestSettings::SimulationReadyTimeForRequest(),
              platform::LMKConfigRequestSettings::SIMULATION_READY_DEFAULT_TIME);
    // A missing response reads as empty text, the same value that requests treat as absent.
    EXPECT_EQ(platform::LMKConfigRequestSettings::GetSimulationResponse("forceUpdateGroup"), "");
    PlugRequester();
    // Initialize() is not called here: plugging in the requester is enough to start the countdown.
    // It is still running at 1.9 seconds and over at 2.1.
    StepSeconds(1.9f, 0.1f);
    EXPECT_FALSE(manager().IsInitialized());
    StepSeconds(0.2f, 0.1f);
    EXPECT_TRUE(manager().IsInitialized());
    engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
}

// The manager answers its own failures with its response family, the requester with its own; a
// failed or cancelled answer holds no data (its DataJson is empty, not "{}").
TEST_F(RemoteConfigTimeoutTest, AnswersComeFromTheirOwnFamilyAndFailuresHoldNoData) {
    platform::ConfigSingleResponsePtr failed;
    manager().RequestConfig(
        "k", [&](const auto& r) { failed = r; }, 4.0f);
    ASSERT_TRUE(failed != nullptr);
    // A dynamic_cast on a pointer gives null for the wrong type, so the check tells the two
    // families apart without throwing.
    EXPECT_NE(dynamic_cast<const platform::DefaultConfigSingleResponse*>(failed.get()), nullptr);
    EXPECT_FALSE(failed->HasData());
    EXPECT_EQ(failed->ToString(), "Status: Failed, Message: requester NOT set, Data: ");
    EXPECT_FALSE(manager().IsInitialized());
    manager().RequestConfig("k", platform::ConfigSingleEndAction{}, 4.0f); // a null end action is allowed

    remote().SetRemoteValue("k", "v");
    remote().CompleteFetch(true);
    PlugRequester();
    platform::ConfigSingleResponsePtr single;
    manager().RequestConfig(
        "k", [&](const auto& r) { single = r; }, 4.0f);
    ASSERT_TRUE(single != nullptr);
    EXPECT_NE(dynamic_cast<const platform::LMKConfigSingleResponse*>(single.get()), nullptr);
    EXPECT_EQ(single->ToString(), "Status: Completed, Message: , Data: v");

    platform::ConfigMultiResponsePtr cancelled;
    // The requester is ready and holds "v" for this key, yet the result is Cancelled: with a limit
    // of 0 the expiry takes precedence over the available value.
    manager().RequestConfig(
        std::vector<std::string>{"k"}, [&](const auto& r) { cancelled = r; }, 0.0f);
    ASSERT_TRUE(cancelled != nullptr) << "a time-out of 0 answers on the first step, ready or not";
    EXPECT_NE(dynamic_cast<const platform::LMKConfigMultiResponse*>(cancelled.get()), nullptr);
    EXPECT_EQ(cancelled->Status(), ResultStatus::Cancelled);
    EXPECT_EQ(cancelled->Message(), "time out of 0");
    EXPECT_EQ(cancelled->DataJson(), "");
}

// Readiness listeners: one added while listening is answered once when it settles, one added after
// at once; a removed one hears nothing. A fetch that ends not completed leaves every request to
// its time-out.
TEST_F(RemoteConfigTimeoutTest, ReadinessListenersAreAnsweredOnceAndAFailedFetchNeverGetsReady) {
    // Plugged in before the fetch ends, so the first listeners are added while readiness is still
    // open.
    PlugRequester();
    platform::IConfigRequester* requester = manager().Requester();
    ASSERT_NE(requester, nullptr);
    std::vector<std::string> heard;
    // The prefix and the flag are recorded together, so one comparison checks who was called, how
    // often, in which order and with what result.
    requester->AddOnReady([&](bool r) { heard.push_back(std::string("early:") + (r ? "true" : "false")); });
    const base::EventToken removed = requester->AddOnReady([&](bool) { heard.push_back("removed"); });
    requester->RemoveOnReady(removed);
    // An empty listener is not registered, and the token 0 says so.
    EXPECT_EQ(requester->AddOnReady({}), 0u);
    EXPECT_TRUE(heard.empty());
    remote().CompleteFetch(false);
    remote().CompleteFetch(true); // a second report does not settle readiness again
    EXPECT_EQ(heard, std::vector<std::string>{"early:false"});
    EXPECT_FALSE(requester->IsReady());
    requester->AddOnReady([&](bool r) { heard.push_back(std::string("late:") + (r ? "true" : "false")); });
    // "late" is heard during AddOnReady() itself and gets the settled result, false. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(heard, (std::vector<std::string>{"early:false", "late:false"}));

    platform::ConfigSingleResponsePtr single;
    manager().RequestConfig(
        "k", [&](const auto& r) { single = r; }, 1.0f);
    // The failed fetch is already known, but the request does not fail early; it ends as Cancelled
    // once its full second has passed.
    StepSeconds(1.1f, 0.1f);
    ASSERT_TRUE(single != nullptr);
    EXPECT_EQ(single->Status(), ResultStatus::Cancelled);
    EXPECT_EQ(single->Message(), "time out of 1");
}

} // namespace platformtest
