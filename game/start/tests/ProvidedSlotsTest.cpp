// In the game's library every interface a lower layer reaches through base::Provided is filled by
// the layer that implements it: a slot left empty would silently turn its service off.
#include "analytics/ICampaignPlatform.h"
#include "analytics/IEventParamsSource.h"
#include "analytics/IGameAnalyticsEvents.h"
#include "framework/services/platform/PlatformBridges.h"
#include "online/save/GameGLDtoCDPParts.h"
#include "platform/IGameValues.h"
#include "platform/messaging/CouponInfoHandler.h"
#include "runtime/base/Provided.h"
#include "studio/core/StudioBridges.h"

#include <gtest/gtest.h>

namespace {

template <class I> bool Filled() {
    return base::Provided<I>::Get() != nullptr;
}

TEST(ProvidedSlotsTest, EverySlotIsFilledByTheLayerThatImplementsIt) {
    const struct {
        const char* slot;
        bool filled;
    } slots[] = {
        {"analytics::ICampaignPlatform", Filled<analytics::ICampaignPlatform>()},
        {"analytics::IEventParamsSource", Filled<analytics::IEventParamsSource>()},
        {"analytics::IGameAnalyticsEvents", Filled<analytics::IGameAnalyticsEvents>()},
        {"fw::IAnalyticsEventSink", Filled<fw::IAnalyticsEventSink>()},
        {"fw::IBillingBridge", Filled<fw::IBillingBridge>()},
        {"fw::IRateUsBridge", Filled<fw::IRateUsBridge>()},
        {"fw::ISocialBridge", Filled<fw::ISocialBridge>()},
        {"online::GameGLDtoCDPParts", Filled<online::GameGLDtoCDPParts>()},
        {"platform::IGameValues", Filled<platform::IGameValues>()},
        {"platform::ICouponReceiver", Filled<platform::ICouponReceiver>()},
        {"studio::IGameProgressTrail", Filled<studio::IGameProgressTrail>()},
        {"studio::IGameShell", Filled<studio::IGameShell>()},
        {"studio::INativeServices", Filled<studio::INativeServices>()},
    };
    for (const auto& s : slots) {
        EXPECT_TRUE(s.filled) << s.slot;
    }
}

} // namespace
