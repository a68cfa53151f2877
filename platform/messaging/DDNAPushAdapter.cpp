/*
 * Filters a push by receive type and size, parses it and offers the JSON tree to the registered
 * receivers until one returns true. Component and plain receivers share one list, and Entry::Get()
 * hides the difference. No push is kept here for later, so receivers have to be registered before
 * it arrives.
 */
#include "platform/messaging/DDNAPushAdapter.h"

#include "platform/messaging/DDNAPushManager.h"
#include "runtime/base/Format.h"
#include "runtime/sdk/NativeSdk.h"

HF_REGISTER_COMPONENT(platform::DDNAPushAdapter)

namespace platform {

void DDNAPushAdapter::RegisterReceiver(engine::MonoBehaviour* receiver) {
    if (receiver == nullptr) {
        return;
    }
    auto* pushReceiver = dynamic_cast<IDDNAPushReceiver*>(receiver);
    if (pushReceiver == nullptr) {
        DDNAPushUtil::LogWarning("DDNAPushAdapter->RegisterReceiver: the component is no push receiver");
        return;
    }
    // Without this check, a component registered twice would be offered the same push again after
    // declining it.
    for (const Entry& e : _receivers) {
        if (e.Get() == pushReceiver) {
            return;
        }
    }
    // Held as a Ref, so a component destroyed later gives null from Get() and is skipped in
    // ReceivePush.
    _receivers.push_back({engine::Ref<engine::MonoBehaviour>(receiver), nullptr});
    sdk::NativeSdk::Current().Call("DDNAPushAdapter", "RegisterReceiver", pushReceiver->ReceiverName());
}

void DDNAPushAdapter::RegisterReceiver(std::shared_ptr<IDDNAPushReceiver> receiver) {
    if (!receiver) {
        return;
    }
    // The name is read before the move, which leaves the receiver pointer null.
    const std::string name = receiver->ReceiverName();
    _receivers.push_back({{}, std::move(receiver)});
    sdk::NativeSdk::Current().Call("DDNAPushAdapter", "RegisterReceiver", name);
}

void DDNAPushAdapter::ReceivePush(const std::string& notification, PushReceiveType receiveType) {
    if (receiveType == PushReceiveType::InForeground) {
        DDNAPushUtil::LogWarning(base::Format("{0}->{1}: ignore notification type: {2}, payload: {3}",
                                              "DDNAPushAdapter", "ReceivePush",
                                              PushReceiveTypeName(receiveType),
                                              DDNAPushUtil::PayloadForLog(notification)));
        return;
    }
    // DDNAPushManager makes this value by a cast from another enum, so a number outside the known
    // members is possible and ends here.
    if (receiveType != PushReceiveType::InBackground && receiveType != PushReceiveType::InLaunch) {
        DDNAPushUtil::LogWarning("DDNAPushAdapter->ReceivePush: unknown receive type, dropped");
        return;
    }
    // Checked before parsing, so that the parser's work stays bounded: 8192 bytes pass and 8193
    // are refused.
    if (notification.size() > kMaxPayloadBytes) {
        DDNAPushUtil::LogError(base::Format("DDNAPushAdapter->ReceivePush: payload of {0} bytes refused",
                                            static_cast<long long>(notification.size())));
        return;
    }
    auto parsed = json::ParseTree(notification);
    // The tests run left to right, so value() is read only after ok(). Malformed text, an array
    // such as [1] and the empty object {} all stop here.
    if (!parsed.ok() || !parsed.value().is_object() || parsed.value().empty()) {
        DDNAPushUtil::LogWarning("DDNAPushAdapter->ReceivePush: empty notification payload: " +
                                 DDNAPushUtil::PayloadForLog(notification));
        return;
    }
    const json::Tree& payload = parsed.value();
    // A receiver may register another while it runs: walk a copy.
    const std::vector<Entry> receivers = _receivers;
    for (const Entry& e : receivers) {
        IDDNAPushReceiver* receiver = e.Get();
        // The first receiver to return true ends the walk; false passes the push on to the next.
        if (receiver != nullptr && receiver->ReceivePush(payload)) {
            DDNAPushUtil::LogInfo("DDNAPushAdapter->ReceivePush: received by " + receiver->ReceiverName());
            return;
        }
    }
    DDNAPushUtil::LogWarning("DDNAPushAdapter->ReceivePush: NOT received by any receiver");
}

// Sets the flag and never clears it; without an adapter instance the call has no effect.
void DDNAPushAdapter::MarkReadyForDeliverPromo() {
    if (DDNAPushAdapter* adapter = Instance()) {
        adapter->IsReadyForDeliverPromo = true;
    }
}

// Goes through the manager instead of calling ReceivePush on this adapter directly.
void DDNAPushAdapter::SimulateNotification() {
    if (DDNAPushManager* manager = DDNAPushManager::Instance()) {
        manager->SimulateNotification(simulatedNotification, simulatedReceiveType);
    }
}

} // namespace platform
