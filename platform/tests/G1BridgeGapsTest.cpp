// The bridge's life-cycle forwarding, the ending of timed events, and the record lists carried
// as {"Items": [...]}.
#include "framework/services/analytics/AnalyticsService.h"
#include "platform/LMKAnalytics.h"
#include "platform/LMKRateUs.h"
#include "platform/LMKSocial.h"
#include "platform/publishing/LMKJson.h"
#include "platform/tests/BridgeTestSupport.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/json/JsonFields.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/GamesServiceSdk.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "runtime/sdk/RateUsSdk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platformtest {
namespace {

using platform::LMKCore;

// The fixture tests set the state of an SDK, call the bridge's facade and compare what the SDK
// recorded or what listeners heard. The bridge's set-up is left to the test that needs it, which
// here is the life-cycle test alone; the others work without the message object. The JSON tests at
// the end run without a fixture, as they only turn records into text and back.
class G1BridgeGapsTest : public BridgeTest {};

TEST_F(G1BridgeGapsTest, FocusAndPauseReachTheCoreEventsOnceEachAfterSetUp) {
    // Both events write into one vector, so the order between focus and pause is checked as well.
    std::vector<std::string> heard;
    LMKCore::OnApplicationFocusEvent().Subscribe([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
    LMKCore::OnApplicationPauseEvent().Subscribe([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });

    // The listeners are already subscribed, so the silence comes from the forwarder not being
    // there yet.
    engine().SetApplicationPaused(true);
    EXPECT_TRUE(heard.empty()) << "nothing forwards before the bridge is set up";
    engine().SetApplicationPaused(false);

    SetupBridge();
    SetupBridge(); // a second set-up adds no second forwarder
    engine::GameObject* go = engine::GameObject::Find(LMKCore::kObjectName);
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent("platform::LMKLifeCycle"), nullptr);

    // Four changes must give four entries; a second forwarder would make it eight.
    engine().SetApplicationFocus(false);
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    engine().SetApplicationFocus(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(G1BridgeGapsTest, EndingATimedEventReachesTheSdkOnlyWhenItsAnalyticsSideIsThere) {
    auto& analytics = sdk::PublisherAnalyticsSdk::Current();
    fw::AnalyticsService service;

    // An event ended while analytics is unavailable is dropped, not kept for later: after the
    // second call the list holds one entry, not two.
    service.EndLogEvent("loading", {{"scene", std::string("Farm")}});
    EXPECT_TRUE(analytics.EndedEvents().empty());

    analytics.SetAnalyticsAvailable(true);
    service.EndLogEvent("loading", {{"scene", std::string("Farm")}});
    ASSERT_EQ(analytics.EndedEvents().size(), 1u);
    EXPECT_EQ(analytics.EndedEvents()[0].name, "loading");
    // The value was passed in as std::string on purpose: a bare literal would be held as const
    // char*, and this cast would throw.
    EXPECT_EQ(std::any_cast<std::string>(analytics.EndedEvents()[0].parameters.at("scene")), "Farm");
    EXPECT_TRUE(analytics.LoggedEvents().empty()) << "ending is not a second logging";
}

TEST_F(G1BridgeGapsTest, TheRateButtonOpensTheRatingOnlineAndTellsTheAnalyticsEitherWay) {
    auto& analytics = sdk::PublisherAnalyticsSdk::Current();
    analytics.SetAnalyticsAvailable(true);
    native().SetAnswer(sdk::PublisherSdk::kCore, "isConnectedToTheInternet", true);
    platform::LMKRateUs::Button();
    EXPECT_EQ(sdk::RateUsSdk::Current().RatingFlowOpens(), 1);
    ExpectLogContains("LMKRateUs::GoToRateFromButton:");

    native().SetAnswer(sdk::PublisherSdk::kCore, "isConnectedToTheInternet", false);
    platform::LMKRateUs::Button();
    EXPECT_EQ(sdk::RateUsSdk::Current().RatingFlowOpens(), 1) << "offline: no rating flow";
    ExpectLogContains("LMKSocial::InformNoInternet:");

    std::vector<std::string> responses;
    for (const auto& event : analytics.LoggedEvents()) {
        ASSERT_EQ(event.name, "rateUsButton");
        EXPECT_EQ(event.targets, 1);
        responses.push_back(std::any_cast<std::string>(event.parameters.at("response")));
    }
    EXPECT_EQ(responses, (std::vector<std::string>{"rate", "NA"}));
    EXPECT_TRUE(std::any_cast<bool>(analytics.LoggedEvents().back().parameters.at("noInternet")));
}

TEST_F(G1BridgeGapsTest, OfflineTheGamesServiceIsNotAskedAndOnlyAPlayersRequestShowsTheNotice) {
    auto& games = sdk::GamesServiceSdk::Current();
    native().set_Connected(false);
    int callbacks = 0;
    // The first argument tells a sign-in the player asked for (true) from a silent one (false);
    // only the former may show the notice.
    platform::LMKSocial::SignIn(false, [&](bool) { ++callbacks; });
    StepFrames(2);
    EXPECT_FALSE(LogContains("LMKSocial::InformNoInternet:")) << "a silent sign-in offline does nothing at all";

    platform::LMKSocial::SignIn(true, [&](bool) { ++callbacks; });
    platform::LMKSocial::ShowLeaderboard();
    platform::LMKSocial::ShowAchievements();
    platform::LMKSocial::SignOut([&] { ++callbacks; });
    StepFrames(2);
    ExpectLogContains("LMKSocial::InformNoInternet:");
    // Offline, neither the sign-in nor the sign-out runs its callback, so a caller must not wait
    // for one.
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(games.Calls().empty());
    EXPECT_TRUE(games.Screens().empty());

    // The counterpart: once connected, the same request gets through, so the empty lists above
    // were due to being offline.
    native().set_Connected(true);
    platform::LMKSocial::ShowAchievements();
    EXPECT_EQ(games.Screens(), (std::vector<std::string>{"achievements"}));
}

// Covers a plain field, one with a default and an optional one. The JSON carries them in the order
// given to the macro.
struct G1JsonRow {
    std::string name;
    int amount = 0;
    std::optional<std::string> note;
    HF_JSON_FIELDS(G1JsonRow, name, amount, note)
};

TEST(G1LMKJsonArrays, ARecordListRoundTripsInsideItsItemsWrapper) {
    const std::vector<G1JsonRow> rows = {{"hay", 3, std::nullopt}, {"oats", 12, std::string("x")}};
    const std::string text = platform::LMKJson::ArrayToJson(rows);
    EXPECT_EQ(text, R"({"Items":[{"name":"hay","amount":3,"note":""},{"name":"oats","amount":12,"note":"x"}]})")
        << "the engine utility's style writes no nulls";

    // The first row's note is not compared: a missing note is written as "", so the text no longer
    // tells it from an empty one.
    auto back = platform::LMKJson::JsonToArray<G1JsonRow>(text);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1].name, "oats");
    EXPECT_EQ((*back)[1].amount, 12);
    EXPECT_EQ(platform::LMKJson::ArrayToJson(std::vector<G1JsonRow>{}), R"({"Items":[]})");
}

TEST(G1LMKJsonArrays, OutsideTextsThatAreNoRecordListGiveNoneOrEmpty) {
    struct Case {
        const char* label;
        std::optional<std::string> text;
        std::optional<std::size_t> count; // none: refused
    };
    // A missing or null Items reads as an empty list, but Items of another type is refused, and
    // one bad record refuses the whole text. In the size case the name alone has kMaxMessageSize
    // characters, so the wrapper pushes the text over the cap while it stays well-formed JSON.
    const std::vector<Case> cases = {
        {"null text", std::nullopt, std::nullopt},
        {"empty text", std::string(), std::nullopt},
        {"not JSON", std::string("{\"Items\":["), std::nullopt},
        {"a bare array", std::string("[{\"name\":\"hay\"}]"), std::nullopt},
        {"Items not a list", std::string(R"({"Items":{"name":"hay"}})"), std::nullopt},
        {"a record of the wrong kind", std::string(R"({"Items":[{"name":"hay","amount":"many"}]})"), std::nullopt},
        {"over the size cap",
         std::string(R"({"Items":[{"name":")") + std::string(platform::LMKJson::kMaxMessageSize, 'a') + "\"}]}",
         std::nullopt},
        {"no Items", std::string(R"({"other":1})"), 0u},
        {"Items null", std::string(R"({"Items":null})"), 0u},
        {"missing fields keep defaults", std::string(R"({"Items":[{"name":"hay"},{}]})"), 2u},
    };
    for (const Case& c : cases) {
        auto read = platform::LMKJson::JsonToArray<G1JsonRow>(c.text);
        EXPECT_EQ(read.has_value(), c.count.has_value()) << c.label;
        // The size is compared only when a list was both read and expected; the check above has
        // already reported a mismatch.
        if (read && c.count) {
            EXPECT_EQ(read->size(), *c.count) << c.label;
        }
    }
}

} // namespace
} // namespace platformtest
