#include "runtime/sdk/CrossDeviceStoreSdk.h"

#include "runtime/engine/core/Engine.h"

#include <algorithm>

namespace sdk {

namespace {
// The world's account: made shared so that devices can keep a weak link to it.
struct AccountHolder {
    std::shared_ptr<CrossDeviceStoreSdk> account = std::make_shared<CrossDeviceStoreSdk>();
};
} // namespace

CrossDeviceStoreSdk& CrossDeviceStoreSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return *e->Service<AccountHolder>().account;
    }
    static AccountHolder fallback;
    return *fallback.account;
}

std::shared_ptr<CrossDeviceStoreSdk::Device> CrossDeviceStoreSdk::Connect(const std::string& name) {
    auto device = std::make_shared<Device>(weak_from_this(), name);
    devices_.erase(std::remove_if(devices_.begin(), devices_.end(), [](const auto& d) { return d.expired(); }),
                   devices_.end());
    devices_.push_back(device);
    return device;
}

std::shared_ptr<CrossDeviceStoreSdk::Device> CrossDeviceStoreSdk::ThisDevice() {
    if (!thisDevice_) {
        thisDevice_ = Connect("this device");
    }
    return thisDevice_;
}

void CrossDeviceStoreSdk::Device::SetObjectForKey(const std::string& value, const std::string& key) {
    auto account = account_.lock();
    if (!account) {
        return;
    }
    account->values_[key] = value;
    // Copied first: a listener may connect or drop devices.
    std::vector<std::shared_ptr<Device>> others;
    for (const auto& weak : account->devices_) {
        if (auto device = weak.lock(); device && device.get() != this) {
            others.push_back(device);
        }
    }
    for (const auto& device : others) {
        device->Hear({key});
    }
}

std::optional<std::string> CrossDeviceStoreSdk::Device::ObjectForKey(const std::string& key) const {
    auto account = account_.lock();
    if (!account) {
        return std::nullopt;
    }
    auto it = account->values_.find(key);
    if (it == account->values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void CrossDeviceStoreSdk::Device::Hear(const std::vector<std::string>& keys) {
    heard_.insert(heard_.end(), keys.begin(), keys.end());
    updated_.Invoke(keys);
}

} // namespace sdk
