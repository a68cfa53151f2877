/*
 * Each change edits the live record through Data(), which loads it first when none is held, and
 * then calls Save() to write the whole record. When Save() answers false the change still stays in
 * memory.
 */
#include "framework/data/SettingsStateModel.h"

#include "framework/data/GenericPropertyListExtensions.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

namespace {
const char* SettingsStateModelFlag(bool value) {
    return value ? "True" : "False";
}
} // namespace

std::string SettingsStateData::ToLogString() const {
    std::string list = "[";
    for (std::size_t i = 0; i < properties.size(); ++i) {
        list += (i ? "," : "") + properties[i].ToString();
    }
    list += "]";
    return std::string("SettingsStateData: Sound:") + SettingsStateModelFlag(sound) + ", Music:" + SettingsStateModelFlag(music) +
           ", Vibration:" + SettingsStateModelFlag(vibration) + ", NoAds:" + SettingsStateModelFlag(noAds) + ",\n\tProperties:" + list;
}

bool SettingsStateModel::ToggleSound() {
    // The result tells whether saving worked, not the switch's new position: starting from on,
    // true means sound is now off.
    Data().sound = !Data().sound;
    return Save();
}

bool SettingsStateModel::ToggleMusic() {
    Data().music = !Data().music;
    return Save();
}

bool SettingsStateModel::ToogleVibration() {
    Data().vibration = !Data().vibration;
    return Save();
}

bool SettingsStateModel::SetNoAds(bool noAds) {
    Data().noAds = noAds;
    engine::Debug::Log(std::string("SettingsStataModel.SetNoAds : settings noAds to:") + SettingsStateModelFlag(noAds));
    return Save();
}

bool SettingsStateModel::SetLanguage(const std::string& newLang) {
    // An empty code counts as set: Language() then holds an empty string rather than none.
    Data().language = newLang;
    return Save();
}

bool SettingsStateModel::EligibleForPromotion() {
    // Needs the live list, not a copy, because the lookup adds a missing property to it.
    return GenericPropertyListExtensions::GetBoolProperty(Data().properties, EligibleProperty);
}

bool SettingsStateModel::SetPromotionEligibility(bool isEligible) {
    GenericPropertyListExtensions::SetProperty(Data().properties, EligibleProperty, isEligible);
    return Save();
}

} // namespace fw
