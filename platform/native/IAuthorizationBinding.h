#pragma once
// IAuthorizationBinding: one platform's way to the device permissions (the Android plug-in, or the
// grant-all binding off the device). Every result action is called exactly once.

#include "platform/native/AuthorizationType.h"

#include <functional>

namespace platform {

class IAuthorizationBinding {
public:
    virtual ~IAuthorizationBinding() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void(bool)> endAction) = 0;
    virtual AuthorizationStatus GetAuthorizationStatus(AuthorizationType type) = 0;
    virtual bool ShouldRequestAuthorization(AuthorizationType type, AuthorizationStatus status) = 0;
    virtual void RequestAuthorization(AuthorizationType type, std::function<void(bool)> resultAction) = 0;
};

} // namespace platform
