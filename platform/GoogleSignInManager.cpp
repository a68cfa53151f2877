#include "platform/GoogleSignInManager.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/NativeSdk.h"

namespace platform {

void GoogleSignInManager::set_Service(std::shared_ptr<IGoogleSignInService> service) {
    _service = std::move(service);
    sdk::NativeSdk::Current().Call("GoogleSignInManager", "set_Service",
                                   _service ? _service->TypeName() : "null");
}

bool GoogleSignInManager::IsSignedIn() const {
    return _service && _service->IsSignedIn();
}

void GoogleSignInManager::SignIn(bool manually, IGoogleSignInService::SignInAction endAction) {
    if (!_service) {
        engine::Debug::LogWarning("GoogleSignInManager->SignIn: service NOT set");
        if (endAction) {
            endAction(SignInStatus::Canceled);
        }
        return;
    }
    // The service may go (a new one installed) before it answers; keep it for the call.
    auto service = _service;
    service->SignIn(manually, std::move(endAction));
}

void GoogleSignInManager::RequestAccessToken(IGoogleSignInService::TokenAction endAction) {
    if (!_service) {
        if (endAction) {
            endAction(nullptr);
        }
        return;
    }
    auto service = _service;
    service->RequestAccessToken(std::move(endAction));
}

void GoogleSignInManager::RequestPlayerInfo(IGoogleSignInService::PlayerInfoAction endAction) {
    if (!_service) {
        if (endAction) {
            endAction(nullptr);
        }
        return;
    }
    auto service = _service;
    service->RequestPlayerInfo(std::move(endAction));
}

void GoogleSignInManager::SignOut() {
    if (_service) {
        auto service = _service;
        service->SignOut();
    }
}

} // namespace platform
