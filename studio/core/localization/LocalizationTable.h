#pragma once
// LocalizationTable: the state and operations behind MirraLocalization and GameLocalization, which
// each own one. The main source is the comma-separated resource "GameLocalization" (a "KEY"
// header, one column per language named "language_xx", one row per key); when it cannot be read,
// a key=value resource named after the language is used instead. Lookups try "<key> Mobile" before
// the key and answer the key itself when nothing matches.
//
// A language that is not a column of the loaded table falls back to the English column (with a
// warning), so texts stay readable instead of every lookup answering its key. The two owners
// differ in a few rules (Variant); everything else is shared. Main thread only.

#include "runtime/base/Format.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class TextAsset;
}

namespace studio {

class LocalizationTable {
public:
    // Studio: MirraLocalization's rules. Game: GameLocalization's own (second) table.
    enum class Variant { Studio, Game };

    static constexpr const char* DEFAULT_LANGUAGE = "language_en";
    static constexpr const char* kTableResource = "GameLocalization";
    static constexpr const char* kLanguagePref = "Language";

    // Reads a text resource by path; none when it is missing.
    using LoadFunction = std::function<std::optional<std::string>(const std::string& path)>;

    explicit LocalizationTable(Variant variant, std::string owner);

    std::string Get(const std::string& key);
    // The text of Get used as a composite format pattern; a text that is not a valid pattern (stray
    // braces, a missing argument) is logged and shown as it is.
    std::string FormatArgs(const std::string& key, std::span<const base::FormatArg> args);
    bool Exists(const std::string& key);

    std::string language();
    void set_language(const std::string& value);
    std::vector<std::string> knownLanguages();
    const std::map<std::string, std::vector<std::string>>& dictionary();
    void set_dictionary(std::map<std::string, std::vector<std::string>> value);
    bool IsDictionaryLoaded() const { return !mDictionary.empty() || !mOldDictionary.empty(); }

    bool LoadDictionary(const std::string& value);
    bool LoadAndSelect(const std::string& value);
    bool SelectLanguage(const std::string& language);
    void Set(const std::string& languageName, std::span<const std::uint8_t> bytes);
    void Set(const std::string& languageName, std::map<std::string, std::string> dictionary);
    // The asset's key=value lines become the single-language table under the asset's name.
    void Load(const engine::TextAsset* asset);
    bool LoadCSV(std::optional<std::string> bytes);
    bool LoadCSV(const engine::TextAsset* asset);
    void AddCSV(const std::vector<std::string>& values, bool warnOnDuplicate = true);

    LoadFunction loadFunction;
    int languageIndex() const { return mLanguageIndex; }

private:
    void EnsureLoaded();
    std::optional<std::string> ReadResource(const std::string& path) const;
    void StoreLanguagePref(const std::string& value) const;

    Variant variant_;
    std::string owner_;
    bool localizationHasBeenSet = false;
    std::optional<std::vector<std::string>> mLanguages;
    std::map<std::string, std::string> mOldDictionary;
    std::map<std::string, std::vector<std::string>> mDictionary;
    int mLanguageIndex = -1;
    std::string mLanguage;
};

} // namespace studio
