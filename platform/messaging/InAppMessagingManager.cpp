/*
 * Receives the events of the platform binding, logs them, and passes accepted clicks and
 * dismissals to the game's receiver. Initialize subscribes to the binding and then starts it;
 * OnConfigured is forwarded separately. Clicks and dismissals share one filter, ReceiveMessage,
 * which remembers the last campaign id, while impressions and display errors are only logged.
 */
#include "platform/messaging/InAppMessagingManager.h"

#include "platform/messaging/InAppMessagingBinding.h"
#include "runtime/sdk/NativeSdk.h"

namespace platform {

using Level = studio::LogUtil::LogLevel;

void InAppMessagingManager::set_Receiver(std::shared_ptr<IInAppMessagingReceiver> receiver) {
    _receiver = std::move(receiver);
    sdk::NativeSdk::Current().Call("InAppMessagingManager", "set_Receiver",
                                   _receiver ? InAppMessagingReceiver::TypeName : "null");
}

void InAppMessagingManager::Initialize() {
    sdk::NativeSdk::Current().Call("InAppMessagingManager", "Initialize");
    InitDeepLink();
    InitializeBinding();
}

void InAppMessagingManager::InitDeepLink() {
    InAppMessagingUtil::Log(Level::Info, "InAppMessagingManager->InitDeepLink",
                            "init url: "); // the headless program is never opened through a link
}

void InAppMessagingManager::InitializeBinding() {
    InAppMessagingBinding* binding = InAppMessagingBinding::Instance();
    IInAppMessagingPlatformBinding* impl = binding ? binding->Impl() : nullptr;
    // The flag keeps a repeated Initialize from subscribing twice, which would run each handler
    // twice per event. It is set only when a binding exists, so a call that found none can be
    // followed by one that binds.
    if (impl != nullptr && !_isBound) {
        _isBound = true;
        impl->OnMessageClicked().Subscribe(
            [this](const InAppMessage* m, const MessageAction* a) { OnMessageClicked(m, a); });
        impl->OnMessageDismissed().Subscribe([this](const InAppMessage* m) { OnMessageDismissed(m); });
        impl->OnImpressionDetected().Subscribe([](const InAppMessage* m) {
            InAppMessagingUtil::Log(Level::Info, "InAppMessagingManager->OnImpressionDetected",
                                    "message: " + (m ? m->ToString() : std::string()));
        });
        impl->OnDisplayErrorEncountered().Subscribe([](const InAppMessage* m, DisplayErrorReason r) {
            InAppMessagingUtil::Log(Level::Info, "InAppMessagingManager->OnDisplayErrorEncountered",
                                    std::string("reason: ") + DisplayErrorReasonName(r) +
                                        ", message: " + (m ? m->ToString() : std::string()));
        });
    }
    // Starting the binding comes after subscribing, so events raised while it starts are not
    // missed. It runs on each Initialize, even when the subscriptions already exist.
    if (binding != nullptr) {
        binding->Initialize();
    }
}

void InAppMessagingManager::OnConfigured() {
    sdk::NativeSdk::Current().Call("InAppMessagingManager", "OnConfigured");
    if (InAppMessagingBinding* binding = InAppMessagingBinding::Instance()) {
        binding->OnConfigured();
    }
}

// Decides whether an event is passed on, and records its id when it is. A true result also
// guarantees that message is not null, which the callers rely on when they read message->data.
bool InAppMessagingManager::ReceiveMessage(const InAppMessage* message) {
    const std::string key = "InAppMessagingManager->ReceiveMessage";
    // A null message, missing metadata and an empty campaign id all end up as an empty id and are
    // refused.
    const std::string id = message && message->metadata ? message->metadata->campaignId : std::string();
    if (id.empty()) {
        InAppMessagingUtil::Log(Level::Warning, key, "skip because message id is null");
        return false;
    }
    // Only the latest id is compared. After a click on campaign 42, its dismissal is skipped; once
    // 43 has been accepted, 42 is accepted again.
    if (id == _lastReceivedMessageId) {
        InAppMessagingUtil::Log(Level::Warning, key, "skip because message id is same with last one: " + id);
        return false;
    }
    InAppMessagingUtil::Log(Level::Warning, key, "new message id: " + id);
    // Stored before the caller looks for a receiver, so an event that arrives while none is set
    // still counts as received.
    _lastReceivedMessageId = id;
    return true;
}

void InAppMessagingManager::OnMessageClicked(const InAppMessage* message, const MessageAction* action) {
    InAppMessagingUtil::Log(Level::Info, "InAppMessagingManager->OnMessageClicked",
                            "action: " + (action ? action->ToString() : std::string()) +
                                ", message: " + (message ? message->ToString() : std::string()));
    if (!ReceiveMessage(message)) {
        return;
    }
    // A missing action goes to the parser as nullopt, which keeps it distinct from an empty link.
    // The receiver gets the parser's optional result as it is and must handle the empty case.
    const std::optional<ActionInfo> info =
        _actionInfoParser.ParseInfo(action ? std::optional<std::string>(action->actionUrl) : std::nullopt);
    if (_receiver) {
        _receiver->OnActionInfoReceived(info, message->data);
    }
}

void InAppMessagingManager::OnMessageDismissed(const InAppMessage* message) {
    InAppMessagingUtil::Log(Level::Info, "InAppMessagingManager->OnMessageDismissed",
                            "message: " + (message ? message->ToString() : std::string()));
    if (!ReceiveMessage(message)) {
        return;
    }
    // Dismissals carry no action, so only the message's custom data is passed, and it may be
    // absent.
    if (_receiver) {
        _receiver->OnDismissInfoReceived(message->data);
    }
}

} // namespace platform
