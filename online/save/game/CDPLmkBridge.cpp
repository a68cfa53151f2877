/*
 * Forwards the game's store calls to the SDK's static store and carries its events back. A store
 * change travels from the SDK through one scoped subscription to OnLmkCDPStoreChangeEvent, which
 * turns the reason into a bool and fans it out to the handlers gathered here.
 */
#include "online/save/game/CDPLmkBridge.h"

namespace online {

base::EventToken CDPLmkBridge::AddOnCDPUpdateEvent(UpdateHandler handler) {
    return platform::LMKCrossDevicePersistency::OnCDPUpdateEvent().Subscribe(std::move(handler));
}

void CDPLmkBridge::RemoveOnCDPUpdateEvent(base::EventToken token) {
    platform::LMKCrossDevicePersistency::OnCDPUpdateEvent().Unsubscribe(token);
}

base::EventToken CDPLmkBridge::AddOnCDPStoreChangeEvent(StoreChangeHandler handler) {
    base::EventToken token = _onCDPStoreChangeEvent.Subscribe(std::move(handler));
    // The new handler is already counted. The first one opens the SDK subscription; a second finds
    // it active and opens no other, which would deliver each change twice.
    if (!_sdkStoreChange.active() && _onCDPStoreChangeEvent.ListenerCount() > 0) {
        _sdkStoreChange = platform::LMKCrossDevicePersistency::OnCDPStoreChangeEvent().SubscribeScoped(
            [this](const std::vector<std::string>& keys, platform::CDPReason reason) {
                OnLmkCDPStoreChangeEvent(keys, reason);
            });
    }
    return token;
}

void CDPLmkBridge::RemoveOnCDPStoreChangeEvent(base::EventToken token) {
    _onCDPStoreChangeEvent.Unsubscribe(token);
    // The SDK subscription is dropped with the last handler; a later Add opens it again.
    if (_onCDPStoreChangeEvent.ListenerCount() == 0) {
        _sdkStoreChange.Reset();
    }
}

void CDPLmkBridge::OnLmkCDPStoreChangeEvent(const std::vector<std::string>& keys, platform::CDPReason reason) {
    // An ACCOUNT_CHANGE reaches the handlers as false.
    _onCDPStoreChangeEvent.Invoke(keys, reason == platform::CDPReason::SERVER_CHANGE);
}

void CDPLmkBridge::SetObjectForKey(const std::string& obj, const std::string& key) {
    platform::LMKCrossDevicePersistency::SetObjectForKey(obj, key);
}

std::string CDPLmkBridge::ObjectForKey(const std::string& key) {
    // Callers cannot tell a key without a value from one holding "".
    return platform::LMKCrossDevicePersistency::ObjectForKey(key).value_or("");
}

void CDPLmkBridge::OnStoreChangeResponse(bool remote) {
    platform::LMKCrossDevicePersistency::OnStoreChangeResponse(remote ? platform::CDPResponse::REMOTE
                                                                      : platform::CDPResponse::LOCAL);
}

} // namespace online
