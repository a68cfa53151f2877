// The analytics sink: the cloud-save parameters first, a one-line echo that hides ids, keys and
// tokens, one road to the campaign engine (through the SDK or straight), then the listeners.
#include "analytics/tests/CampaignSupport.h"
#include "online/client/BaaSManager.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/gameserver/Session.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>

namespace analyticstest {

using FlurrySinkTest = hftest::EngineFixture;

// Follows an event from the MirraFlurry sink to the SDK's log, the sink's own campaign list, the
// listeners and the debug echo. The first two tests use this helper to finish the start-up, with
// the geo group settled, so that nothing is held back when they log. The later tests need no
// campaign start-up and read the sink's list, its listeners or the log directly. The sink's
// listener, subscriptions and debug switch are static state, set before the event they should
// affect.
void StartedAndSettled(bool withSdk, const std::shared_ptr<ScriptedPreprocessor>& observer) {
    Sdk().CompleteFetch(true);
    auto& manager = StartCampaign(withSdk, observer);
    manager.FetchGeo();
    manager.Initialize(nullptr);
    Sdk().SetGeoCode("US");
}

TEST_F(FlurrySinkTest, WithTheSdkTheCampaignEngineHearsTheEventBackOnlyOnce) {
    auto observer = std::make_shared<ScriptedPreprocessor>();
    StartedAndSettled(true, observer);
    analytics::MirraFlurry::LogEventDeltaDNA("levelUp", {{"userLevel", 4}});
    EXPECT_EQ(observer->seen, std::vector<std::string>{"levelUp"});
    // The two entries are one event on two legs: first the sink's own send, then the campaign's
    // record after the engine has heard the event back. A third entry would mean that the event
    // went round again.
    ASSERT_EQ(Sdk().LoggedEvents().size(), 2u);
    EXPECT_EQ(Sdk().LoggedEvents()[0].targets, 2); // the event-analytics target
    EXPECT_EQ(Sdk().LoggedEvents()[1].targets, 4); // the campaign's record
    // With the service in place the straight road is not taken, so the sink's own list stays
    // empty.
    EXPECT_TRUE(analytics::MirraFlurry::CampaignEvents().empty());
}

TEST_F(FlurrySinkTest, WithoutTheSdkTheEventIsRecordedStraightOnceAndNothingGoesToTheSdk) {
    auto observer = std::make_shared<ScriptedPreprocessor>();
    StartedAndSettled(false, observer);
    analytics::MirraFlurry::LogEventDeltaDNA("levelUp", {{"userLevel", 4}});
    EXPECT_EQ(observer->seen, std::vector<std::string>{"levelUp"});
    EXPECT_TRUE(Sdk().LoggedEvents().empty());
    ASSERT_EQ(analytics::MirraFlurry::CampaignEvents().size(), 1u);
}

// Covers the order of the hearers, the merging of the cloud save's parameters and an event that
// gets none.
TEST_F(FlurrySinkTest, CloudSaveParametersComeFirstAndReachEveryListenerWithoutReplacingTheEvents) {
    // A log-in the cloud save reported makes its parameters follow the events.
    auto session = std::make_shared<online::NakamaAuthInfo>();
    session->set_Status(online::ResultStatus::Completed);
    session->set_Session(gameserver::Session::Restore(
        gameserver::testsupport::MakeToken("user-42", "rider", 4102444800, 1700000000)));
    online::BaaSManager::Instance()->set_PreferredAuthInfo(session);
    online::BaaSSaveBridge::SendServerActionEvent(online::SignMode::PersistentAnonymous, session, true, false);
    // Both hearers write to this one list, which makes their order visible: the listener comes
    // before the action's subscribers.
    std::vector<std::string> heard;
    analytics::MirraFlurry::set_EventListener([&heard](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
        heard.push_back(name + ":" + std::any_cast<std::string>(p.at("nakamaUserID")));
    });
    // The returned handle owns the subscription and has to stay alive until the event has been
    // logged.
    auto action = analytics::MirraFlurry::OnSendEventAction().SubscribeScoped(
        [&heard](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
            heard.push_back("action " + name + ":" + std::any_cast<std::string>(p.at("clientUserId")));
        });
    // The event brings its own "clientUserId", so "kept" must win over the value the cloud save
    // would add.
    analytics::MirraFlurry::LogEventDeltaDNA("levelUp", {{"clientUserId", std::string("kept")}});
    EXPECT_EQ(heard, (std::vector<std::string>{"levelUp:user-42", "action levelUp:kept"}));
    const auto& recorded = analytics::MirraFlurry::CampaignEvents().back().parameters;
    EXPECT_EQ(std::any_cast<std::string>(recorded.at("cloudUserId")), "user-42");
    EXPECT_EQ(std::any_cast<std::string>(recorded.at("authenticationType")), "Nakama");

    // An event the cloud save does not follow gets nothing; the one-pair form has just its pair.
    analytics::MirraFlurry::set_EventListener(nullptr);
    // Both hearers have to be gone before the next event: it carries neither "nakamaUserID" nor
    // "clientUserId", and their at() calls would throw.
    action.Reset();
    analytics::MirraFlurry::LogEvent("rateUsButton", "response", std::string("rate"));
    const auto& pair = analytics::MirraFlurry::CampaignEvents().back();
    EXPECT_EQ(pair.name, "rateUsButton");
    ASSERT_EQ(pair.parameters.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(pair.parameters.at("response")), "rate");
}

// A masked value keeps its first and last four characters: "SPRING-2024-XYZ" becomes
// "SPRI...-XYZ". "N7" is too short for that and becomes "***". The members appear in key order,
// not in the order they were passed.
TEST_F(FlurrySinkTest, TheDebugEchoIsOneLineThatShowsOnlyTheEndsOfIdsKeysAndTokens) {
    analytics::MirraFlurry::set_DebugLog(true);
    analytics::MirraFlurry::LogEventDeltaDNA(
        "couponCheck", {{"couponKey", std::string("SPRING-2024-XYZ")},
                        {"pushToken", std::string("tok-abcdefgh")},
                        {"clientUserId", std::string("0f9e8d7c-1234")},
                        {"missionID", std::string("N7")},
                        {"userLevel", 3},
                        {"loadingBlockGame", true},
                        {"shopName", std::string("Main store")}});
    const std::string line =
        R"(MirraFlurry->LogEventDeltaDNA: couponCheck {"clientUserId":"0f9e...1234","couponKey":"SPRI...-XYZ",)"
        R"("loadingBlockGame":true,"missionID":"***","pushToken":"tok-...efgh","shopName":"Main store","userLevel":3})";
    // The echo is written at error level, so it is looked for among the errors.
    const auto errors = LogMessages(engine::LogType::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), line);
    // Searches the whole log and not just the echo, since another line could also give a full
    // value away.
    for (const auto& l : log().Lines()) {
        EXPECT_EQ(l.message.find("SPRING-2024"), std::string::npos) << l.message;
        EXPECT_EQ(l.message.find("abcdefgh"), std::string::npos) << l.message;
    }
}

