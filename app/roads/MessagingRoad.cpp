/*
 * Plays three messages into the game from outside it: a push promotion, a deep link with a coupon
 * and an in-app message with a coupon. The first two enter through the platform singletons, the
 * third through the events of the in-app binding's platform side. Run yields between the steps so
 * that the game can react, and logs the gem count around the promotion. The promotion is sent
 * twice under one id, so the second gem count shows how a repeat is treated.
 */
#include "app/roads/MessagingRoad.h"
#include "app/ScriptedPlayer.h"

#include "game/core/GameRecordStateModel.h"
#include "game/ui/promotions/PromoReceiver.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "platform/messaging/DDNAPushManager.h"
#include "platform/messaging/DeepLinkListener.h"
#include "platform/messaging/DeepLinkReceiver.h"
#include "platform/messaging/InAppMessagingBinding.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/DeepLinkResolverSdk.h"
#include "studio/core/modules/MirraRoot.h"

#include <map>
#include <memory>
#include <string>

namespace app {

namespace {

// The coupon is put into the JSON text as it stands, so DemoCoupon must return text that needs no
// JSON escaping.
std::string MessagingRoadDeepLink() {
    return R"({"status":"FOUND","deepLink":{"media_source":"email","campaign":"spring","deep_link_value":"couponKey",)"
           R"("deep_link_sub1":")" +
           sdk::DeepLinkResolverSdk::DemoCoupon() + R"("}})";
}

void MessagingRoadLog(const std::string& text) {
    engine::Debug::Log("MessagingRoad: " + text);
}

// Each run plays a new send of the campaign: the first id no earlier run delivered.
std::string MessagingRoadPromoId() {
    // With sends 1 and 2 delivered by earlier runs, the loop passes over them and returns
    // welcome-back-gems-3. The receiver is asked with the id: prefix, which the returned id does
    // not carry.
    for (int send = 1; send < 1000; ++send) {
        const std::string id = "welcome-back-gems-" + std::to_string(send);
        if (!game::PromoReceiver::WasDelivered("id:" + id)) {
            return id;
        }
    }
    // Reached once all 999 numbered ids have been delivered; this one is returned unchecked.
    return "welcome-back-gems";
}

// Gives -1 without a game record, so that the log tells a missing record from an empty wallet.
int MessagingRoadGems() {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    return record ? record->diamond() : -1;
}

} // namespace

engine::Routine MessagingRoad::Run() {
    platform::DDNAPushAdapter* adapter = platform::DDNAPushAdapter::Instance();
    // Built once and kept for both sends. Asking for the id again after the first delivery would
    // give a new one, and the second push would no longer be a repeat.
    const std::string promo = R"({"promoType":"GEMS","promoValue":25,"promoID":")" + MessagingRoadPromoId() +
                              R"(","_ddCampaign":7})";
    const int before = MessagingRoadGems();
    MessagingRoadLog("a push promotion of 25 gems opens the game (simulated): " + promo);
    ScriptedPlayer::DirectCall("deliver the push promotion",
                               "a push comes from the messaging SDK; the game has no control that sends one");
    platform::DDNAPushManager::Instance()->SimulateNotification(promo, platform::PushReceiveType::InLaunch);
    // A null adapter ends the wait at once, so the run goes on instead of hanging.
    engine::WaitUntil mapReady{[adapter] { return adapter == nullptr || adapter->IsReadyForDeliverPromo; }};
    co_yield std::move(mapReady);
    co_yield engine::WaitForSeconds{0.2f};
    MessagingRoadLog("gems " + std::to_string(before) + " -> " + std::to_string(MessagingRoadGems()));
    // The same message reported again, as the plug-in does when it is opened from the background.
    ScriptedPlayer::DirectCall("deliver the same push again from the background",
                               "the messaging SDK reports it again as the app opens from the background");
    platform::DDNAPushManager::Instance()->SimulateNotification(promo,
                                                                platform::PushReceiveType::InBackground);
    co_yield engine::WaitForSeconds{0.2f};
    MessagingRoadLog("after the same push again: gems " + std::to_string(MessagingRoadGems()));

    MessagingRoadLog("a deep link with a coupon is resolved");
    ScriptedPlayer::DirectCall(
        "resolve a deep link with a coupon",
        "the attribution SDK resolves a link tapped outside the game; no game control");
    const std::string deepLink = MessagingRoadDeepLink();
    platform::DeepLinkListener* listener = platform::DeepLinkListener::Instance();
    // The link always comes in through the listener, as the plug-in delivers it, so its log line is
    // part of the run.
    if (listener != nullptr) {
        listener->OnDeepLinkResolved(deepLink);
    }
    // Covers both a missing listener, for which the call above was skipped, and one that is
    // present but not listening.
    if (listener == nullptr || !listener->IsListening()) {
        // Listening waits for the privacy answer; the receiver acts the same on the result.
        MessagingRoadLog("deep links are not listened to yet: the receiver takes the result too");
        platform::DeepLinkReceiver().OnDeepLinkReceived(platform::DeepLinkResult::Parse(deepLink));
    }
    co_yield engine::WaitForSeconds{0.5f};

    MessagingRoadLog("an in-app message with a coupon is shown and tapped");
    ScriptedPlayer::DirectCall("show and tap an in-app message with a coupon",
                               "the in-app messaging SDK draws its own message; no game control");
    // This machine has no messaging SDK: the platform side reports the message as the SDK would.
    platform::InAppMessagingBinding* binding = platform::InAppMessagingBinding::Instance();
    // Without a binding or a platform side behind it, the message is passed over and the run goes
    // on to its last wait.
    if (platform::IInAppMessagingPlatformBinding* impl = binding ? binding->Impl() : nullptr) {
        platform::InAppMessage message;
        message.messageType = platform::MessageType::CARD;
        message.metadata = platform::CampaignMetadata{"spring-coupon", "spring-coupon-1", false};
        const std::string coupon = sdk::DeepLinkResolverSdk::DemoCoupon();
        message.data = std::map<std::string, std::string>{{"couponKey", coupon}, {"campaign", "spring"}};
        const platform::MessageAction action{"horsefarm://open?couponKey=" + coupon};
        // The impression is reported before the click, as a message must be shown before it can be
        // tapped. Message and action are locals passed by address, so a handler that needs them
        // after Invoke returns has to copy them.
        impl->OnImpressionDetected().Invoke(&message);
        impl->OnMessageClicked().Invoke(&message, &action);
    }
    co_yield engine::WaitForSeconds{0.5f};
    MessagingRoadLog("done");
}

} // namespace app
