// Deep links: statuses as the plug-in writes them (an unreadable one is NOT_FOUND, never FOUND),
// value lookup through "click_event", the analytics event with its bounded raw result, a coupon
// link routed to the coupon manager, and the listener registered once.
#include "analytics/MirraFlurry.h"
#include "online/liveops/GameTopRewardManager.h"
#include "platform/ExtraInfoManager.h"
#include "platform/messaging/CouponInfoHandler.h"
#include "platform/messaging/DeepLinkListener.h"
#include "platform/messaging/DeepLinkReceiver.h"
#include "online/liveops/PageInfoHandler.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/DeepLinkResolverSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace deeplinktest {
namespace {

using platform::DeepLinkResult;
using platform::DeepLinkStatus;

// Collects the parameters of each deepLinkReceived event, so a test can count the reports and read
// their fields after resolving links through the plug-in.
class DeepLinkTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                // Other analytics events are passed over, so the size of events counts deep links
                // alone.
                if (name == "deepLinkReceived") {
                    events.push_back(p);
                }
            });
    }
    void TearDown() override {
        // The listener captured this fixture and must be removed before the fixture dies. The
        // scene flag and the page cache are reset as well, since either would change how the next
        // test's links are routed.
        analytics::MirraFlurry::set_EventListener(nullptr);
        online::GameTopRewardManager::set_HasEnterMainScene(false);
        online::PageInfoHandler::pageKeyCache().clear();
        EngineFixture::TearDown();
    }
    static std::string Text(const analytics::MirraFlurry::Parameters& p, const std::string& key) {
        auto it = p.find(key);
        return it == p.end() ? "<none>" : std::any_cast<std::string>(it->second);
    }

    std::vector<analytics::MirraFlurry::Parameters> events;
};

