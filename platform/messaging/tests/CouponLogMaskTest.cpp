// A coupon code reaches the log only by its ends, whichever way it comes in: a deep link (to the
// receiver or through the listener's raw link), extra info from a push, an in-app message's data and
// link, a push ignored in the foreground or one waiting for the game's adapter; at the most verbose
// levels, with the analytics echo on.
#include "analytics/MirraFlurry.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "platform/ExtraInfoManager.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "platform/messaging/DDNAPushManager.h"
#include "platform/messaging/DDNAPushUtil.h"
#include "platform/messaging/DeepLinkListener.h"
#include "platform/messaging/DeepLinkReceiver.h"
#include "platform/messaging/DeepLinkResult.h"
#include "platform/messaging/InAppMessagingManager.h"
#include "platform/messaging/InAppMessagingReceiver.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/InAppMessagingSdk.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace couponmasktest {

constexpr const char* kCoupon = "SPRING-2024-XYZ";
// The first four and last four characters of the 15 stay, and three dots replace the seven between
// them, "NG-2024".
constexpr const char* kMasked = "SPRI...-XYZ";

// SetUp opens the log as wide as it can: development build, debug switch, push log level 0 and the
// analytics echo. A code that leaks only in a verbose line would otherwise go unnoticed.
class CouponLogMaskTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        ASSERT_NE(debug, nullptr);
        // The module has to be in the group before the next line, which dereferences its settings
        // without a check.
        debug->AddModule(std::make_unique<platform::DDNAPushDebugData>());
        platform::DDNAPushDebugData::SettingsInstance()->logLevel = 0;
        debug->set_IsEnabled(true);
        analytics::MirraFlurry::set_DebugLog(true);
    }
    void TearDown() override {
        // The echo and the build settings are changed through static calls, so they are put back
        // here to keep them from reaching later tests; the engine goes down last.
        analytics::MirraFlurry::set_DebugLog(false);
        fw::BuildSettings::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(CouponLogMaskTest, EveryWayInLogsTheCouponCodeByItsEndsOnly) {
    // Gives {"couponKey":"SPRING-2024-XYZ"}. The raw string is split in two so that the constant
    // can be spliced in.
    const std::string push = std::string(R"({"couponKey":")") + kCoupon + R"("})";
    struct Case {
        const char* way;
        std::function<void()> deliver;
    };
    // Each entry brings the same code in by another route, and its name is the trace shown on a
    // failure. All of them run in one engine, one after the other, so state left by an earlier
    // entry is still there for the later ones.
    const Case cases[] = {
        {"a deep link",
         [] {
             platform::DeepLinkReceiver().OnDeepLinkReceived(platform::DeepLinkResult::Parse(
                 std::string(R"({"status":"FOUND","deepLink":{"deep_link_value":"couponKey","deep_link_sub1":")") +
                 kCoupon + R"("}})"));
         }},
        {"extra info",
         [] {
             platform::ExtraInfoManager::Instance()->ReceiveInfo({{"couponKey", kCoupon}}, "pushNotification");
         }},
        {"a push opened in the foreground",
         [push] {
             platform::DDNAPushAdapter::Instance()->ReceivePush(push, platform::PushReceiveType::InForeground);
         }},
        {"a deep link through the listener, kept in a click event",
         [] {
             platform::DeepLinkListener::Instance()->OnDeepLinkResolved(
                 std::string(
                     R"({"status":"FOUND","deepLink":{"deep_link_value":"couponKey","click_event":{)") +
                 R"("deep_link_sub1":")" + kCoupon + R"("}}})");
         }},
        {"an in-app message shown and tapped",
         [] {
             auto* manager = platform::InAppMessagingManager::Instance();
             manager->set_Receiver(std::make_shared<platform::InAppMessagingReceiver>());
             manager->Initialize();
             // The in-app entries use spring-1, spring-2 and spring-3, because the manager ignores
             // a campaign that it accepted last and a repeated one would not reach the receiver.
             const sdk::InAppMessagingSdk::Message message{
                 "spring", "spring-1", false, {{"couponKey", kCoupon}}};
             sdk::InAppMessagingSdk::Current().Impression(message);
             // Here the code comes in twice, in the message's data and in the link's query, and
             // both have to be masked.
             sdk::InAppMessagingSdk::Current().Click(message, std::string("app://x?couponKey=") + kCoupon);
             sdk::InAppMessagingSdk::Current().Dismiss(message);
         }},
        {"an in-app message's link naming the coupon key percent-encoded",
         [] {
             auto* manager = platform::InAppMessagingManager::Instance();
             manager->set_Receiver(std::make_shared<platform::InAppMessagingReceiver>());
             manager->Initialize();
             const sdk::InAppMessagingSdk::Message message{"spring", "spring-2", false, {}};
             // %4B is the percent-encoded K, so the parameter's name decodes to couponKey. Masking
             // that searched the raw link for the plain name would miss it.
             sdk::InAppMessagingSdk::Current().Click(message, std::string("app://x?coupon%4Bey=") + kCoupon);
         }},
        {"an in-app message's link refused as no absolute address",
         [] {
             auto* manager = platform::InAppMessagingManager::Instance();
             manager->set_Receiver(std::make_shared<platform::InAppMessagingReceiver>());
             manager->Initialize();
             const sdk::InAppMessagingSdk::Message message{"spring", "spring-3", false, {}};
             // The text has spaces and no scheme, so it is refused as an address, yet what is
             // logged about it must still hide the code.
             sdk::InAppMessagingSdk::Current().Click(message, std::string("not a link?couponKey=") + kCoupon);
         }},
        {"a push before the adapter is set",
         [push] {
             platform::DDNAPushManager::Instance()->ReceiveMessage(push, platform::PushReceiveType::InLaunch);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Cleared for each entry, so a masked line from an earlier one cannot satisfy the check
        // below.
        ClearLog();
        c.deliver();
        // Gives work that was put off to a later frame the chance to write its lines before the
        // log is read.
        StepFrames(2);
        // The two checks need each other: the absence of the full code would also hold if nothing
        // had been logged, and the masked form shows that this route did log it.
        EXPECT_FALSE(LogContains(kCoupon));
        ExpectLogContains(kMasked);
    }
}

// A payload far past the size a push may have is logged by its length only, by every line that
// shows a payload.
TEST_F(CouponLogMaskTest, AnOversizedPushIsLoggedByItsLengthOnly) {
    // The filler alone is 1 << 20 = 1048576 characters, inside otherwise well-formed JSON.
    const std::string huge = R"({"promoType":"GEMS","filler":")" + std::string(1 << 20, 'x') + R"("})";
    // The length counts the whole payload, with the JSON around the filler.
    EXPECT_EQ(platform::DDNAPushUtil::PayloadForLog(huge),
              "<" + std::to_string(huge.size()) + " characters>");
    const std::function<void()> ways[] = {
        [&] {
            platform::DDNAPushManager::Instance()->ReceiveMessage(huge, platform::PushReceiveType::InLaunch);
        },
        [&] {
            platform::DDNAPushAdapter::Instance()->ReceivePush(huge, platform::PushReceiveType::InForeground);
        },
    };
    for (const auto& deliver : ways) {
        ClearLog();
        deliver();
        StepFrames(2);
        ExpectLogContains("<" + std::to_string(huge.size()) + " characters>");
        for (const auto& line : log().Lines()) {
            // Checks every line and not just those that name the payload. The bound leaves room
            // for ordinary long lines but not for the megabyte of filler.
            EXPECT_LT(line.message.size(), 9000u);
        }
    }
}

} // namespace couponmasktest
