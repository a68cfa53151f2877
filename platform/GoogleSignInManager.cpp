/*
 * Sends each sign-in request to the installed service, or answers it here when none is installed.
 * Every request tests the service first: without one it logs a warning and gives the negative
 * answer itself; with one it logs the service's type and passes the call on. The caller's callback
 * is moved into the service, so from then on the answer comes from the service.
 */
#include "platform/GoogleSignInManager.h"

#include "platform/services/GoogleSignInUtil.h"
#include "runtime/sdk/NativeSdk.h"

namespace platform {

namespace {

using Level = GoogleSignInUtil::Level;

// The method name is joined to the class name, so "SignIn" is logged under
// "GoogleSignInManager->SignIn".
void GoogleSignInManagerLog(Level level, const char* method, const std::string& message) {
    GoogleSignInUtil::Log(level, std::string("GoogleSignInManager->") + method, message);
}

} // namespace

void GoogleSignInManager::set_Service(std::shared_ptr<IGoogleSignInService> service) {
    // Drops this manager's hold on the previous service; a request still running keeps its own
    // copy until it returns.
    _service = std::move(service);
    // A null service is accepted and reported as "null"; later requests then take their no-service
    // path.
    sdk::NativeSdk::Current().Call("GoogleSignInManager", "set_Service",
                                   _service ? _service->TypeName() : "null");
}

bool GoogleSignInManager::IsSignedIn() const {
    if (!_service) {
        GoogleSignInManagerLog(Level::Warning, "IsSignedIn", "service NOT set");
        return false;
    }
    GoogleSignInManagerLog(Level::Verbose, "IsSignedIn", "service type:" + _service->TypeName());
    return _service->IsSignedIn();
}

void GoogleSignInManager::SignIn(bool manually, IGoogleSignInService::SignInAction endAction) {
    if (!_service) {
        GoogleSignInManagerLog(Level::Warning, "SignIn", "service NOT set");
        // Calling an empty std::function throws, so a caller that wants no answer may pass one.
        // Otherwise the answer arrives before SignIn returns.
        if (endAction) {
            endAction(SignInStatus::Canceled);
        }
        return;
    }
    GoogleSignInManagerLog(Level::Verbose, "SignIn", "service type: " + _service->TypeName());
    // The service may go (a new one installed) before it answers; keep it for the call.
    auto service = _service;
    service->SignIn(manually, std::move(endAction));
}

void GoogleSignInManager::RequestAccessToken(IGoogleSignInService::TokenAction endAction) {
    if (!_service) {
        GoogleSignInManagerLog(Level::Warning, "RequestAccessToken", "service NOT set");
        if (endAction) {
            endAction(nullptr);
        }
        return;
    }
    GoogleSignInManagerLog(Level::Verbose, "RequestAccessToken", "service type: " + _service->TypeName());
    // Held as in SignIn, in case the request leads to another service being installed.
    auto service = _service;
    service->RequestAccessToken(std::move(endAction));
}

void GoogleSignInManager::RequestPlayerInfo(IGoogleSignInService::PlayerInfoAction endAction) {
    if (!_service) {
        GoogleSignInManagerLog(Level::Warning, "RequestPlayerInfo", "service NOT set");
        if (endAction) {
            endAction(nullptr);
        }
        return;
    }
    GoogleSignInManagerLog(Level::Verbose, "RequestPlayerInfo", "service type: " + _service->TypeName());
    auto service = _service;
    service->RequestPlayerInfo(std::move(endAction));
}

void GoogleSignInManager::SignOut() {
    if (!_service) {
        GoogleSignInManagerLog(Level::Warning, "SignOut", "service NOT set");
        return;
    }
    GoogleSignInManagerLog(Level::Verbose, "SignOut", "service type:" + _service->TypeName());
    auto service = _service;
    service->SignOut();
}

} // namespace platform
