#pragma once
// DynamicAnonymousSigner: the anonymous signer of DynamicAnonymous: each sign-in after a sign-out
// or a restart takes a new id, the anonymous device id stamped with the local time to the second
// ("<id>[yyyy-MM-dd-HH-mm-ss]", 24-hour clock so ids twelve hours apart differ), kept in memory
// only. The cloud save links such an identity before it unlinks an account's last one. Owned by
// the sign controller.

#include "online/client/AnonymousSigner.h"

namespace online {

class DynamicAnonymousSigner : public AnonymousSigner {
public:
    SignMode Mode() const override { return SignMode::DynamicAnonymous; }
    std::string DeviceId() const override;
    std::string SavedId() const override { return savedId_; }
    void set_SavedId(const std::string& id) override { savedId_ = id; }
    std::string TypeName() const override { return "DynamicAnonymousSigner"; }

private:
    std::string savedId_;
};

} // namespace online
