// The cloud save's analytics: the events it sends for log-ins, sync choices, social sign-ins and the
// start-up result, and the parameters it adds to the events it follows.

#include "analytics/MirraDDNASignals.h"
#include "analytics/MirraFlurry.h"
#include "online/client/BaaSManager.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/save/game/GameBaaSAnalytics.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/gameserver/Session.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Params = std::map<std::string, std::any>;

// Sends events through GameBaaSAnalytics and collects them where they come out: server actions and
// social log-ins from the launch signal, the start-up result from the Flurry listener, and
// followed events in the map handed to AddEventParams. Parameters are type-erased, so Text turns
// strings, flags and ints into text that one table of expectations can hold. A missing key reads
// as "<absent>" and another type as "<other>"; a float therefore has to be cast by the test
// itself. Events sent without a session take theirs from BaaSManager, which must be given one
// first.
std::string Text(const Params& params, const std::string& key) {
    auto it = params.find(key);
    if (it == params.end()) {
        return "<absent>";
    }
    if (const auto* text = std::any_cast<std::string>(&it->second)) {
        return *text;
    }
    if (const auto* flag = std::any_cast<bool>(&it->second)) {
        return *flag ? "true" : "false";
    }
    if (const auto* number = std::any_cast<int>(&it->second)) {
        return std::to_string(*number);
    }
    return "<other>";
}

// Keeps a copy of the server data of each launch record in sent, in sending order, so a test can
// compare by index.
class GSAnalyticsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // A fixed device id makes the public installation id predictable; the tests derive the
        // expected one from the same text.
        engine::SystemInfo::set_deviceUniqueIdentifier("gs-analytics-device");
        listener = analytics::MirraDDNASignals::LaunchSignal().AddListener(
            [this](const analytics::MirraDDNASignals::LaunchRecord& record) {
                sent.push_back(record->GetServerData());
            });
    }
    void TearDown() override {
        // The signal is static and the listener holds this fixture, so leaving it attached would
        // let a later event write into a destroyed object.
        analytics::MirraDDNASignals::LaunchSignal().RemoveListener(listener);
        hftest::EngineFixture::TearDown();
    }

    // The user id travels inside the token, and the analytics are expected to report it back from
    // the restored session. The status is set apart from the session, so a faulted log-in can
    // still carry a user.
    static std::shared_ptr<online::NakamaAuthInfo> Session(online::ResultStatus status, const std::string& userId) {
        auto info = std::make_shared<online::NakamaAuthInfo>();
        info->set_Status(status);
        info->set_Session(gameserver::Session::Restore(
            gameserver::testsupport::MakeToken(userId, "rider", 4102444800, 1700000000)));
        return info;
    }

    online::GameBaaSAnalytics analyticsUnderTest;
    std::vector<analytics::GameDDNAServerData> sent;
    inject::ListenerId listener{};
};

// Each call must give exactly one event, and the table lists them in the order sent. The third
// argument tells a log-in from a log-out and the fourth becomes isInitiator.
TEST_F(GSAnalyticsTest, LogInsLogOutsAndSyncChoicesGoOutAsServerActions) {
    auto session = Session(online::ResultStatus::Completed, "user-7");
    // The sync events are sent without a session, so their user id has to come from this one.
    online::BaaSManager::Instance()->set_PreferredAuthInfo(session);
    analyticsUnderTest.SendServerActionEvent(online::SignMode::Facebook, session, true, true);
    // A log-in with a faulted status is not dropped but goes out as "log_in_fail".
    analyticsUnderTest.SendServerActionEvent(online::SignMode::Google, Session(online::ResultStatus::Faulted, "x"),
                                             true, false);
    // A log-out may come without any session, and its event is still sent.
    analyticsUnderTest.SendServerActionEvent(online::SignMode::Facebook, nullptr, false, false);
    // True means the cloud's data was taken and false the local data; both go out under the type
    // "Nakama", as no social account is involved.
    analyticsUnderTest.SendServerActionSyncEvent(true);
    analyticsUnderTest.SendServerActionSyncEvent(false);

    struct Expected {
        const char* type;
        const char* result;
        const char* initiator;
    };
    const std::vector<Expected> expected = {{"FB", "log_in", "true"},
                                            {"Google", "log_in_fail", "false"},
                                            {"FB", "log_out", "false"},
                                            {"Nakama", "sync_cloud", "false"},
                                            {"Nakama", "sync_local", "false"}};
    // Fatal on a mismatch, because the loop below indexes sent by the table's length.
    ASSERT_EQ(sent.size(), expected.size());
    const std::string publicId = online::BaaSSaveUtil::PublicInstallationId("gs-analytics-device");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].eventKey, "serverAction");
        EXPECT_EQ(Text(sent[i].values, "authenticationType"), expected[i].type);
        EXPECT_EQ(Text(sent[i].values, "authenticationResult"), expected[i].result);
        EXPECT_EQ(Text(sent[i].values, "isInitiator"), expected[i].initiator);
        EXPECT_EQ(Text(sent[i].values, "clientUserId"), publicId) << "never the anonymous id itself";
    }
    EXPECT_EQ(Text(sent[0].values, "nakamaUserID"), "user-7");
    EXPECT_EQ(Text(sent[0].values, "cloudUserId"), "user-7");
    EXPECT_EQ(Text(sent[3].values, "nakamaUserID"), "user-7") << "the current session's id when none is given";
}

