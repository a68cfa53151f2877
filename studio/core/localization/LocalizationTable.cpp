/*
 * Loads localised texts, selects a language and answers lookups from one of two stores.
 * mDictionary holds every column of the comma-separated table and is read through mLanguageIndex;
 * mOldDictionary holds a single language as key and text. A lookup first runs EnsureLoaded, which
 * goes through set_language, LoadAndSelect, LoadDictionary and SelectLanguage as needed. Selecting
 * a column empties mOldDictionary, while Set puts the index back to -1, so one store answers at a
 * time. Both paths also write the language name to the preferences.
 */
#include "studio/core/localization/LocalizationTable.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "studio/core/localization/GameByteReader.h"
#include "studio/core/logging/Logger.h"

namespace studio {

LocalizationTable::LocalizationTable(Variant variant, std::string owner)
    : variant_(variant), owner_(std::move(owner)) {}

std::optional<std::string> LocalizationTable::ReadResource(const std::string& path) const {
    // A loadFunction replaces the engine's resources altogether: when it answers none, Resources
    // is not tried.
    if (loadFunction) {
        return loadFunction(path);
    }
    if (const auto* asset = engine::Resources::Load<engine::TextAsset>(path)) {
        const auto bytes = asset->bytes();
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return std::nullopt;
}

void LocalizationTable::StoreLanguagePref(const std::string& value) const {
    // A failed write is logged and swallowed, so the language still changes for the current run.
    try {
        engine::PlayerPrefs::SetString(kLanguagePref, value);
    } catch (const engine::PlayerPrefsException& e) {
        Logger::LogError(owner_ + "->SetLanguage: could not store the language: " + e.what());
    }
}

void LocalizationTable::EnsureLoaded() {
    if (!localizationHasBeenSet) {
        set_language(engine::PlayerPrefs::GetString(kLanguagePref, DEFAULT_LANGUAGE));
    }
}

// Tries the mobile text first, then the plain one. For "play" that is "play Mobile", then "play",
// each in mDictionary and then in mOldDictionary.
std::string LocalizationTable::Get(const std::string& key) {
    EnsureLoaded();
    for (const std::string& attempt : {key + " Mobile", key}) {
        const auto row = mLanguageIndex != -1 ? mDictionary.find(attempt) : mDictionary.end();
        if (row != mDictionary.end()) {
            // A row may be shorter than the header. With index 2 and two texts in the row there is
            // nothing to show, so the next attempt is made; a cell that is present but empty is
            // returned as an empty text.
            if (static_cast<std::size_t>(mLanguageIndex) < row->second.size()) {
                return row->second[static_cast<std::size_t>(mLanguageIndex)];
            }
            continue;
        }
        if (const auto old = mOldDictionary.find(attempt); old != mOldDictionary.end()) {
            return old->second;
        }
    }
    return key;
}

std::string LocalizationTable::FormatArgs(const std::string& key, std::span<const base::FormatArg> args) {
    // For an unknown key Get answers the key, so the key itself becomes the pattern.
    const std::string pattern = Get(key);
    auto formatted = base::TryFormatArgs(pattern, args);
    if (formatted.ok()) {
        return std::move(formatted).value();
    }
    Logger::LogError(owner_ + "->Format: the text of \"" + key + "\" is not a valid format (" +
                     formatted.error() + "); it is shown as it is");
    return pattern;
}

// Looks at keys only, not at the selected column, so it can be true for a row that has no text in
// the current language.
bool LocalizationTable::Exists(const std::string& key) {
    EnsureLoaded();
    for (const std::string& attempt : {key + " Mobile", key}) {
        if (mDictionary.count(attempt) > 0 || mOldDictionary.count(attempt) > 0) {
            return true;
        }
    }
    return false;
}

std::string LocalizationTable::language() {
    if (mLanguage.empty()) {
        const std::string fallback =
            mLanguages && !mLanguages->empty() ? mLanguages->front() : DEFAULT_LANGUAGE;
        mLanguage = engine::PlayerPrefs::GetString(kLanguagePref, fallback);
        LoadAndSelect(mLanguage);
    }
    // Read again after the load, because the selection may have changed mLanguage to English.
    return mLanguage;
}

void LocalizationTable::set_language(const std::string& value) {
    // Game reloads only when the name changes and tries English after a failure. Studio also
    // reloads for the same name while no texts are loaded.
    if (variant_ == Variant::Game) {
        if (value != mLanguage) {
            mLanguage = value;
            if (!LoadAndSelect(value)) {
                LoadAndSelect(DEFAULT_LANGUAGE);
            }
        }
        return;
    }
    if (value != mLanguage || !IsDictionaryLoaded()) {
        mLanguage = value;
        LoadAndSelect(value);
    }
}

std::vector<std::string> LocalizationTable::knownLanguages() {
    if (!localizationHasBeenSet) {
        LoadDictionary(engine::PlayerPrefs::GetString(kLanguagePref, DEFAULT_LANGUAGE));
    }
    return mLanguages.value_or(std::vector<std::string>{});
}

const std::map<std::string, std::vector<std::string>>& LocalizationTable::dictionary() {
    EnsureLoaded();
    return mDictionary;
}

// The selected column index and mLanguages stay as they were, so the new rows are read with the
// old index. An empty map lowers the flag, which sends the next Get through EnsureLoaded again.
void LocalizationTable::set_dictionary(std::map<std::string, std::vector<std::string>> value) {
    localizationHasBeenSet = !value.empty();
    mDictionary = std::move(value);
}

bool LocalizationTable::LoadAndSelect(const std::string& value) {
    if (!value.empty()) {
        // The table holds all languages, so once it is loaded a switch only selects another column
        // and reads no resource.
        if (mDictionary.empty() && !LoadDictionary(value)) {
            return false;
        }
        if (SelectLanguage(value)) {
            return true;
        }
    }
    // SelectLanguage fails when the texts came from a key=value resource, as there is no "KEY"
    // row; filled single-language texts still count as success.
    if (!mOldDictionary.empty()) {
        return true;
    }
    // A language the table has no column for reads English rather than bare keys.
    if (!value.empty() && value != DEFAULT_LANGUAGE && SelectLanguage(DEFAULT_LANGUAGE)) {
        Logger::LogError(owner_ + "->LoadAndSelect: the table has no column \"" + value + "\"; showing " +
                         DEFAULT_LANGUAGE);
        return false;
    }
    // Nothing usable is left, so both stores are emptied and lookups answer their keys. An empty
    // name also removes the stored language, so the next read of it gets the default.
    mDictionary.clear();
    mOldDictionary.clear();
    if (value.empty()) {
        engine::PlayerPrefs::DeleteKey(kLanguagePref);
    }
    return false;
}

bool LocalizationTable::LoadDictionary(const std::string& value) {
    if (!localizationHasBeenSet) {
        const auto table = ReadResource(kTableResource);
        if (variant_ == Variant::Game) {
            // Game raises the flag even if the table then fails to parse; Studio raises it only
            // after success, so a later call tries the table again.
            localizationHasBeenSet = true;
            if (LoadCSV(table)) {
                return true;
            }
        } else if (LoadCSV(table)) {
            localizationHasBeenSet = true;
            return true;
        }
    }
    if (value.empty()) {
        return false;
    }
    auto bytes = ReadResource(value);
    if (!bytes || bytes->empty()) {
        if (variant_ == Variant::Game) {
            return false;
        }
        // Studio reads the English resource instead, but the texts are still stored under the
        // requested name.
        bytes = ReadResource(DEFAULT_LANGUAGE);
    }
    const std::string text = bytes.value_or(std::string());
    Set(value,
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return IsDictionaryLoaded();
}

bool LocalizationTable::SelectLanguage(const std::string& language) {
    // Cleared first, so a failed selection leaves no column chosen and Get passes over
    // mDictionary.
    mLanguageIndex = -1;
    const auto header = mDictionary.find("KEY");
    if (mDictionary.empty() || header == mDictionary.end()) {
        return false;
    }
    // The "KEY" row lists the language names in the same order as the texts of every row. With
    // columns language_en, language_ja, choosing language_ja gives index 1, the second text of a
    // row.
    const auto& columns = header->second;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == language) {
            mOldDictionary.clear();
            mLanguageIndex = static_cast<int>(i);
            mLanguage = language;
            StoreLanguagePref(language);
            return true;
        }
    }
    return false;
}

void LocalizationTable::Set(const std::string& languageName, std::span<const std::uint8_t> bytes) {
    GameByteReader reader(bytes);
    Set(languageName, reader.ReadDictionary());
}

void LocalizationTable::Set(const std::string& languageName, std::map<std::string, std::string> dictionary) {
    mLanguage = languageName;
    StoreLanguagePref(languageName);
    mOldDictionary = std::move(dictionary);
    // The rows of mDictionary are kept, but -1 makes Get skip them and read the texts just stored.
    mLanguageIndex = -1;
    mLanguages = std::vector<std::string>{languageName};
    // Game leaves the flag down, so its next Get calls set_language with the stored name; as that
    // equals mLanguage, nothing is reloaded.
    localizationHasBeenSet = variant_ == Variant::Studio && !mOldDictionary.empty();
}

void LocalizationTable::Load(const engine::TextAsset* asset) {
    if (asset == nullptr) {
        return;
    }
    GameByteReader reader(asset);
    Set(asset->name(), reader.ReadDictionary());
}

bool LocalizationTable::LoadCSV(const engine::TextAsset* asset) {
    if (asset == nullptr) {
        return false;
    }
    const auto bytes = asset->bytes();
    return LoadCSV(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool LocalizationTable::LoadCSV(std::optional<std::string> bytes) {
    if (!bytes) {
        return false;
    }
    GameByteReader reader(*bytes);
    const std::vector<std::string>* header = reader.ReadCSV();
    // A header needs the key column and at least one language. The check comes before the clear,
    // so an unusable table leaves the current rows in place.
    if (header == nullptr || header->size() < 2) {
        return false;
    }
    mDictionary.clear();
    // Copied because the next ReadCSV call reuses the list behind the pointer.
    std::vector<std::string> record = *header;
    // SelectLanguage looks the header up as "KEY", so the first cell is renamed whatever the table
    // calls it.
    record[0] = "KEY";
    mLanguages = std::vector<std::string>(record.begin() + 1, record.end());
    AddCSV(record, true);
    while (const std::vector<std::string>* row = reader.ReadCSV()) {
        AddCSV(*row, true);
    }
    return true;
}

void LocalizationTable::AddCSV(const std::vector<std::string>& values, bool warnOnDuplicate) {
    // Rows without a key or without a single text are dropped.
    if (values.size() < 2 || values.front().empty()) {
        return;
    }
    const std::string& key = values.front();
    try {
        std::vector<std::string> texts(values.begin() + 1, values.end());
        auto [it, added] = mDictionary.try_emplace(key, std::move(texts));
        if (!added) {
            // The later of two rows with the same key wins.
            it->second.assign(values.begin() + 1, values.end());
            if (warnOnDuplicate) {
                engine::Debug::LogWarning("Localization key '" + key + "' is already present");
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("Unable to add '" + key + "' to the Localization dictionary.\n" + e.what());
    }
}

} // namespace studio
