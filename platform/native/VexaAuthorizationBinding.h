#pragma once
// VexaAuthorizationBinding: the device permissions off the device: everything is granted at once.
// Owned by AuthorizationBinding.

#include "platform/native/IAuthorizationBinding.h"

namespace platform {

class VexaAuthorizationBinding : public IAuthorizationBinding {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void(bool)> endAction) override;
    AuthorizationStatus GetAuthorizationStatus(AuthorizationType) override {
        return AuthorizationStatus::Authorized;
    }
    bool ShouldRequestAuthorization(AuthorizationType, AuthorizationStatus) override { return true; }
    void RequestAuthorization(AuthorizationType type, std::function<void(bool)> resultAction) override;
};

} // namespace platform