TEST_F(DeepLinkTest, StatusesAndContentAsThePluginWritesThem) {
    struct Case {
        const char* json;
        DeepLinkStatus status;
        bool content;
        // The status must match to the letter: lower case, a digit as text, a number, a missing
        // status and input that is no object all give NOT_FOUND. Content is expected only for
        // FOUND with an object under deepLink, so the string "x" leaves it empty while the status
        // stays FOUND. An error is kept as its JSON text, or as "" when there is none.
        std::string error;
    } cases[] = {
        {R"({"status":"FOUND","deepLink":{"deep_link_value":"couponKey"}})", DeepLinkStatus::FOUND, true, ""},
        {R"({"status":"FOUND","deepLink":"x"})", DeepLinkStatus::FOUND, false, ""},
        {R"({"status":"NOT_FOUND","deepLink":{}})", DeepLinkStatus::NOT_FOUND, false, ""},
        {R"({"status":"ERROR","error":{"code":3}})", DeepLinkStatus::ERROR, false, R"({"code":3})"},
        {R"({"status":"ERROR"})", DeepLinkStatus::ERROR, false, ""},
        {R"({"deepLink":{"deep_link_value":"couponKey"}})", DeepLinkStatus::NOT_FOUND, false, ""},
        {R"({"status":"found","deepLink":{}})", DeepLinkStatus::NOT_FOUND, false, ""},
        {R"({"status":"0","deepLink":{}})", DeepLinkStatus::NOT_FOUND, false, ""},
        {R"({"status":7,"deepLink":{}})", DeepLinkStatus::NOT_FOUND, false, ""},
        {"[1,2]", DeepLinkStatus::NOT_FOUND, false, ""},
        {"not json", DeepLinkStatus::NOT_FOUND, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const DeepLinkResult r = DeepLinkResult::Parse(c.json);
        EXPECT_EQ(r.Status, c.status);
        EXPECT_EQ(r.RawContent.has_value(), c.content);
        EXPECT_EQ(r.Error, c.error);
        // The input is kept unchanged, even when it cannot be parsed.
        EXPECT_EQ(r.RawResult, c.json);
    }
}

TEST_F(DeepLinkTest, ValuesAreFoundAtTheTopOrInsideTheClickEvent) {
    // Each key tests one step of the lookup: deep_link_value is in both places and the top one
    // wins, deep_link_sub1 is only inside, and campaign is null at the top, which counts as
    // missing, so "spring" is taken from inside.
    const DeepLinkResult r = DeepLinkResult::Parse(
        R"({"status":"FOUND","deepLink":{"deep_link_value":"top","campaign":null,)"
        R"("click_event":{"deep_link_value":"inner","deep_link_sub1":"S","campaign":"spring"}}})");
    EXPECT_EQ(r.DeepLinkValue(), std::optional<std::string>("top"));
    EXPECT_EQ(r.DeepLinkSub1(), std::optional<std::string>("S"));
    EXPECT_EQ(r.Campaign(), std::optional<std::string>("spring"));
    EXPECT_EQ(r.MediaSource(), std::nullopt) << "missing inside click_event";
    // With no click_event to look in, a missing value comes back as an empty string, not as
    // nullopt like media_source above.
    const DeepLinkResult bare =
        DeepLinkResult::Parse(R"({"status":"FOUND","deepLink":{"media_source":"x"}})");
    EXPECT_EQ(bare.DeepLinkValue(), std::optional<std::string>(""));
}

TEST_F(DeepLinkTest, AFoundCouponLinkIsReportedBoundedAndRoutedToTheCouponManager) {
    platform::ExtraInfoManager::Instance()->RegisterHandler(std::make_shared<platform::CouponInfoHandler>());
    platform::ExtraInfoManager::Instance()->RegisterHandler(std::make_shared<online::PageInfoHandler>());
    auto* listener = platform::DeepLinkListener::Instance();
    listener->StartListen(std::make_shared<platform::DeepLinkReceiver>());
    // The second call is deliberate: the plug-in's list below must still show one delegate and one
    // listener registration.
    listener->StartListen(std::make_shared<platform::DeepLinkReceiver>());
    auto& resolver = sdk::DeepLinkResolverSdk::Current();
    EXPECT_EQ(resolver.Calls(), (std::vector<std::string>{"registerDelegate",
                                                          "registerListener(_Singleton_DeepLinkListener)"}));

    // Sent under a key that the report does not carry, to show that neither its length nor its
    // content reaches analytics.
    const std::string junk(5000, 'j');
    ASSERT_TRUE(resolver.Resolve(R"({"status":"FOUND","deepLink":{"deep_link_value":"couponKey",)"
                                 R"("deep_link_sub1":"SPRING2024","media_source":"mail","secret":")" +
                                 junk + R"("}})"));
    // An ASSERT, because the lines below read events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Text(events[0], "deepLinkValue"), "couponKey");
    EXPECT_EQ(Text(events[0], "deepLinkMediaSource"), "mail");
    EXPECT_EQ(Text(events[0], "platform"), "ANDROID");
    EXPECT_EQ(Text(events[0], "deepLinkStatus"), "FOUND");
    // The raw result is rebuilt from chosen fields and not cut at a length: "secret" is gone and
    // the JSON stays whole. The field order is fixed too, with media_source first although it was
    // sent third.
    EXPECT_EQ(Text(events[0], "deepLinkRawResult"),
              R"({"status":"FOUND","deepLink":{"media_source":"mail","deep_link_value":"couponKey",)"
              R"("deep_link_sub1":"SPRING2024"}})");
    // Before the map the coupon is kept for the map's start-up.
    const auto& pending = online::GameTopRewardManager::Instance()->PendingCouponData();
    ASSERT_TRUE(pending.has_value());
    // The coupon's code comes from deep_link_sub1; deep_link_value only tells which kind of link
    // it is.
    EXPECT_EQ(pending->key, "SPRING2024");
    EXPECT_EQ(pending->source, "appsFlyerOneLink");

    // A page link before the map waits in the page cache; failed results route nothing.
    resolver.Resolve(
        R"({"status":"FOUND","deepLink":{"deep_link_value":"inGamePageKey","deep_link_sub1":"FashionContest_Show"}})");
    // This link reports an event as well, the second of the three counted below.
    EXPECT_EQ(online::PageInfoHandler::pageKeyCache(), "FashionContest_Show");
    resolver.Resolve(R"({"status":"ERROR","error":"timeout"})");
    // The status is FOUND but there is no content, so the event is still recorded while nothing is
    // routed. With the coupon and the page link that makes three events; the ERROR before it adds
    // none.
    resolver.Resolve(R"({"status":"FOUND","deepLink":"x"})");
    EXPECT_EQ(events.size(), 3u) << "the error records nothing";
    ExpectLogContains("fail result: Status: ERROR");
    ExpectLogContains("no link value");
}

TEST_F(DeepLinkTest, AMissingPluginIsLoggedAndNothingElseHappens) {
    sdk::DeepLinkResolverSdk::Current().SetAvailable(false);
    platform::DeepLinkListener::Instance()->StartListen(std::make_shared<platform::DeepLinkReceiver>());
    // Both lines are expected, so a failure to register the delegate must not keep the listener's
    // registration from being tried.
    ExpectLogContains("RegisterDelegate: exception: [");
    ExpectLogContains("RegisterListener: exception: [");
    // Resolve gives false here, where the coupon test, with its listener registered, asserts true.
    EXPECT_FALSE(sdk::DeepLinkResolverSdk::Current().Resolve(R"({"status":"FOUND"})"));
}

} // namespace
} // namespace deeplinktest
