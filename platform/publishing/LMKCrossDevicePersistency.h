#pragma once
// LMKCrossDevicePersistency: the cross-device key-value store of the publisher SDK bridge and its
// change events (CDPDelegate raises them). Static; state per engine world. Without an
// implementation writes do nothing and reads answer null (std::nullopt). Off the phone the store
// is this world's device of the cross-device stand-in (runtime/sdk/CrossDeviceStoreSdk.h), chosen
// at the facade's first use: its updates and store changes reach the events here, and the answers
// are recorded there.

#include "runtime/base/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class CDPResponse : std::int32_t { LOCAL = 0, REMOTE = 1, INTERNAL_LMK = 2 };
enum class CDPReason : std::int32_t { SERVER_CHANGE = 0, ACCOUNT_CHANGE = 1 };

class LMKCrossDevicePersistency {
public:
    static void SetObjectForKey(const std::string& value, const std::string& key);
    static std::optional<std::string> ObjectForKey(const std::string& key);
    // Tells the SDK which side wins after a store change.
    static void OnStoreChangeResponse(CDPResponse response);

    static base::Event<const std::vector<std::string>&>& OnCDPUpdateEvent();
    static base::Event<const std::vector<std::string>&, CDPReason>& OnCDPStoreChangeEvent();
};

} // namespace platform
