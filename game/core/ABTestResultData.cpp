/*
 * Loads and stores one test's result as JSON text in the preferences. Load falls back to a new
 * result with an empty state when nothing readable is stored, which the manager takes as a test
 * still to be settled. Save treats setting the value and writing the file as one step: if the file
 * write fails it tries to put the earlier value back, and it returns true only when both
 * succeeded.
 */
#include "game/core/ABTestResultData.h"

#include "game/core/ABTestConfigData.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

namespace game {

std::shared_ptr<ABTestResultData> ABTestResultData::Load(const ABTestConfigItemData& test) {
    auto fresh = [&test] {
        auto result = std::make_shared<ABTestResultData>();
        result->name = test.name;
        result->decisionPoint = test.decisionPoint;
        return result;
    };
    const std::string key = SaveKeyPrefix + test.name;
    const std::string text = engine::PlayerPrefs::GetString(key);
    if (text.empty()) {
        return fresh();
    }
    auto read = json::FromJson<ABTestResultData>(text);
    if (!read.ok()) {
        engine::Debug::LogError("ABTestResultData::Load: the stored result " + key + " does not read (" +
                                read.error().ToString() + "); the test is settled again");
        return fresh();
    }
    auto result = std::make_shared<ABTestResultData>(std::move(read).value());
    // The result is saved again under its own name: keep it the key it came from.
    if (result->name != test.name) {
        result->name = test.name;
    }
    // Fills a gap only: a stored decision point wins over the one in the configuration.
    if (result->decisionPoint.empty()) {
        result->decisionPoint = test.decisionPoint;
    }
    return result;
}

bool ABTestResultData::Save() const {
    const std::string key = SaveKeyPrefix + name;
    // Taken before the write, because the rollback must tell a key that was missing, which it
    // deletes again, from one that had a text, which it restores.
    const bool had = engine::PlayerPrefs::HasKey(key);
    const std::string before = had ? engine::PlayerPrefs::GetString(key) : std::string();
    try {
        engine::PlayerPrefs::SetString(key, ToString());
    } catch (const engine::PlayerPrefsException& e) {
        engine::Debug::LogError("ABTestResultData::Save: " + name + " was not stored: " + e.what());
        return false;
    }
    if (!engine::PlayerPrefs::Save()) {
        // The store keeps what the file holds, so this process does not act on a result a later
        // start would not find.
        try {
            if (had) {
                engine::PlayerPrefs::SetString(key, before);
            } else {
                engine::PlayerPrefs::DeleteKey(key);
            }
        } catch (const engine::PlayerPrefsException& e) {
            // A failed rollback is only logged; the call still goes on to return false.
            engine::Debug::LogError(std::string("ABTestResultData::Save: ") + e.what());
        }
        engine::Debug::LogError("ABTestResultData::Save: the preference file was not written; " + name +
                                " is not stored");
        return false;
    }
    return true;
}

} // namespace game
