#pragma once
// ICDPBridge: how CDPControl reaches the cross-device store: its update and store-change events,
// its values and the answer to a store change (true: the remote side wins).

#include "runtime/base/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace online {

class ICDPBridge {
public:
    using UpdateHandler = std::function<void(const std::vector<std::string>& keys)>;
    using StoreChangeHandler = std::function<void(const std::vector<std::string>& keys, bool serverChange)>;

    virtual ~ICDPBridge() = default;
    // Add answers a token for the matching remove.
    virtual base::EventToken AddOnCDPUpdateEvent(UpdateHandler handler) = 0;
    virtual void RemoveOnCDPUpdateEvent(base::EventToken token) = 0;
    virtual base::EventToken AddOnCDPStoreChangeEvent(StoreChangeHandler handler) = 0;
    virtual void RemoveOnCDPStoreChangeEvent(base::EventToken token) = 0;
    virtual void SetObjectForKey(const std::string& obj, const std::string& key) = 0;
    // The empty string when the key holds nothing.
    virtual std::string ObjectForKey(const std::string& key) = 0;
    virtual void OnStoreChangeResponse(bool remote) = 0;
};

} // namespace online
