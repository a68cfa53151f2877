#pragma once
// CDPLmkBridge: the cross-device seam over the publisher SDK's store (LMKCrossDevicePersistency).
// Update handlers go to the SDK directly; store-change handlers gather here, and the bridge
// listens at the SDK only while it has one (once, however many). Plain object owned by CDPControl.

#include "online/save/game/ICDPBridge.h"
#include "platform/publishing/LMKCrossDevicePersistency.h"
#include "runtime/base/Event.h"

namespace online {

class CDPLmkBridge : public ICDPBridge {
public:
    base::EventToken AddOnCDPUpdateEvent(UpdateHandler handler) override;
    void RemoveOnCDPUpdateEvent(base::EventToken token) override;
    base::EventToken AddOnCDPStoreChangeEvent(StoreChangeHandler handler) override;
    void RemoveOnCDPStoreChangeEvent(base::EventToken token) override;
    void SetObjectForKey(const std::string& obj, const std::string& key) override;
    std::string ObjectForKey(const std::string& key) override;
    // REMOTE for true, LOCAL for false.
    void OnStoreChangeResponse(bool remote) override;

protected:
    // The SDK's store change: serverChange is reason SERVER_CHANGE.
    virtual void OnLmkCDPStoreChangeEvent(const std::vector<std::string>& keys, platform::CDPReason reason);

private:
    base::Event<const std::vector<std::string>&, bool> _onCDPStoreChangeEvent;
    // Listening at the SDK's store-change event; ends with the bridge.
    base::Subscription _sdkStoreChange;
};

} // namespace online
