/*
 * Picks the server mode at load time and keeps it in per-world state for CurrentMode. Saving
 * writes only the preference, so a choice has no effect until the next LoadBEModeType.
 */
#include "online/liveops/BEModeTypeControl.h"

#include "framework/core/logging/SecretMasker.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/liveops/BELogger.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct ModeState {
    BEModeType mode = BEModeType::QA;
    bool storedQARefused = false; // logged once
};
} // namespace

std::string BEModeTypeName(BEModeType mode) {
    switch (mode) {
    case BEModeType::Live:
        return "Live";
    case BEModeType::Staging:
        return "Staging";
    case BEModeType::QA:
        return "QA";
    }
    // Reached only by a value outside the enum.
    return "Live";
}

std::optional<BEModeType> ParseBEModeType(std::string_view name) {
    // Comparing with BEModeTypeName keeps both directions in step. The match is exact, so "live"
    // gives none, and a new mode must be added to this list too.
    for (BEModeType mode : {BEModeType::Live, BEModeType::Staging, BEModeType::QA}) {
        if (name == BEModeTypeName(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

void BEModeTypeControl::SaveBEModeType(BEModeType mode) {
    engine::PlayerPrefs::SetString(kPrefsKey, BEModeTypeName(mode));
}

BEModeType BEModeTypeControl::LoadBEModeType() {
    BEModeType mode = BEModeType::Live;
    // Checked first, so a forced QA leaves the stored choice unread and unchanged.
    if (studio::BEDebugData::IsQAMode()) {
        mode = BEModeType::QA;
    } else if (engine::PlayerPrefs::HasKey(kPrefsKey)) {
        const std::string stored = engine::PlayerPrefs::GetString(kPrefsKey);
        if (auto parsed = ParseBEModeType(stored)) {
            mode = *parsed;
            // No control of a store build reaches QA: a stored one came from a development build.
            if (mode == BEModeType::QA && !fw::BuildSettings::IsDevelopmentBuild()) {
                // Only the mode in use changes; the preference still says "QA", so each later load
                // comes through here again.
                mode = BEModeType::Live;
                // A reference into the per-world state, so the flag outlasts this call and the
                // error is logged once per world.
                bool& logged = studio::detail::World<ModeState>().storedQARefused;
                if (!logged) {
                    logged = true;
                    BELogger::LogError("stored backend mode \"QA\" is not used by a store build, using Live");
                }
            }
        } else {
            // The stored text is outside input: a mode name is short, anything longer shows its length.
            BELogger::LogError("unknown stored backend mode \"" +
                               fw::SecretMasker::MaskOutsideText(stored, 64) + "\", using Live");
        }
    }
    // Stored after the checks, so CurrentMode does not report a refused QA.
    studio::detail::World<ModeState>().mode = mode;
    return mode;
}

BEModeType BEModeTypeControl::CurrentMode() { return studio::detail::World<ModeState>().mode; }

} // namespace online
