#pragma once
// The state model over the player's settings record. Every setter saves at once and returns the
// result of saving; the promotion eligibility lives in the record's open properties under
// "eligibleForPromotion". Bound as a cross-context singleton by the root injection context.

#include "framework/data/SettingsStateData.h"
#include "framework/data/StateModel.h"

#include <optional>
#include <string>

namespace fw {

class SettingsStateModel : public StateModel<SettingsStateData> {
public:
    static constexpr const char* EligibleProperty = "eligibleForPromotion";

    bool SoundOn() { return Data().sound; }
    bool MusicOn() { return Data().music; }
    bool VibrationOn() { return Data().vibration; }
    bool ToggleSound();
    bool ToggleMusic();
    bool ToogleVibration();

    bool ShowingAds() { return !Data().noAds; }
    bool SetNoAds(bool noAds);

    // The language code; none until set.
    std::optional<std::string> Language() { return Data().language; }
    bool SetLanguage(const std::string& newLang);

    // True only when the stored property is exactly "true"; a missing property is added in memory
    // with "False" (it reaches the database with the next save).
    bool EligibleForPromotion();
    bool SetPromotionEligibility(bool isEligible);
};

} // namespace fw
