#include "platform/native/AuthorizationBinding.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

namespace platform {

void AuthorizationBinding::OnSingletonCreated() {
    _android = engine::Application::platform() == engine::RuntimePlatform::Android;
    if (_android) {
        _androidImpl = AndroidAuthorizationBinding::Instance();
    }
}

IAuthorizationBinding& AuthorizationBinding::Impl() {
    if (_android) {
        if (!_androidImpl.IsAlive()) {
            _androidImpl = AndroidAuthorizationBinding::Instance();
        }
        if (AndroidAuthorizationBinding* android = _androidImpl.get()) {
            return *android;
        }
        engine::Debug::LogWarning(
            "AuthorizationBinding: no Android binding (quitting); every permission granted");
    }
    return *_vexaImpl;
}

bool AuthorizationBinding::IsInitialized() {
    return Impl().IsInitialized();
}

void AuthorizationBinding::Initialize(std::function<void(bool)> endAction) {
    Impl().Initialize(std::move(endAction));
}

AuthorizationStatus AuthorizationBinding::GetAuthorizationStatus(AuthorizationType type) {
    return Impl().GetAuthorizationStatus(type);
}

bool AuthorizationBinding::ShouldRequestAuthorization(AuthorizationType type, AuthorizationStatus status) {
    return Impl().ShouldRequestAuthorization(type, status);
}

void AuthorizationBinding::RequestAuthorization(AuthorizationType type,
                                                std::function<void(bool)> resultAction) {
    Impl().RequestAuthorization(type, std::move(resultAction));
}

} // namespace platform
