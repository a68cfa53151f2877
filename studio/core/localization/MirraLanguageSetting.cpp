/*
 * Decides which language the game uses, remembers it and hands its table name to
 * MirraLocalization. LoadLanguage takes the saved name or, without one, the device's language;
 * SetLanguage saves and applies a choice. Both keep the result in one LanguageState, which
 * Language and LanguageLoaded read. Two spellings are in play: the enumeration name goes into the
 * preferences, and the "language_xx" name picks the texts.
 */
#include "studio/core/localization/MirraLanguageSetting.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/logging/Logger.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <array>
#include <utility>

namespace studio {

namespace {

struct LanguageState {
    MirraLanguage m_Language = MirraLanguage::English;
    // Raised by LoadLanguage once texts are there; SetLanguage does not touch it.
    bool m_LanguageLoaded = false;
};

LanguageState& State() {
    return detail::World<LanguageState>();
}

// Held in a function static rather than in the world's state, so the source does not belong to one
// LanguageState.
MirraLanguageSetting::AndroidLocaleSource& LocaleSource() {
    static MirraLanguageSetting::AndroidLocaleSource source;
    return source;
}

// Used in both directions, for saving and for reading back. A language without a row here would be
// saved as its number, which ParseMirraLanguage does not accept, and the next LoadLanguage would
// fall back to English.
constexpr std::array<std::pair<MirraLanguage, const char*>, 11> kNames{{
    {MirraLanguage::English, "English"},
    {MirraLanguage::ChineseSimplified, "ChineseSimplified"},
    {MirraLanguage::Japanese, "Japanese"},
    {MirraLanguage::Korean, "Korean"},
    {MirraLanguage::ChineseTraditional, "ChineseTraditional"},
    {MirraLanguage::Russia, "Russia"},
    {MirraLanguage::French, "French"},
    {MirraLanguage::Italien, "Italien"},
    {MirraLanguage::German, "German"},
    {MirraLanguage::Spanish, "Spanish"},
    {MirraLanguage::Portuguese, "Portuguese"},
}};

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

std::string ToString(MirraLanguage language) {
    for (const auto& [value, name] : kNames) {
        if (value == language) {
            return name;
        }
    }
    return std::to_string(static_cast<int>(language));
}

// The match is exact and case-sensitive: "Russia" is found, "russia" and "5" are not.
std::optional<MirraLanguage> ParseMirraLanguage(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

void MirraLanguageSetting::set_AndroidLocaleSource(AndroidLocaleSource source) {
    LocaleSource() = std::move(source);
}

std::string MirraLanguageSetting::AndroidLocale() {
    // With no source set the locale is empty, which GetDeviceLanguage turns into English on
    // Android.
    return LocaleSource() ? LocaleSource()() : std::string();
}

MirraLanguage MirraLanguageSetting::GetDeviceLanguage() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        const std::string locale = AndroidLocale();
        struct Prefix {
            const char* text;
            MirraLanguage language;
        };
        // No entry is the beginning of another, so their order does not affect the result. Chinese
        // is told apart by region, the others by language alone: "fr_CA" gives French, while
        // "zh_SG" matches nothing and gives English.
        static constexpr Prefix kPrefixes[] = {
            {"zh_CN", MirraLanguage::ChineseSimplified},
            {"ja", MirraLanguage::Japanese},
            {"ko", MirraLanguage::Korean},
            {"zh_TW", MirraLanguage::ChineseTraditional},
            {"zh_HK", MirraLanguage::ChineseTraditional},
            {"ru", MirraLanguage::Russia},
            {"fr", MirraLanguage::French},
            {"it", MirraLanguage::Italien},
            {"de", MirraLanguage::German},
            {"es", MirraLanguage::Spanish},
            {"pt", MirraLanguage::Portuguese},
        };
        for (const Prefix& p : kPrefixes) {
            if (StartsWith(locale, p.text)) {
                return p.language;
            }
        }
        return MirraLanguage::English;
    }
    switch (engine::Application::systemLanguage()) {
    case engine::SystemLanguage::Chinese:
        return MirraLanguage::ChineseSimplified;
    case engine::SystemLanguage::Japanese:
        return MirraLanguage::Japanese;
    case engine::SystemLanguage::Korean:
        return MirraLanguage::Korean;
    case engine::SystemLanguage::Russian:
        return MirraLanguage::Russia;
    case engine::SystemLanguage::French:
        return MirraLanguage::French;
    case engine::SystemLanguage::Italian:
        return MirraLanguage::Italien;
    case engine::SystemLanguage::German:
        return MirraLanguage::German;
    case engine::SystemLanguage::Spanish:
        return MirraLanguage::Spanish;
    case engine::SystemLanguage::Portuguese:
        return MirraLanguage::Portuguese;
    default:
        return MirraLanguage::English;
    }
}

// These names have to equal the table's column headers exactly, since SelectLanguage in
// LocalizationTable compares them as whole strings. English and values outside the enumeration
// share the default.
std::string MirraLanguageSetting::GetLanguageName(MirraLanguage language) {
    switch (language) {
    case MirraLanguage::ChineseSimplified:
        return "language_zh_hans";
    case MirraLanguage::Japanese:
        return "language_ja";
    case MirraLanguage::Korean:
        return "language_ko";
    case MirraLanguage::ChineseTraditional:
        return "language_zh_hant";
    case MirraLanguage::Russia:
        return "language_ru";
    case MirraLanguage::French:
        return "language_fr";
    case MirraLanguage::Italien:
        return "language_it";
    case MirraLanguage::German:
        return "language_de";
    case MirraLanguage::Spanish:
        return "language_es";
    case MirraLanguage::Portuguese:
        return "language_pt";
    default:
        return "language_en";
    }
}

void MirraLanguageSetting::LoadLanguage() {
    LanguageState& s = State();
    // Repeated calls are cheap once texts are loaded; until then each call goes through the whole
    // choice again.
    if (s.m_LanguageLoaded) {
        return;
    }
    s.m_Language = MirraLanguage::English;
    if (engine::PlayerPrefs::HasKey(SAVEKEY)) {
        const std::string saved = engine::PlayerPrefs::GetString(SAVEKEY);
        if (auto parsed = ParseMirraLanguage(saved)) {
            s.m_Language = *parsed;
        } else {
            Logger::LogError("MirraLanguageSetting->LoadLanguage: the saved language \"" + saved +
                             "\" is not known; using English");
        }
    } else {
        // The device's language is applied but not saved under SAVEKEY, so while the player has
        // made no choice the next run asks the device again.
        s.m_Language = GetDeviceLanguage();
    }
    MirraLocalization::SetLanguage(GetLanguageName(s.m_Language));
    // Taken from the actual state of the texts, so a load that brought none leaves the flag down
    // and the next LoadLanguage tries again.
    s.m_LanguageLoaded = MirraLocalization::IsDictionaryLoaded();
}

void MirraLanguageSetting::SetLanguage(MirraLanguage language) {
    try {
        engine::PlayerPrefs::SetString(SAVEKEY, ToString(language));
    } catch (const engine::PlayerPrefsException& e) {
        Logger::LogError(std::string("MirraLanguageSetting->SetLanguage: could not save the language: ") +
                         e.what());
    }
    // Reached even when saving failed: the choice then holds for this run, though the preferences
    // do not have it.
    State().m_Language = language;
    MirraLocalization::SetLanguage(GetLanguageName(language));
}

// Does not load anything, so it answers English until LoadLanguage or SetLanguage has run.
MirraLanguage MirraLanguageSetting::Language() {
    return State().m_Language;
}

bool MirraLanguageSetting::LanguageLoaded() {
    return State().m_LanguageLoaded;
}

} // namespace studio
