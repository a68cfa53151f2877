// The publisher analytics SDK stand-in: single-key requests that answer, fail or wait for a
// release; logged events with their targets (the event-analytics ones reported back); the geo
// answer, given before or after it is asked, or never.
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace sdktest {

using PublisherAnalyticsSdkTest = hftest::EngineFixture;
using RemoteAnswer = sdk::PublisherAnalyticsSdk::RemoteAnswer;

TEST_F(PublisherAnalyticsSdkTest, RequestsAnswerFailOrWaitForTheirRelease) {
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    std::vector<std::string> heard;
    // Writes the outcome before the text, so a failure's error message cannot pass for a value.
    auto note = [&heard](const RemoteAnswer& a) { heard.push_back((a.failed ? "failed:" : "ok:") + a.text); };
    sdk.SetRemoteValue("a", "1");
    sdk.FailRemoteValue("b", "boom");
    sdk.HoldRemoteValue("c");
    sdk.RequestRemoteValue("a", note);
    sdk.RequestRemoteValue("b", note);
    sdk.RequestRemoteValue("missing", note);
    sdk.RequestRemoteValue("c", note);
    sdk.RequestRemoteValue("c", note);
    // Answers arrive within the request call, with no frame stepped. An unscripted key succeeds
    // with empty text, and both requests for the held key are still waiting.
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:1", "failed:boom", "ok:"}));
    sdk.SetRemoteValue("c", "late");
    // The release answers both waiting requests with the value set after they were made. The key
    // is then no longer held, so the next request is answered at once, which makes three "late"
    // entries.
    sdk.ReleaseRemoteValue("c");
    sdk.RequestRemoteValue("c", note);
    EXPECT_EQ(heard, (std::vector<std::string>{"ok:1", "failed:boom", "ok:", "ok:late", "ok:late", "ok:late"}));
}

TEST_F(PublisherAnalyticsSdkTest, EventAnalyticsEventsAreReportedBackAndTheGeoAnswersOnce) {
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    std::vector<std::string> reported;
    auto sub = sdk.EventLogged().SubscribeScoped(
        [&reported](const std::string& name, const sdk::PublisherAnalyticsSdk::Parameters&) { reported.push_back(name); });
    sdk.LogEvent(2, "levelUp", {{"userLevel", 3}});
    sdk.LogEvent(4, "level_up", {});
    // Both events are recorded, but only the one with target 2 is reported to the subscriber;
    // target 4 alone is not.
    ASSERT_EQ(sdk.LoggedEvents().size(), 2u);
    EXPECT_EQ(sdk.LoggedEvents()[1].targets, 4);
    EXPECT_EQ(reported, std::vector<std::string>{"levelUp"});

    std::vector<std::string> geo;
    sdk.RequestGeoCode([&geo](const std::string& g) { geo.push_back("first " + g); });
    // A second request replaces the one still waiting, so "first" is never heard.
    sdk.RequestGeoCode([&geo](const std::string& g) { geo.push_back("second " + g); });
    EXPECT_TRUE(geo.empty()) << "no answer until the geo is known";
    sdk.SetGeoCode("US");
    // Nobody is waiting by now, so this only changes the stored code, which the next request gets
    // at once.
    sdk.SetGeoCode("FR");
    sdk.RequestGeoCode([&geo](const std::string& g) { geo.push_back("after " + g); });
    EXPECT_EQ(geo, (std::vector<std::string>{"second US", "after FR"}));
}

} // namespace sdktest
