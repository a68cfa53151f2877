// The framework's generic analytics events through the analytics service: the default "game_time"
// (capped at 300 minutes), target bits 0 against the service's default 2, an extra "game_time"
// that no longer loses the event, and the purchase events.
#include "framework/services/analytics/AnalyticsService.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "platform/analytics/EventParamValue.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace analyticseventstest {
namespace {

class AnalyticsEventsTest : public hftest::EngineFixture {
protected:
    // Marks the SDK available before the service is created, then hands the service to events
    // directly, so what a test reports can be read back from the SDK's logged events.
    void SetUp() override {
        EngineFixture::SetUp();
        sdk::PublisherAnalyticsSdk::Current().SetAnalyticsAvailable(true);
        service = std::make_shared<fw::AnalyticsService>();
        events.analyticsService = service;
    }
    // The SDK's events as "targets name {json}".
    std::vector<std::string> Logged() const {
        // The JSON dump lists object keys in sorted order, so the expected strings do not depend
        // on the order in which parameters were added.
        std::vector<std::string> out;
        for (const auto& e : sdk::PublisherAnalyticsSdk::Current().LoggedEvents()) {
            out.push_back(std::to_string(e.targets) + " " + e.name + " " +
                          platform::EventParamValue::ToJson(e.parameters).dump());
        }
        return out;
    }

    std::shared_ptr<fw::AnalyticsService> service;
    platform::AnalyticsEvents events;
};

TEST_F(AnalyticsEventsTest, GenericEventsGoToTargetZeroWithTheMinutesPlayed) {
    EXPECT_EQ(service->Targets(), 2);
    // 125 seconds are two minutes and five seconds; the expected game_time of 2 shows that only
    // whole minutes count.
    realClock().Advance(125.0);
    StepFrames(1);
    events.ReportGenericEvent(platform::GeneralAnalyticsEvents::iap_shop);
    events.ReportIAPPurchase("gems_1");
    events.ReportIAPPurchaseCompleted("gems_1");
    // The cast value 7 is expected to give an event with an empty name, hence the two spaces after
    // its target in the expected text.
    events.ReportGenericEvent(static_cast<platform::GeneralAnalyticsEvents>(7));
    // Logged straight through the service, this one carries target 2 and no game_time, unlike the
    // events before it.
    service->LogEvent("own_event", {}, false);
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{R"(0 iap_shop {"game_time":2})",
                                        R"(0 iap_purchase {"game_time":2,"item":"gems_1"})",
                                        R"(0 iap_purchase_completed {"game_time":2,"item":"gems_1"})",
                                        R"(0  {"game_time":2})", R"(2 own_event {})"}));
}

TEST_F(AnalyticsEventsTest, GameTimeStopsAtThreeHundredMinutes) {
    // 301 minutes is one past the limit, so an uncapped count would give 301.
    realClock().Advance(301.0 * 60.0);
    StepFrames(1);
    EXPECT_EQ(platform::AnalyticsEvents::GamePlayMinutes(), 300);
}

TEST_F(AnalyticsEventsTest, AnExtraGameTimeKeepsOneValueAndTheEventIsSent) {
    realClock().Advance(60.0);
    StepFrames(1);
    // One minute has passed, so the expected value is the number 1 and not the text "999", while
    // placement is sent unchanged.
    events.ReportGenericEvent("ad_show", {{"game_time", "999"}, {"placement", "shop"}});
    EXPECT_EQ(Logged(), (std::vector<std::string>{R"(0 ad_show {"game_time":1,"placement":"shop"})"}));
    ExpectLogContains("keeps its own game_time");
    ExpectLogContains("<color=green>placement :: shop</color>");
}

TEST_F(AnalyticsEventsTest, APurchaseReportOnlyLogsThatItIsUnsupported) {
    service->ReportPurchase("1.99", "EUR", "gems_1");
    // Nothing may reach the SDK; the log line is the only result checked.
    EXPECT_TRUE(Logged().empty());
    ExpectLogContains("AnalyticsService::ReportPurchase: Unsupported feature used!");
}

} // namespace
} // namespace analyticseventstest
