// The receivers on the message object read each native message defensively: a well-formed message
// reaches its facade; a missing or wrong-typed field gives that field's default and a log line; a
// body that is not one JSON object, or is over the size cap, is dropped with a log line, and
// nothing crashes.
#include "platform/LMKAnalytics.h"
#include "platform/LMKPrivacySettings.h"
#include "platform/publishing/LMKCrossDevicePersistency.h"
#include "platform/publishing/LMKInterstitials.h"
#include "platform/publishing/LMKOpenAds.h"
#include "platform/publishing/LMKRewardedAds.h"
#include "platform/tests/BridgeTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace platformtest {

// Has the bridge set up before each test, so that Deliver can hand a message to a receiver by its
// object name and method name, the way native code would.
class ReceiverMessagesTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        SetupBridge();
    }
};

// What a message left behind, written as one text for the table.
struct ReceiverOutcome {
    std::vector<std::string> seen;
    void Add(const std::string& text) { seen.push_back(text); }
};

TEST_F(ReceiverMessagesTest, EachMessageWellFormedOrMalformed) {
    ReceiverOutcome out;
    // A scoped subscription ends when its object is destroyed, so the hooks are kept here for the
    // whole table. They are declared after the outcome their callbacks capture by reference, and
    // so are destroyed before it.
    std::vector<base::Subscription> hooks;
    hooks.push_back(platform::LMKInterstitials::ReadyEvent().SubscribeScoped(
        [&](bool ready) { out.Add(std::string("interstitial ready ") + (ready ? "true" : "false")); }));
    hooks.push_back(platform::LMKPrivacySettings::OnRemoteConsentModeReadyEvent().SubscribeScoped(
        [&](platform::ConsentFormType form) {
            // The form is written as its number, so the table can show that an out-of-range 9
            // arrives as 0.
            out.Add("consent form " + std::to_string(static_cast<int>(form)));
        }));
    hooks.push_back(platform::LMKAnalytics::OnDDNALogEvent().SubscribeScoped(
        [&](const std::string& name, const platform::LMKAnalytics::Parameters& parameters) {
            std::string text = "event " + name;
            for (const auto& [key, value] : parameters) {
                // The pointer form of any_cast gives null for another type instead of throwing.
                // Whole numbers are expected as long long, so level 3 is written as "level=3"; a
                // value of any other type would show as "?".
                const auto* number = std::any_cast<long long>(&value);
                text += " " + key + "=" + (number ? std::to_string(*number) : "?");
            }
            out.Add(text);
        }));
    hooks.push_back(platform::LMKCrossDevicePersistency::OnCDPStoreChangeEvent().SubscribeScoped(
        [&](const std::vector<std::string>& keys, platform::CDPReason reason) {
            // Each key that survives is appended in order. With no keys and an unreadable reason
            // the text shrinks to "cdp change reason 0", which shows that the event is still
            // raised.
            std::string text = "cdp change";
            for (const auto& key : keys) {
                text += " " + key;
            }
            out.Add(text + " reason " + std::to_string(static_cast<int>(reason)));
        }));
    hooks.push_back(platform::LMKOpenAds::OnShowingOpenAdsHasFinished().SubscribeScoped(
        [&](const platform::OpenAdsCloseResult& r) {
            out.Add("open ad finished " + std::to_string(r.result));
        }));

    // The padding alone is 70 * 1024 = 71680 characters. The text is otherwise valid JSON with a
    // proper loaded flag, so only its size can be the cause of the drop.
    const std::string oversized = R"({"loaded":true,"pad":")" + std::string(70 * 1024, 'x') + R"("})";
    struct Case {
        const char* name;
        const char* receiver;
        const char* method;
        // A std::string rather than a literal pointer, because the oversized message is put
        // together at run time.
        std::string message;
        // Set up a request whose callback the message answers ("" for none).
        const char* pending;
        // An empty list means that no callback may run at all, which is different from one that
        // runs with default values.
        std::vector<std::string> expected;
        const char* log; // a log line the case must leave; nullptr for none
    };
    // Rows fall into three kinds. A good message gives its values; a bad field gives its default
    // and the callback still runs, so "yes" for shouldReward ends as "rewarded false"; an
    // unreadable body leaves the list empty. The last open-ad row differs: even the text "closed"
    // raises the finished event, with result 0. In a list only the bad entry is lost, so "save",
    // 3, "farm" keeps save and farm.
    const std::vector<Case> cases = {
        {"rewarded close",
         "RewardedAdsDelegate",
         "OnRewardedAdsClosed",
         R"({"shouldReward":true})",
         "rewarded",
         {"rewarded true"},
         nullptr},
        {"rewarded close, wrong type",
         "RewardedAdsDelegate",
         "OnRewardedAdsClosed",
         R"({"shouldReward":"yes"})",
         "rewarded",
         {"rewarded false"},
         "field shouldReward is not a flag"},
        {"rewarded close, field missing",
         "RewardedAdsDelegate",
         "OnRewardedAdsClosed",
         "{}",
         "rewarded",
         {"rewarded false"},
         "field shouldReward missing"},
        {"rewarded close, not JSON",
         "RewardedAdsDelegate",
         "OnRewardedAdsClosed",
         "shouldReward=1",
         "rewarded",
         {},
         "is not a JSON object"},
        {"rewarded close, a JSON list",
         "RewardedAdsDelegate",
         "OnRewardedAdsClosed",
         "[true]",
         "rewarded",
         {},
         "is not a JSON object"},
        {"rewarded close, broken revenue",
         "RewardedAdsDelegate",
         "OnRewardedAdsClosed",
         R"({"shouldReward":true,"ilrd":{"revenue":"lots","network":"n"}})",
         "rewarded",
         {"rewarded true revenue 0 n"},
         "field revenue is not a number"},
        {"interstitial loaded",
         "InterstitialsDelegate",
         "OnInterstitialLoaded",
         R"({"loaded":true,"error":""})",
         "",
         {"interstitial ready true"},
         nullptr},
        {"interstitial loaded, number",
         "InterstitialsDelegate",
         "OnInterstitialLoaded",
         R"({"loaded":1})",
         "",
         {"interstitial ready false"},
         "field loaded is not a flag"},
        {"interstitial loaded, oversized",
         "InterstitialsDelegate",
         "OnInterstitialLoaded",
         oversized,
         "",
         {},
         "over the size cap"},
        {"consent mode ready",
         "PrivacySettingsDelegate",
         "OnRemoteConsentModeReady",
         R"({"consentFormType":2})",
         "",
         {"consent form 2"},
         nullptr},
        {"consent mode ready, out of range",
         "PrivacySettingsDelegate",
         "OnRemoteConsentModeReady",
         R"({"consentFormType":9})",
         "",
         {"consent form 0"},
         nullptr},
        {"consent mode ready, garbage",
         "PrivacySettingsDelegate",
         "OnRemoteConsentModeReady",
         "{{",
         "",
         {},
         "LMKPrivacySettings::OnRemoteConsentModeReady failed to serialize message."},
        {"geo code", "AnalyticsDelegate", "OnGotGeoCode", R"({"geo":"US"})", "geo", {"geo US"}, nullptr},
        {"geo code, wrong type",
         "AnalyticsDelegate",
         "OnGotGeoCode",
         R"({"geo":5})",
         "geo",
         {"geo "},
         "field geo is not a text"},
        {"logged event",
         "AnalyticsDelegate",
         "OnDDNALogEventCalled",
         R"({"eventName":"levelUp","eventParams":{"level":3}})",
         "",
         {"event levelUp level=3"},
         nullptr},
        {"logged event, parameters as text",
         "AnalyticsDelegate",
         "OnDDNALogEventCalled",
         R"({"eventName":"levelUp","eventParams":"{\"level\":4}"})",
         "",
         {"event levelUp level=4"},
         nullptr},
        {"logged event, no name",
         "AnalyticsDelegate",
         "OnDDNALogEventCalled",
         R"({"eventParams":{}})",
         "",
         {},
         "no event name"},
        {"logged event, parameters not an object",
         "AnalyticsDelegate",
         "OnDDNALogEventCalled",
         R"({"eventName":"x","eventParams":[1]})",
         "",
         {"event x"},
         "eventParams is not an object"},
        {"store change",
         "CDPDelegate",
         "OnCDPStoreChange",
         R"({"keys":["save",3,"farm"],"reason":1})",
         "",
         {"cdp change save farm reason 1"},
         "field keys[] is not a text"},
        {"store change, keys missing",
         "CDPDelegate",
         "OnCDPStoreChange",
         R"({"reason":"x"})",
         "",
         {"cdp change reason 0"},
         "field keys missing"},
        {"open ad closed",
         "OpenAdsDelegate",
         "OnOpenAdClosed",
         R"({"result":2})",
         "",
         {"open ad finished 2"},
         nullptr},
        {"open ad closed, not JSON",
         "OpenAdsDelegate",
         "OnOpenAdClosed",
         "closed",
         "",
         {"open ad finished 0"},
         "is not a JSON object"},
        {"unknown message", "CoreDelegate", "OnSomethingNew", "{}", "", {}, "unknown message OnSomethingNew"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hooks write into the same outcome for every row, so both it and the log are emptied
        // first. Otherwise a line left by an earlier row could satisfy a later one.
        out.seen.clear();
        ClearLog();
        // Copied into a std::string so that the comparisons below look at the text and not at the
        // address of a literal.
        const std::string pending = c.pending;
        if (pending == "rewarded") {
            // The placement must be ready before Show is called, since the test asserts that the
            // show is accepted. Only then is there a callback for the close message to answer.
            native().SetPlacementReady(sdk::PublisherSdk::kRewardedAds, "shop", true);
            ASSERT_TRUE(platform::LMKRewardedAds::Show(
                "shop", [&](bool r, const std::optional<platform::LMKILRDData>& revenue) {
                    std::string text = std::string("rewarded ") + (r ? "true" : "false");
                    // Revenue is present only when the message carries an ilrd object, so the
                    // plain rows end after the flag. In the broken row "lots" is not a number and
                    // becomes 0, while the network name is kept: "revenue 0 n".
                    if (revenue) {
                        text += " revenue " + std::to_string(static_cast<int>(revenue->revenue)) + " " +
                                revenue->network;
                    }
                    out.Add(text);
                }));
            StepFrames(1); // the shown message
        } else if (pending == "geo") {
            // The request is made before the code arrives and stays open until the message below
            // answers it. With the wrong type it is answered with an empty text, hence the
            // expected "geo " with a trailing space.
            platform::LMKAnalytics::GetGeoCodeWhenReady(
                [&](const std::string& geo) { out.Add("geo " + geo); });
        }
        // The receiver handles the message inside this call, so the outcome is compared at once,
        // without stepping a frame.
        Deliver(c.receiver, c.method, c.message);
        EXPECT_EQ(out.seen, c.expected);
        // A row without a log text makes no claim about the log; it does not require the log to be
        // empty.
        if (c.log != nullptr) {
            ExpectLogContains(c.log);
        }
        if (pending == "rewarded") {
            // The SDK's own close of the show; its callback ran already, or the case dropped it.
            native().CloseShow(sdk::PublisherSdk::kRewardedAds, false);
            // The close message is handled in this frame, so the next rewarded row starts with no
            // show open. After the two dropped rows the callback may still be waiting and can run
            // here. Its text then comes after the check and is cleared at the top of the loop.
            StepFrames(1);
        }
    }
}

} // namespace platformtest
