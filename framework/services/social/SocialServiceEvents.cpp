/*
 * Waits for one sign-in answer and passes it on as a signal, then stops listening. A failed answer
 * counts too: it is dispatched with false and ends the wait.
 */
#include "framework/services/social/SocialServiceEvents.h"

#include "framework/core/logging/CoreLogger.h"

namespace fw {

SocialServiceEvents::~SocialServiceEvents() {
    // The listener captures this, so one still registered must be removed before the object goes.
    // Zero means none is registered.
    if (_listener != 0 && socialService) {
        socialService->remove_onAuthenticateEvent(_listener);
    }
}

void SocialServiceEvents::OnPostConstruct() {
    if (!socialService) {
        return;
    }
    if (socialService->IsAuthenticated()) {
        OnAuthenticate(true);
        return;
    }
    _listener = socialService->add_onAuthenticateEvent([this](bool success) { OnAuthenticate(success); });
}

void SocialServiceEvents::OnAuthenticate(bool success) {
    CoreLogger::LogDebug("SocialServiceEvents",
                         std::string("OnAuthenticate ") + (success ? "True" : "False"));
    if (_listener != 0) {
        socialService->remove_onAuthenticateEvent(_listener);
        _listener = 0;
    }
    if (authenticateSignal) {
        authenticateSignal->Dispatch(success, socialService->SocialId());
    }
}

} // namespace fw