TEST_F(FlurrySinkTest, TheDebugEchoMasksIdsWhateverTheTypeOfTheirValue) {
    analytics::MirraFlurry::set_DebugLog(true);
    struct Case {
        const char* key;
        std::any value;
        const char* shown;  // the member as the echo writes it
        const char* full;   // what must not appear
    };
    // Numbers are masked by their digits just as texts are: 123456789012 shows as "1234...9012".
    // The key decides and not the value, so "userLevel" with nine digits is printed in full while
    // "userId" with nine digits is not.
    const Case cases[] = {
        {"playerID", 123456789012LL, R"("playerID":"1234...9012")", "123456789012"},
        {"userId", 987654321, R"("userId":"9876...4321")", "987654321"},
        {"accountId", 4200000000u, R"("accountId":"4200...0000")", "4200000000"},
        {"userId", std::string("0f9e8d7c-5678"), R"("userId":"0f9e...5678")", "0f9e8d7c-5678"},
        {"deepLinkSub1", std::string("SPRINGGIFT"), R"("deepLinkSub1":"SPRI...GIFT")", "SPRINGGIFT"},
        {"userLevel", 123456789, R"("userLevel":123456789)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Drops the lines of the case before, so that back() and the search below concern this
        // case alone.
        ClearLog();
        analytics::MirraFlurry::LogEventDeltaDNA("idCheck", {{c.key, c.value}});
        const auto errors = LogMessages(engine::LogType::Error);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find(c.shown), std::string::npos) << errors.back();
        // Null marks a value that may appear in full, for which there is nothing to search.
        if (c.full != nullptr) {
            for (const auto& l : log().Lines()) {
                EXPECT_EQ(l.message.find(c.full), std::string::npos) << l.message;
            }
        }
    }
}

} // namespace analyticstest
