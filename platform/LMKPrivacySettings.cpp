#include "platform/LMKPrivacySettings.h"

#include "runtime/sdk/PrivacyConsentSdk.h"

namespace platform {

void LMKPrivacySettings::SetAge(int age) {
    sdk::PrivacyConsentSdk::Current().SetAge(age);
}

} // namespace platform
