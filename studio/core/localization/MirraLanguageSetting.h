#pragma once
// MirraLanguageSetting: decides which language the game shows. LoadLanguage chooses once at
// start-up, from the player's saved choice (preference "MirraLanguageSetting_SAVEKEY", the
// language's name) or else from the device's language, and hands the column name
// ("language_fr") to MirraLocalization; SetLanguage saves and applies a new choice. A start-up in
// which no table could be loaded is tried again by the next LoadLanguage. Static; the state
// belongs to the running engine's world. Main thread only.

#include "studio/core/localization/MirraLanguage.h"

#include <functional>
#include <string>

namespace studio {

class MirraLanguageSetting {
public:
    static constexpr const char* SAVEKEY = "MirraLanguageSetting_SAVEKEY";

    // The Android plug-in's current locale text ("zh_HK"); the platform binding installs it.
    using AndroidLocaleSource = std::function<std::string()>;
    static void set_AndroidLocaleSource(AndroidLocaleSource source);

    static void LoadLanguage();
    static void SetLanguage(MirraLanguage language);
    static MirraLanguage Language();
    static bool LanguageLoaded();
    static MirraLanguage GetDeviceLanguage();
    static std::string GetLanguageName(MirraLanguage language);
    // The Android locale text (empty without a plug-in).
    static std::string AndroidLocale();
};

} // namespace studio
