#pragma once
// MirraLocalization: the one place where every text shown to the player is looked up by key
// (see LocalizationTable for the sources and rules). Static; its table belongs to the running
// engine's world, so a new engine (a restart, a test) starts unloaded. The first lookup loads the
// language stored under the preference "Language" (English by default). Main thread only.

#include "studio/core/localization/LocalizationTable.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace studio {

class MirraLocalization {
public:
    static constexpr const char* DEFAULT_LANGUAGE = LocalizationTable::DEFAULT_LANGUAGE;

    static std::string Get(const std::string& key) { return Table().Get(key); }
    // Get's text used as a format pattern; a broken pattern shows the text as it is (logged).
    template <class... Args> static std::string Format(const std::string& key, const Args&... args) {
        const std::array<base::FormatArg, sizeof...(Args)> list{base::FormatArg(args)...};
        return Table().FormatArgs(key, std::span<const base::FormatArg>(list.data(), list.size()));
    }
    static std::string Localize(const std::string& key) { return Get(key); }
    static bool Exists(const std::string& key) { return Table().Exists(key); }
    static bool isActive() { return true; }

    static std::string language() { return Table().language(); }
    static void set_language(const std::string& value) { Table().set_language(value); }
    static void SetLanguage(const std::string& value) { Table().set_language(value); }
    static std::vector<std::string> knownLanguages() { return Table().knownLanguages(); }
    static const std::map<std::string, std::vector<std::string>>& dictionary() {
        return Table().dictionary();
    }
    static void set_dictionary(std::map<std::string, std::vector<std::string>> value) {
        Table().set_dictionary(std::move(value));
    }
    static bool IsDictionaryLoaded() { return Table().IsDictionaryLoaded(); }
    static bool LoadDictionary(const std::string& value) { return Table().LoadDictionary(value); }
    static bool LoadAndSelect(const std::string& value) { return Table().LoadAndSelect(value); }
    static bool SelectLanguage(const std::string& language) { return Table().SelectLanguage(language); }
    static void Set(const std::string& languageName, std::span<const std::uint8_t> bytes) {
        Table().Set(languageName, bytes);
    }
    static void Set(const std::string& languageName, std::map<std::string, std::string> dictionary) {
        Table().Set(languageName, std::move(dictionary));
    }
    static void Load(const engine::TextAsset* asset) { Table().Load(asset); }
    static bool LoadCSV(const std::string& bytes) { return Table().LoadCSV(bytes); }
    static bool LoadCSV(const engine::TextAsset* asset) { return Table().LoadCSV(asset); }
    static void AddCSV(const std::vector<std::string>& values, bool warnOnDuplicate = true) {
        Table().AddCSV(values, warnOnDuplicate);
    }
    // When set, text resources are read through it instead of the engine's resources.
    static void set_loadFunction(LocalizationTable::LoadFunction f) { Table().loadFunction = std::move(f); }

    static LocalizationTable& Table();
};

} // namespace studio
