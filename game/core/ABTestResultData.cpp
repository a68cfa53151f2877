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
    if (result->decisionPoint.empty()) {
        result->decisionPoint = test.decisionPoint;
    }
    return result;
}

void ABTestResultData::Save() const {
    try {
        engine::PlayerPrefs::SetString(SaveKeyPrefix + name, ToString());
    } catch (const engine::PlayerPrefsException& e) {
        engine::Debug::LogError("ABTestResultData::Save: " + name + " was not stored: " + e.what());
    }
}

} // namespace game
