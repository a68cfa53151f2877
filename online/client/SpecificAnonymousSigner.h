#pragma once
// SpecificAnonymousSigner: an anonymous signer of PersistentAnonymous with a fixed device id
// (SpecificDeviceId, else the device's own), kept in memory only; test set-ups register it in
// place of the persistent signer. Owned by the sign controller.

#include "online/client/AnonymousSigner.h"

namespace online {

class SpecificAnonymousSigner : public AnonymousSigner {
public:
    SignMode Mode() const override { return SignMode::PersistentAnonymous; }
    std::string DeviceId() const override {
        return specificDeviceId_.empty() ? AnonymousSigner::DeviceId() : specificDeviceId_;
    }
    std::string SavedId() const override { return savedId_; }
    void set_SavedId(const std::string& id) override { savedId_ = id; }
    std::string TypeName() const override { return "SpecificAnonymousSigner"; }

    const std::string& SpecificDeviceId() const { return specificDeviceId_; }
    void set_SpecificDeviceId(std::string id) { specificDeviceId_ = std::move(id); }

private:
    std::string savedId_;
    std::string specificDeviceId_;
};

} // namespace online
