// Remote values are read with time-outs that count unscaled time: a paused game (time scale 0)
// still times out, a fast one (5) does not expire early. Several keys answer the ones that hold a
// value; an empty value counts as absent. The simulated SDK becomes ready on unscaled time too.
#include "platform/RemoteConfigManager.h"
#include "runtime/engine/time/Time.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace platformtest {

using platform::ResultStatus;

class RemoteConfigTimeoutTest : public hftest::EngineFixture {
protected:
    platform::RemoteConfigManager& manager() { return *platform::RemoteConfigManager::Instance(); }
    void PlugRequester() { manager().set_Requester(platform::LMKConfigRequester::Instance()); }
    sdk::PublisherAnalyticsSdk& remote() { return sdk::PublisherAnalyticsSdk::Current(); }
};

TEST_F(RemoteConfigTimeoutTest, TimeOutsCountUnscaledTimeWhateverTheTimeScale) {
    for (float scale : {0.0f, 1.0f, 5.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        RestartEngine();
        PlugRequester(); // the SDK never completes its fetch: the requester never gets ready
        engine::Time::set_timeScale(scale);
        std::optional<platform::ConfigSingleResponse> single;
        std::optional<platform::ConfigMultiResponse> several;
        manager().RequestConfig(
            "forceUpdateGroup", [&](const auto& r) { single = r; }, 4.0f);
        manager().RequestConfig(
            std::vector<std::string>{"a", "b"}, [&](const auto& r) { several = r; }, 4.0f);
        StepSeconds(3.9f, 0.1f);
        EXPECT_FALSE(single.has_value()) << "not yet four seconds of unscaled time";
        EXPECT_FALSE(several.has_value());
        StepSeconds(0.3f, 0.1f);
        ASSERT_TRUE(single.has_value()) << "the time-out expires even when the game is paused";
        EXPECT_EQ(single->Status, ResultStatus::Cancelled);
        EXPECT_EQ(single->Message, "time out of 4");
        ASSERT_TRUE(several.has_value());
        EXPECT_EQ(several->Status, ResultStatus::Cancelled);
        EXPECT_TRUE(several->Data.empty());
        ExpectLogContains("time out reached: ");
    }
}

TEST_F(RemoteConfigTimeoutTest, ValuesSingleAndSeveralWithEmptyAsAbsent) {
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
    for (const Case& c : {Case{"forceUpdateGroup", "B"}, Case{"emptyKey", ""}, Case{"unknownKey", ""}}) {
        std::optional<platform::ConfigSingleResponse> single;
        manager().RequestConfig(
            c.key, [&](const auto& r) { single = r; }, 4.0f);
        ASSERT_TRUE(single.has_value()) << "a ready requester answers on the request's first step";
        EXPECT_EQ(single->Status, ResultStatus::Completed) << c.key;
        EXPECT_EQ(single->Data, c.data) << c.key;
    }

    std::optional<platform::ConfigMultiResponse> several;
    manager().RequestConfig(
        std::vector<std::string>{"forceUpdateGroup", "emptyKey", "unknownKey", "beStartup"},
        [&](const auto& r) { several = r; }, 4.0f);
    ASSERT_TRUE(several.has_value());
    EXPECT_EQ(several->Status, ResultStatus::Completed);
    EXPECT_EQ(several->DataJson(), R"({"beStartup":"{\"on\":true}","forceUpdateGroup":"B"})");

    std::optional<platform::ConfigMultiResponse> none;
    manager().RequestConfig(
        std::vector<std::string>{"emptyKey"}, [&](const auto& r) { none = r; }, 4.0f);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->DataJson(), "{}");
    EXPECT_EQ(none->ToString(), "Status: Completed, Message: , Data: {}");
}

TEST_F(RemoteConfigTimeoutTest, WithoutARequesterSeveralKeysFailAtOnce) {
    std::optional<platform::ConfigMultiResponse> several;
    manager().RequestConfig(
        std::vector<std::string>{"a"}, [&](const auto& r) { several = r; }, 4.0f);
    ASSERT_TRUE(several.has_value());
    EXPECT_EQ(several->Status, ResultStatus::Failed);
    EXPECT_EQ(several->Message, "requester NOT set");
}

TEST_F(RemoteConfigTimeoutTest, TheSimulatedSdkGetsReadyOnUnscaledTime) {
    for (float scale : {0.0f, 5.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(scale));
        RestartEngine();
        platform::LMKConfigSimulation simulation;
        simulation.simulationResponses = {{"forceUpdateGroup", "A"}, {"forceUpdateGroup", "B"}};
        platform::LMKConfigRequester::set_Simulation(simulation);
        engine::Time::set_timeScale(scale);
        PlugRequester();
        std::optional<bool> ready;
        manager().Initialize([&](bool r) { ready = r; });
        std::optional<platform::ConfigSingleResponse> single;
        manager().RequestConfig(
            "forceUpdateGroup", [&](const auto& r) { single = r; }, 10.0f);
        StepSeconds(1.9f, 0.1f);
        EXPECT_FALSE(ready.has_value()) << "a fast game does not hurry the simulated SDK";
        StepSeconds(0.3f, 0.1f);
        EXPECT_EQ(ready, true) << "a paused game does not stop it";
        StepFrames(1);
        ASSERT_TRUE(single.has_value());
        EXPECT_EQ(single->Data, "A") << "the first response with the key";
    }
}

} // namespace platformtest
