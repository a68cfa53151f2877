#pragma once
// CrossDeviceStoreSdk: the stand-in of the publisher SDK's cross-device key-value store: one store
// of text values under text keys, shared by the devices of one platform account. A device that
// writes a key tells every other connected device, which hears the keys as an update. The SDK's
// store-change question (the account or the server changed the store) is scripted per device;
// the device's LOCAL (0) or REMOTE (1) answer is recorded in order. One account per engine world,
// whose "this device" is what the game's cross-device facade talks to; tests connect further
// devices to the same account (or give the world another device). Main thread only.
//
//     auto& account = sdk::CrossDeviceStoreSdk::Current();
//     auto other = account.Connect("tablet");
//     other->SetObjectForKey("{...}", "cdpState");   // this device hears ["cdpState"] updated
//     account.ThisDevice()->ReportStoreChange({"cdpState"}, 0);
//     account.ThisDevice()->Responses();              // [1] once the game answered REMOTE

#include "runtime/base/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class CrossDeviceStoreSdk : public std::enable_shared_from_this<CrossDeviceStoreSdk> {
public:
    class Device {
    public:
        Device(std::weak_ptr<CrossDeviceStoreSdk> account, std::string name)
            : account_(std::move(account)), name_(std::move(name)) {}

        const std::string& Name() const { return name_; }
        // Stores the value; the other devices of the account hear the key updated.
        void SetObjectForKey(const std::string& value, const std::string& key);
        // None when the key was never written.
        std::optional<std::string> ObjectForKey(const std::string& key) const;
        // The game's answer to a store change: 0 LOCAL, 1 REMOTE.
        void OnStoreChangeResponse(int response) { responses_.push_back(response); }

        base::Event<const std::vector<std::string>&>& Updated() { return updated_; }
        base::Event<const std::vector<std::string>&, int>& StoreChanged() { return storeChanged_; }

        // --- Script and record ---
        // The SDK asks this device which side wins for the keys (reason 0 server change, 1 account
        // change).
        void ReportStoreChange(const std::vector<std::string>& keys, int reason) { storeChanged_.Invoke(keys, reason); }
        const std::vector<int>& Responses() const { return responses_; }
        // Keys this device heard updated, in order.
        const std::vector<std::string>& HeardUpdates() const { return heard_; }

    private:
        friend class CrossDeviceStoreSdk;
        void Hear(const std::vector<std::string>& keys);

        std::weak_ptr<CrossDeviceStoreSdk> account_;
        std::string name_;
        std::vector<int> responses_;
        std::vector<std::string> heard_;
        base::Event<const std::vector<std::string>&> updated_;
        base::Event<const std::vector<std::string>&, int> storeChanged_;
    };

    // The account of the current engine's world (a process-wide fallback without an engine).
    static CrossDeviceStoreSdk& Current();

    // A new device of this account.
    std::shared_ptr<Device> Connect(const std::string& name);
    // The device the game of this world is; made on first use.
    std::shared_ptr<Device> ThisDevice();
    void set_ThisDevice(std::shared_ptr<Device> device) { thisDevice_ = std::move(device); }

    // The stored values (what the account holds now).
    const std::map<std::string, std::string>& Values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
    std::vector<std::weak_ptr<Device>> devices_;
    std::shared_ptr<Device> thisDevice_;
};

} // namespace sdk
