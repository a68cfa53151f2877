// In-app messaging: action links read by the query-string rules (a part without "=" is skipped,
// not fatal), the repeat filter over clicks and dismissals, the merge of link and message data,
// and callbacks from another thread handed to the main thread.
#include "platform/ExtraInfoManager.h"
#include "platform/messaging/ActionInfoParser.h"
#include "platform/messaging/InAppMessagingDefaultBinding.h"
#include "platform/messaging/InAppMessagingManager.h"
#include "platform/messaging/InAppMessagingReceiver.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/InAppMessagingSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace inappmessagingtest {
namespace {

using Params = std::map<std::string, std::string>;

// Writes each routed entry as one text line: source, thread mark, then the pairs. A test can so
// check content, order and thread by comparing one vector of strings.
class RoutedHandler : public platform::IExtraInfoHandler {
public:
    RoutedHandler(std::vector<std::string>& seen, std::thread::id main) : seen_(seen), main_(main) {}
    std::string TypeName() const override { return "RoutedHandler"; }
    bool HandleInfo(const platform::ExtraInfo& info, const std::string& source) override {
        std::string line = source + (std::this_thread::get_id() == main_ ? "@main:" : "@other:");
        for (const auto& [k, v] : info) {
            line += " " + k + "=" + v;
        }
        seen_.push_back(line);
        return true;
    }

private:
    // Refers to the fixture's vector, so that vector must outlive every call of this handler.
    std::vector<std::string>& seen_;
    std::thread::id main_;
};

class InAppMessagingTest : public hftest::EngineFixture {
protected:
    // Called by each test itself, not from a SetUp, because the platform differs between tests.
    // The platform is set first so that Initialize already runs under it. The calling thread's id
    // is what the handler later reports as "@main".
    void Start(engine::RuntimePlatform platform) {
        engine::Application::set_platform(platform);
        platform::ExtraInfoManager::Instance()->RegisterHandler(
            std::make_shared<RoutedHandler>(routed, std::this_thread::get_id()));
        auto* manager = platform::InAppMessagingManager::Instance();
        manager->set_Receiver(std::make_shared<platform::InAppMessagingReceiver>());
        manager->Initialize();
    }
    // An empty id is allowed and stands for a message without one, which the repeat filter has to
    // refuse.
    static sdk::InAppMessagingSdk::Message Campaign(const std::string& id, Params data = {}) {
        return {"name-" + id, id, false, std::move(data)};
    }
    static sdk::InAppMessagingSdk& plugin() { return sdk::InAppMessagingSdk::Current(); }

    std::vector<std::string> routed;
};

TEST_F(InAppMessagingTest, ActionLinksAreReadByTheQueryStringRules) {
    struct Case {
        std::optional<std::string> url;
        bool info;
        std::optional<Params> params;
    } cases[] = {
        {std::nullopt, false, std::nullopt},
        {"   ", false, std::nullopt},
        {"horsefarm://open?couponKey=AB%20C&inGamePageKey=SocialConnect", true,
         Params{{"couponKey", "AB C"}, {"inGamePageKey", "SocialConnect"}}},
        {"https://x.test/p?a=1&a=2&b=x+y", true, Params{{"a", "1,2"}, {"b", "x y"}}},
        {"https://x.test/p?flag&couponKey=K", true, Params{{"couponKey", "K"}}},
        {"https://x.test/p?v=a=b#frag", true, Params{{"v", "a=b"}}},
        // The query runs from the first "?" to the first "#"; a "?" inside the fragment opens none.
        {"game://open#section?couponKey=FREE", true, std::nullopt},
        {"game://open#?couponKey=FREE", true, std::nullopt},
        {"game://open?inGamePageKey=Shop#section?couponKey=FREE", true, Params{{"inGamePageKey", "Shop"}}},
        {"game://open?a=1?b=2#x#y", true, Params{{"a", "1?b=2"}}},
        {"game://open?#section", true, Params{}},
        {"https://x.test/p", true, std::nullopt},
        {"not a link", true, std::nullopt},
        {"/relative?couponKey=K", true, std::nullopt},
    };
    platform::ActionInfoParser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.value_or("<null>"));
        const auto info = parser.ParseInfo(c.url);
        ASSERT_EQ(info.has_value(), c.info);
        // The null link expects no info, so past the assertion above, dereferencing c.url here is
        // always valid.
        if (info) {
            EXPECT_EQ(info->Url, *c.url);
            EXPECT_EQ(info->Infos, c.params);
        }
    }
}

