#pragma once
// GameLocalization: the game's entry to the localised texts. Get (and Format and Localize, which
// go through it) forward to MirraLocalization. It also carries a second table of its own with the
// same operations and slightly different rules (LocalizationTable::Variant::Game), which the game
// never reads for its texts. Static; the second table belongs to the running engine's world.
// Main thread only.

#include "studio/core/localization/MirraLocalization.h"

namespace studio {

class GameLocalization {
public:
    static std::string Get(const std::string& key) { return MirraLocalization::Get(key); }
    template <class... Args> static std::string Format(const std::string& key, const Args&... args) {
        return MirraLocalization::Format(key, args...);
    }
    static std::string Localize(const std::string& key) { return Get(key); }
    static bool Exists(const std::string& key) { return Table().Exists(key); }

    static std::string language() { return Table().language(); }
    static void set_language(const std::string& value) { Table().set_language(value); }
    static void SetLanguage(const std::string& value) { Table().set_language(value); }
    static std::vector<std::string> knownLanguages() { return Table().knownLanguages(); }
    static bool IsDictionaryLoaded() { return Table().IsDictionaryLoaded(); }
    static bool LoadDictionary(const std::string& value) { return Table().LoadDictionary(value); }
    static bool LoadAndSelect(const std::string& value) { return Table().LoadAndSelect(value); }
    static bool SelectLanguage(const std::string& language) { return Table().SelectLanguage(language); }
    static void Set(const std::string& languageName, std::map<std::string, std::string> dictionary) {
        Table().Set(languageName, std::move(dictionary));
    }
    static bool LoadCSV(const std::string& bytes) { return Table().LoadCSV(bytes); }

    static LocalizationTable& Table();
};

} // namespace studio
