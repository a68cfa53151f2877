#pragma once
// AuthorizationBinding: the game's one way to the device permissions. It picks its platform's
// binding once, when it is first used (the Android plug-in's binding on Android, the grant-all
// binding elsewhere), and forwards every call to it. Plain-object singleton; main thread only.
//
//     auto* device = platform::AuthorizationBinding::Instance();
//     if (device->GetAuthorizationStatus(platform::AuthorizationType::Camera) != ...Authorized) ...

#include "platform/native/AndroidAuthorizationBinding.h"
#include "platform/native/IAuthorizationBinding.h"
#include "platform/native/VexaAuthorizationBinding.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>

namespace platform {

class AuthorizationBinding : public studio::GeneralDefaultSingleton<AuthorizationBinding>,
                             public studio::ISingletonCreateHandler {
public:
    void OnSingletonCreated() override;

    bool IsInitialized();
    void Initialize(std::function<void(bool)> endAction);
    AuthorizationStatus GetAuthorizationStatus(AuthorizationType type);
    bool ShouldRequestAuthorization(AuthorizationType type, AuthorizationStatus status);
    void RequestAuthorization(AuthorizationType type, std::function<void(bool)> resultAction);

private:
    // The binding picked at creation; the grant-all one when the Android binding is gone.
    IAuthorizationBinding& Impl();

    bool _android = false;
    engine::Ref<AndroidAuthorizationBinding> _androidImpl;
    std::unique_ptr<VexaAuthorizationBinding> _vexaImpl = std::make_unique<VexaAuthorizationBinding>();
};

} // namespace platform