// A log-in opens the added parameters, a log-out does not close them, and Reset does. The same map
// is passed twice, so the second call also shows how keys that are already there are treated.
TEST_F(GSAnalyticsTest, FollowedEventsGetTheCloudParametersOnlyAfterALogInAndKeepTheirOwn) {
    // The event already has its own clientUserId; the analytics may fill in missing keys but must
    // not replace this one.
    Params levelUp{{"clientUserId", std::string("kept")}};
    analyticsUnderTest.AddEventParams("levelUp", levelUp);
    EXPECT_EQ(levelUp.size(), 1u) << "nothing before a log-in";

    auto session = Session(online::ResultStatus::Completed, "user-9");
    online::BaaSManager::Instance()->set_PreferredAuthInfo(session);
    analyticsUnderTest.SendServerActionEvent(online::SignMode::Apple, session, true, false);
    // The log-out comes before the parameters are asked for, so what is added next cannot depend
    // on being logged in at that moment.
    analyticsUnderTest.SendServerActionEvent(online::SignMode::Apple, session, false, false);
    analyticsUnderTest.AddEventParams("levelUp", levelUp);
    EXPECT_EQ(Text(levelUp, "clientUserId"), "kept");
    EXPECT_EQ(Text(levelUp, "nakamaUserID"), "user-9");
    // The type is "Nakama" although the log-in used Apple: followed events name the cloud account
    // and not the sign-in mode.
    EXPECT_EQ(Text(levelUp, "authenticationType"), "Nakama") << "a log-out keeps the parameters coming";

    Params other;
    // This event is not among the followed ones, so it stays empty even though a log-in has
    // happened.
    analyticsUnderTest.AddEventParams("rateUsButton", other);
    EXPECT_TRUE(other.empty());

    // The manager still holds the session, so the empty map shows that Reset clears what the
    // analytics themselves remember of the log-in.
    analyticsUnderTest.Reset();
    Params afterReset;
    analyticsUnderTest.AddEventParams("levelUp", afterReset);
    EXPECT_TRUE(afterReset.empty());
}

// An empty message is left out as a key and not sent as empty text. The social type is spelled out
// here, "Facebook", where a server action shortens it to "FB".
TEST_F(GSAnalyticsTest, SocialLoginsLeaveAnEmptyMessageOut) {
    analyticsUnderTest.SendSocialLoginEvent(online::SignMode::Facebook, online::ResultStatus::Cancelled, "",
                                            online::LinkFromSource::SettingPopup);
    analyticsUnderTest.SendSocialLoginEvent(online::SignMode::Google, online::ResultStatus::Faulted, "no network",
                                            online::LinkFromSource::StartPage);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].eventKey, "socialLogin");
    EXPECT_EQ(Text(sent[0].values, "socialType"), "Facebook");
    EXPECT_EQ(Text(sent[0].values, "loginResult"), "Cancelled");
    EXPECT_EQ(Text(sent[0].values, "loginMessage"), "<absent>");
    EXPECT_EQ(Text(sent[0].values, "loginLocation"), "SettingPopup");
    EXPECT_EQ(Text(sent[1].values, "loginMessage"), "no network");
    EXPECT_EQ(Text(sent[1].values, "loginLocation"), "StartPage");
}

TEST_F(GSAnalyticsTest, AStartUpTimeOutReachesExactlyTheNextStartUpResult) {
    std::vector<Params> results;
    // The listener receives other Flurry events too, so it keeps only the start-up results by
    // name.
    analytics::MirraFlurry::set_EventListener([&results](const std::string& name, const Params& params) {
        if (name == "nakamaStartupResult") {
            results.push_back(params);
        }
    });
    analyticsUnderTest.MarkStartupTimeout();
    // Marking twice still reports "1" and is used up by one result: the mark is a flag and not a
    // count, so the second result reports "0".
    analyticsUnderTest.MarkStartupTimeout();
    analyticsUnderTest.SendStartupResultEvent(online::StartUpStatus::Completed, online::SummaryStatus::Other, 1.5f);
    analyticsUnderTest.SendStartupResultEvent(online::StartUpStatus::Failed, online::SummaryStatus::None, 0.25f);
    // The listener refers to the local results, so it is removed before that vector goes away, and
    // before a failed assertion can leave the test.
    analytics::MirraFlurry::set_EventListener(nullptr);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(Text(results[0], "nakamaStartupResult"), "Completed");
    EXPECT_EQ(Text(results[0], "nakamaStartupDataStatus"), "Other");
    EXPECT_EQ(Text(results[0], "nakamaStartupTimeout"), "1");
    // Text would give "<other>" for a float, so the value is cast here; a parameter of another
    // type would throw and fail the test.
    EXPECT_FLOAT_EQ(std::any_cast<float>(results[0].at("nakamaStartupTime")), 1.5f);
    EXPECT_EQ(Text(results[1], "nakamaStartupResult"), "Failed");
    EXPECT_EQ(Text(results[1], "nakamaStartupTimeout"), "0");
}

} // namespace
