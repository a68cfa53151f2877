#pragma once
// The player's framework settings, one persisted record (state "settingsState"): sound, music and
// vibration switches, whether advertising was bought off, the chosen language and open properties
// such as eligibility for a promotion. A new player has every switch on and no-ads off. Owned by
// SettingsStateModel, which hands out copies.

#include "framework/data/GenericPropertyData.h"
#include "framework/data/IStateData.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {

struct SettingsStateData : IStateData {
    bool sound = true;
    bool music = true;
    bool vibration = true;
    bool noAds = false;
    std::optional<std::string> language;
    std::vector<GenericPropertyData> properties;

    std::string GetStateName() const override { return "settingsState"; }
    // "SettingsStateData: Sound:True, Music:True, Vibration:True, NoAds:False,\n\tProperties:[...]".
    std::string ToLogString() const override;
    SettingsStateData Clone() const { return *this; }

    HF_JSON_FIELDS(SettingsStateData, sound, music, vibration, noAds, language, properties)
};

} // namespace fw
