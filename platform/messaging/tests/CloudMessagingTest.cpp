// Cloud messaging: messages the plug-in reports from its own thread reach the subscribers on the
// main thread in the dispatcher's next step, in arrival order; a main-thread report arrives at
// once; the debug switch gates the plug-in's debug log; other platforms never hear anything.
#include "platform/messaging/CloudMessagingBinding.h"
#include "platform/messaging/CloudMessagingDebugData.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/CloudMessagingSdk.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace cloudmessagingtest {
namespace {

using platform::CloudMessagingReceiveType;

// Start subscribes a recorder and initializes the binding; a test then delivers messages through
// plugin() and reads what arrived from heard. Settings that Initialize should see, such as the
// platform or the plug-in's availability, have to be in place before Start.
class CloudMessagingTest : public hftest::EngineFixture {
protected:
    struct Heard {
        std::string payload;
        CloudMessagingReceiveType type;
        bool onMainThread;
    };

    void Start(engine::RuntimePlatform platform) {
        engine::Application::set_platform(platform);
        auto* binding = platform::CloudMessagingBinding::Instance();
        // Taken on the thread that calls Start, so a test must call Start from the main thread for
        // onMainThread to mean what it says.
        const std::thread::id main = std::this_thread::get_id();
        // Subscribed before Initialize, so a message raised during the binding's start-up would be
        // recorded too.
        binding->AddOnReceiveMessage(
            [this, main](const std::string& payload, CloudMessagingReceiveType type) {
                heard.push_back({payload, type, std::this_thread::get_id() == main});
            });
        binding->Initialize();
    }
    static sdk::CloudMessagingSdk& plugin() { return sdk::CloudMessagingSdk::Current(); }

    std::vector<Heard> heard;
};

TEST_F(CloudMessagingTest, MessagesFromThePluginsThreadArriveOnTheMainThreadInOrderInTheNextStep) {
    Start(engine::RuntimePlatform::Android);
    // The unknown type sits between valid ones to show that dropping it neither stops the later
    // message nor disturbs the order: four are sent, three are heard, and d moves up to index 2.
    plugin().DeliverFromOwnThread({{"{\"a\":1}", "InLaunch"},
                                   {"{\"b\":2}", "InBackground"},
                                   {"{\"c\":3}", "NoSuchType"},
                                   {"{\"d\":4}", "InForeground"}});
    EXPECT_TRUE(heard.empty()) << "nothing before the dispatcher's step";
    StepFrames(1);
    // An ASSERT, because the lines below index into heard.
    ASSERT_EQ(heard.size(), 3u) << "the unknown receive type is dropped";
    EXPECT_EQ(heard[0].payload, "{\"a\":1}");
    EXPECT_EQ(heard[0].type, CloudMessagingReceiveType::InLaunch);
    EXPECT_EQ(heard[1].type, CloudMessagingReceiveType::InBackground);
    EXPECT_EQ(heard[2].payload, "{\"d\":4}");
    for (const Heard& h : heard) {
        EXPECT_TRUE(h.onMainThread);
    }
    ExpectLogContains("drop message of unknown receive type: NoSuchType");
}

TEST_F(CloudMessagingTest, AReportOnTheMainThreadArrivesAtOnce) {
    Start(engine::RuntimePlatform::Android);
    StepFrames(1); // the dispatcher records its thread when it awakens
    // No frame is stepped after this, so the message has to be heard within Deliver itself.
    plugin().Deliver({"{}", "InBackground"});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].onMainThread);
}

TEST_F(CloudMessagingTest, TheDebugLogFollowsItsSwitchOnlyWhileTheGlobalDebugSwitchIsOn) {
    struct Case {
        bool global;
        // Only the row with both switches on expects the log; each of the other two rows turns one
        // switch off.
        bool debugLog;
        bool expected;
    } cases[] = {{false, true, false}, {true, true, true}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.global) + std::to_string(c.debugLog));
        studio::DebugSettings::Instance()->set_IsEnabled(c.global);
        if (auto* s = platform::CloudMessagingDebugData::SettingsInstance()) {
            s->debugLog = c.debugLog;
            EXPECT_EQ(platform::CloudMessagingDebugData::EnableDebugLog(), c.expected);
        } else {
            // Without a settings payload the answer must be false, whatever the row says.
            EXPECT_FALSE(platform::CloudMessagingDebugData::EnableDebugLog());
        }
    }
    // The last row left the global switch on, so it is turned off before the binding starts and
    // passes the setting to the plug-in.
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    Start(engine::RuntimePlatform::Android);
    EXPECT_FALSE(plugin().DebugLogEnabled());
    // Comparing the whole list also fixes the order: the debug flag is handed over before the
    // listener is registered, and the activity registration comes last.
    EXPECT_EQ(plugin().Calls(), (std::vector<std::string>{"getInstance", "enableDebugLog(false)",
                                                          "registerListener", "registerOnActivity(null)"}));
}

TEST_F(CloudMessagingTest, OtherPlatformsAndAMissingPluginNeverRaiseAMessage) {
    // One condition is missing in each round: first the plug-in is available but the platform is
    // Linux, then the platform is Android but the plug-in is unavailable.
    for (bool android : {false, true}) {
        SCOPED_TRACE(android);
        // The restart separates the second round from the first; heard belongs to the fixture,
        // survives the restart and is cleared by hand.
        RestartEngine();
        heard.clear();
        plugin().SetAvailable(!android);
        Start(android ? engine::RuntimePlatform::Android : engine::RuntimePlatform::LinuxPlayer);
        plugin().DeliverFromOwnThread({{"{}", "InLaunch"}});
        // One step more than the delivery test needs, so a message that came a frame late would
        // still be noticed.
        StepFrames(2);
        EXPECT_TRUE(heard.empty());
    }
}

} // namespace
} // namespace cloudmessagingtest