// The filter remembers only the last id. Click A is routed and dismissal A skipped; dismissal B is
// routed and becomes the last one, so the second click on A passes again as "k=again". In the
// first click the link's couponKey=LINK replaces DATA while extra=1 stays. The click on C has
// neither link parameters nor data, so nothing is routed for it.
TEST_F(InAppMessagingTest, OnlyTheFirstClickOrDismissalOfACampaignIsRoutedAndTheLinkWinsOverTheData) {
    Start(engine::RuntimePlatform::Android);
    plugin().Click(Campaign("A", {{"couponKey", "DATA"}, {"extra", "1"}}),
                   "app://x?couponKey=LINK&inGamePageKey=FashionContest_Show");
    plugin().Dismiss(Campaign("A", {{"couponKey", "DATA"}}));
    plugin().Dismiss(Campaign("B", {{"inGamePageKey", "SocialConnect"}}));
    plugin().Click(Campaign("A"), "app://x?k=again");
    plugin().Click(Campaign(""), "app://x?k=noid");
    plugin().Click(Campaign("C"), "app://x");
    EXPECT_EQ(routed,
              (std::vector<std::string>{
                  "firebaseInAppMessaging@main: couponKey=LINK extra=1 inGamePageKey=FashionContest_Show",
                  "firebaseInAppMessaging@main: inGamePageKey=SocialConnect",
                  "firebaseInAppMessaging@main: k=again",
              }));
    ExpectLogContains("skip because message id is same with last one: A");
    ExpectLogContains("skip because message id is null");
}

// The click must wait for a frame step on the main thread, hence the empty list before StepFrames.
// The impression carries the same id T and yet the click is routed, so impressions do not feed the
// repeat filter.
TEST_F(InAppMessagingTest, CallbacksFromAnotherThreadReachTheGameOnTheMainThread) {
    Start(engine::RuntimePlatform::Android);
    sdk::InAppMessagingSdk::FromOwnThread([] {
        plugin().Impression(Campaign("T"));
        plugin().Click(Campaign("T"), "app://x?couponKey=T1");
        plugin().DisplayError(Campaign("T"), "IMAGE_FETCH_ERROR");
    });
    EXPECT_TRUE(routed.empty());
    StepFrames(1);
    EXPECT_EQ(routed, (std::vector<std::string>{"firebaseInAppMessaging@main: couponKey=T1"}));
    ExpectLogContains("reason: IMAGE_FETCH_ERROR");
}

// The real click is ignored on this platform, and the simulation needs a message type first.
TEST_F(InAppMessagingTest, OtherPlatformsOnlyHearTheSimulation) {
    Start(engine::RuntimePlatform::LinuxPlayer);
    plugin().Click(Campaign("A"), "app://x?couponKey=REAL");
    auto* sim = platform::InAppMessagingDefaultBinding::Instance();
    sim->SimulateClickAction();
    EXPECT_TRUE(routed.empty()) << "no message type: nothing to simulate";
    sim->messageType = platform::MessageType::MODAL;
    sim->campaignMetadata = platform::CampaignMetadata{"spring", "S1", true};
    sim->SimulateClickAction();
    EXPECT_TRUE(routed.empty()) << "no action link";
    sim->extraDataJson = R"({"couponKey":"SIM"})";
    // The dismissal also uses id S1 and is still routed, which shows that the simulated click
    // without a link did not use up that id.
    sim->SimulateDismiss();
    EXPECT_EQ(routed, (std::vector<std::string>{"firebaseInAppMessaging@main: couponKey=SIM"}));
}

} // namespace
} // namespace inappmessagingtest
