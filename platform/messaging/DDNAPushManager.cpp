/*
 * Connects the cloud-messaging event to the push adapter. A message goes straight to the adapter
 * when one is set; otherwise it waits in _pendingPayloads until set_Adapter supplies one and the
 * list is handed over. Initialize only subscribes to the event, while RegisterForPush is a
 * separate step that needs an adapter and takes effect once.
 */
#include "platform/messaging/DDNAPushManager.h"

#include "framework/core/extensions/StringExtensions.h"
#include "platform/messaging/CloudMessagingBinding.h"
#include "platform/messaging/DDNAPushBinding.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/NativeSdk.h"

#include <algorithm>

namespace platform {

void DDNAPushManager::Initialize() {
    sdk::NativeSdk::Current().Call("DDNAPushManager", "Initialize");
    DDNAPushUtil::LogInfo(base::Format("{0}->{1}: notification enabled: {2}", "DDNAPushManager", "Initialize",
                                       IsNotificationEnabled()));
    ListenEvents();
}

void DDNAPushManager::ListenEvents() {
    DDNAPushUtil::LogInfo("DDNAPushManager->ListenEvents: listen notification events from fcm");
    CloudMessagingBinding* binding = CloudMessagingBinding::Instance();
    // A second subscription would deliver every message twice, so the flag lets only one succeed.
    // It stays false when the token is 0, and a later call can try again.
    if (binding == nullptr || _isListening) {
        return;
    }
    // Both singletons belong to the same world, so the subscription needs no undoing.
    _isListening =
        binding->AddOnReceiveMessage([this](const std::string& payload, CloudMessagingReceiveType type) {
            // The cast carries the number over, so both enums must number their members alike:
            // InLaunch is 2 in CloudMessagingReceiveType and has to be 2 in PushReceiveType.
            ReceiveMessage(payload, static_cast<PushReceiveType>(type));
        }) != 0;
}

bool DDNAPushManager::IsNotificationEnabled() const {
    return DDNAPushBinding::IsNotificationEnabled();
}

bool DDNAPushManager::IsAdapterReady() const {
    if (!_adapter) {
        DDNAPushUtil::LogError("DDNAPushManager->IsAdapterReady: adapter NOT set!");
        return false;
    }
    return true;
}

bool DDNAPushManager::RegisterForPush() {
    DDNAPushUtil::LogInfo(base::Format("{0}->{1}: start, already registered: {2}", "DDNAPushManager",
                                       "RegisterForPush", _isAlreadyRegistered));
    if (_isAlreadyRegistered) {
        return true;
    }
    // The adapter is tested first because the second condition dereferences it. A false result
    // changes no state, so the caller may try again later.
    if (!IsAdapterReady() || !_adapter->ReachedPushRegistrationPoint()) {
        DDNAPushUtil::LogWarning("DDNAPushManager->RegisterForPush: NOT reach registration point");
        return false;
    }
    _isAlreadyRegistered = true;
    sdk::NativeSdk::Current().Call("DDNAPushManager", "RegisterForPush");
    DDNAPushUtil::LogInfo(base::Format("{0}->{1}: end, registered for platform: {2}", "DDNAPushManager",
                                       "RegisterForPush",
                                       engine::RuntimePlatformName(engine::Application::platform())));
    return true;
}

// A null adapter is accepted and sends later messages back to the pending list. The field is
// assigned before the dispatch, which reads it.
void DDNAPushManager::set_Adapter(DDNAPushAdapter* adapter) {
    _adapter = adapter;
    sdk::NativeSdk::Current().Call("DDNAPushManager", "set_Adapter",
                                   adapter ? DDNAPushAdapter::TypeName : "null");
    if (adapter != nullptr) {
        DispatchPendingPayloads();
    }
}

void DDNAPushManager::ReceiveMessage(const std::string& payload, PushReceiveType receiveType) {
    DDNAPushUtil::LogInfo(base::Format("{0}->{1}: receive type: {2}, payload: {3}", "DDNAPushManager",
                                       "ReceiveMessage", PushReceiveTypeName(receiveType), DDNAPushUtil::PayloadForLog(payload)));
    if (IsAdapterReady()) {
        _adapter->ReceivePush(payload, receiveType);
        return;
    }
    AddPendingPush(payload, receiveType);
}

void DDNAPushManager::AddPendingPush(const std::string& payload, PushReceiveType receiveType) {
    DDNAPushUtil::LogInfo("DDNAPushManager->AddPendingPush: payload: " + DDNAPushUtil::PayloadForLog(payload));
    // Only the payload text is compared. If the same text comes first as InBackground and then as
    // InLaunch, one entry remains, with InBackground.
    const bool known = std::any_of(_pendingPayloads.begin(), _pendingPayloads.end(),
                                   [&](const auto& p) { return p.first == payload; });
    if (known) {
        return;
    }
    // Comes after the duplicate check, so a repeated payload does not count as an overflow. When
    // the list is full the new payload is dropped and the older ones stay.
    if (_pendingPayloads.size() >= kMaxPendingPayloads) {
        DDNAPushUtil::LogError("DDNAPushManager->AddPendingPush: too many pending payloads, dropped: " +
                               fw::StringExtensions::SSubstring(DDNAPushUtil::PayloadForLog(payload), 200));
        return;
    }
    _pendingPayloads.emplace_back(payload, receiveType);
}

void DDNAPushManager::DispatchPendingPayloads() {
    DDNAPushUtil::LogInfo(base::Format("{0}->{1}: count: {2}", "DDNAPushManager", "DispatchPendingPayloads",
                                       static_cast<int>(_pendingPayloads.size())));
    // The list is moved to a local first, because a receiver may cause another message to be
    // queued, and growing the vector during the loop would invalidate its iterators.
    auto pending = std::move(_pendingPayloads);
    // A moved-from vector has unspecified content, so it is emptied explicitly.
    _pendingPayloads.clear();
    for (const auto& [payload, type] : pending) {
        // Tested on each round, since handling one payload may clear the adapter and the next call
        // would then dereference null.
        if (!_adapter) {
            break;
        }
        _adapter->ReceivePush(payload, type);
    }
}

} // namespace platform
