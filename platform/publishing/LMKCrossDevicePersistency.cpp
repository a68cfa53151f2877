#include "platform/publishing/LMKCrossDevicePersistency.h"

#include "platform/publishing/LMKImpl.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/sdk/PublisherSdk.h"

namespace platform {

namespace {

struct CrossDeviceState {
    std::optional<lmk::ImplKind> impl;
    base::Event<const std::vector<std::string>&> update;
    base::Event<const std::vector<std::string>&, CDPReason> storeChange;
};

CrossDeviceState& CrossDevice() {
    return lmk::State<CrossDeviceState>();
}

lmk::ImplKind Impl() {
    auto& impl = CrossDevice().impl;
    if (!impl) {
        impl = lmk::Choose("LMKCrossDevicePersistency", sdk::PublisherSdk::kCrossDevicePersistency,
                           lmk::ImplKind::Simulated);
    }
    return *impl;
}

// The simulated store keeps its values in the prefs under this prefix.
std::string SimulatedKey(const std::string& key) {
    return "lmkCDP_" + key;
}

} // namespace

void LMKCrossDevicePersistency::SetObjectForKey(const std::string& value, const std::string& key) {
    switch (Impl()) {
    case lmk::ImplKind::Native:
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kCrossDevicePersistency, "setObjectForKey",
                                          {value, key});
        break;
    case lmk::ImplKind::Simulated:
        engine::PlayerPrefs::SetString(SimulatedKey(key), value);
        break;
    case lmk::ImplKind::None:
        break;
    }
}

std::optional<std::string> LMKCrossDevicePersistency::ObjectForKey(const std::string& key) {
    switch (Impl()) {
    case lmk::ImplKind::Native: {
        sdk::NativeValue value = sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kCrossDevicePersistency,
                                                                   "objectForKey", {key});
        if (const auto* text = std::get_if<std::string>(&value)) {
            return *text;
        }
        return std::nullopt;
    }
    case lmk::ImplKind::Simulated:
        if (engine::PlayerPrefs::HasKey(SimulatedKey(key))) {
            return engine::PlayerPrefs::GetString(SimulatedKey(key));
        }
        return std::nullopt;
    case lmk::ImplKind::None:
        break;
    }
    return std::nullopt;
}

void LMKCrossDevicePersistency::OnStoreChangeResponse(CDPResponse response) {
    if (Impl() == lmk::ImplKind::Native) {
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kCrossDevicePersistency, "onStoreChangeResponse",
                                          {static_cast<long long>(response)});
    }
}

base::Event<const std::vector<std::string>&>& LMKCrossDevicePersistency::OnCDPUpdateEvent() {
    return CrossDevice().update;
}

base::Event<const std::vector<std::string>&, CDPReason>& LMKCrossDevicePersistency::OnCDPStoreChangeEvent() {
    return CrossDevice().storeChange;
}

} // namespace platform
