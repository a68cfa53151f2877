/*
 * Reads and writes go to the native SDK or to a simulated device, picked at first use and cached
 * in CrossDeviceState. Listeners subscribe to the same two events either way: CDPDelegate raises
 * them for SDK messages, and relays raise them for the simulated device. Every public method
 * therefore resolves the implementation before it touches the state.
 */
#include "platform/publishing/LMKCrossDevicePersistency.h"

#include "platform/publishing/LMKImpl.h"
#include "runtime/sdk/CrossDeviceStoreSdk.h"
#include "runtime/sdk/PublisherSdk.h"

#include <memory>

namespace platform {

namespace {

struct CrossDeviceState {
    std::optional<lmk::ImplKind> impl;
    base::Event<const std::vector<std::string>&> update;
    base::Event<const std::vector<std::string>&, CDPReason> storeChange;
    // The simulated store: this world's device of the cross-device stand-in, whose events are
    // relayed to the facade's, as the receiver relays the SDK's messages.
    std::shared_ptr<sdk::CrossDeviceStoreSdk::Device> device;
    // Declared last so that it is destroyed first: the subscriptions go while the events and the
    // device they refer to still exist.
    std::vector<base::Subscription> relays;
};

CrossDeviceState& CrossDevice() {
    return lmk::State<CrossDeviceState>();
}

lmk::ImplKind LMKCrossDevicePersistencyImpl() {
    auto& impl = CrossDevice().impl;
    // Runs once per state, so the relays are subscribed once; a second pass would deliver each
    // change twice.
    if (!impl) {
        impl = lmk::Choose("LMKCrossDevicePersistency", sdk::PublisherSdk::kCrossDevicePersistency,
                           lmk::ImplKind::Simulated);
        if (*impl == lmk::ImplKind::Simulated) {
            // The relay lambdas keep this raw pointer, and their subscriptions live in the same
            // state object, so the state must stay at a fixed address.
            CrossDeviceState* state = &CrossDevice();
            state->device = sdk::CrossDeviceStoreSdk::Current().ThisDevice();
            state->relays.push_back(state->device->Updated().SubscribeScoped(
                [state](const std::vector<std::string>& keys) { state->update.Invoke(keys); }));
            state->relays.push_back(state->device->StoreChanged().SubscribeScoped(
                [state](const std::vector<std::string>& keys, int reason) {
                    // The same mapping as in CDPDelegate: 1 is an account change, any other number
                    // a server change.
                    state->storeChange.Invoke(keys, reason == 1 ? CDPReason::ACCOUNT_CHANGE : CDPReason::SERVER_CHANGE);
                }));
        }
    }
    return *impl;
}

} // namespace

void LMKCrossDevicePersistency::SetObjectForKey(const std::string& value, const std::string& key) {
    switch (LMKCrossDevicePersistencyImpl()) {
    case lmk::ImplKind::Native:
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kCrossDevicePersistency, "setObjectForKey",
                                          {value, key});
        break;
    case lmk::ImplKind::Simulated:
        // The device is set here because the switch has just resolved the implementation, which
        // fills it in the simulated case.
        CrossDevice().device->SetObjectForKey(value, key);
        break;
    case lmk::ImplKind::None:
        break;
    }
}

std::optional<std::string> LMKCrossDevicePersistency::ObjectForKey(const std::string& key) {
    switch (LMKCrossDevicePersistencyImpl()) {
    case lmk::ImplKind::Native: {
        sdk::NativeValue value = sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kCrossDevicePersistency,
                                                                   "objectForKey", {key});
        // An answer of any type other than text is treated as no value.
        if (const auto* text = std::get_if<std::string>(&value)) {
            return *text;
        }
        return std::nullopt;
    }
    case lmk::ImplKind::Simulated:
        return CrossDevice().device->ObjectForKey(key);
    case lmk::ImplKind::None:
        break;
    }
    return std::nullopt;
}

void LMKCrossDevicePersistency::OnStoreChangeResponse(CDPResponse response) {
    switch (LMKCrossDevicePersistencyImpl()) {
    case lmk::ImplKind::Native:
        // The response travels as its number, so REMOTE is sent as 1.
        sdk::PublisherSdk::Current().Call(sdk::PublisherSdk::kCrossDevicePersistency, "onStoreChangeResponse",
                                          {static_cast<long long>(response)});
        break;
    case lmk::ImplKind::Simulated:
        CrossDevice().device->OnStoreChangeResponse(static_cast<int>(response));
        break;
    case lmk::ImplKind::None:
        break;
    }
}

base::Event<const std::vector<std::string>&>& LMKCrossDevicePersistency::OnCDPUpdateEvent() {
    // Called for its side effect: a listener that subscribes before any read or write would
    // otherwise find no relays and miss the simulated device's changes.
    LMKCrossDevicePersistencyImpl();
    return CrossDevice().update;
}

base::Event<const std::vector<std::string>&, CDPReason>& LMKCrossDevicePersistency::OnCDPStoreChangeEvent() {
    LMKCrossDevicePersistencyImpl();
    return CrossDevice().storeChange;
}

} // namespace platform
