#include "platform/AdQualityManager.h"

#include "runtime/sdk/NativeSdk.h"

namespace platform {

void AdQualityManager::Initialize() {
    sdk::NativeSdk::Current().Call("AdQualityManager", "Initialize");
}

void AdQualityManager::SetUserConsent(bool consent) {
    _consent = consent;
    sdk::NativeSdk::Current().Call("AdQualityManager", "SetUserConsent", consent ? "true" : "false");
}

} // namespace platform
