/*
 * Keeps the latest consent state and raises events on each scripted report, storing the state
 * before the listeners run.
 */
#include "runtime/sdk/PrivacyConsentSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

PrivacyConsentSdk& PrivacyConsentSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<PrivacyConsentSdk>();
    }
    static PrivacyConsentSdk fallback;
    return fallback;
}

// A listener of the ready event still reads the previous ConsentType.
void PrivacyConsentSdk::ReportReady(int type) {
    ready_ = true;
    readyEvent_.Invoke();
    ReportConsent(type);
}

void PrivacyConsentSdk::ReportConsent(int type) {
    type_ = type;
    consentUpdated_.Invoke(type);
}

} // namespace sdk
