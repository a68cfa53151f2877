/*
 * Turns a birth year into an age that goes both to the prefs and to the SDK. The audience mode
 * comes from the SDK's age gate alone, not from the stored age.
 */
#include "platform/publishing/LpxAudienceProvider.h"

#include "runtime/base/DateTime.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

namespace platform {

void LpxAudienceProvider::SetBirthYear(int birthYear) {
    // Only calendar years are subtracted: 2012 given during 2024 stores 12, whether or not the
    // birthday has passed.
    const int age = base::DateTime::Now().Year() - birthYear;
    if (age < 0) {
        engine::Debug::LogWarning("LpxAudienceProvider::SetBirthYear: birth year " +
                                  std::to_string(birthYear) + " is in the future; ignored");
        return;
    }
    engine::PlayerPrefs::SetInt(kPlayerAgeKey, age);
    LMKPrivacySettings::SetAge(age);
}

int LpxAudienceProvider::GetAge() const {
    // -1 means that no age has been stored; 0 is a valid age.
    return engine::PlayerPrefs::GetInt(kPlayerAgeKey, -1);
}

AudienceMode LpxAudienceProvider::GetAudienceMode() const {
    return LMKPrivacySettings::ShouldShowAgeGate() ? AudienceMode::MIXED_UNKNOWN : AudienceMode::CHILDREN;
}

} // namespace platform
