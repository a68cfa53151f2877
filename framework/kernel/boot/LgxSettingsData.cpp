/*
 * Provides the one settings object that the framework shares. A reader registered at static
 * initialisation fills it from the settings JSON, and Instance returns the loaded asset or,
 * failing that, an object with the default values. Whichever is found first is cached, so changes
 * made through the setters are seen by later callers.
 */
#include "framework/kernel/boot/LgxSettingsData.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace fw {

namespace {
// The loaded asset is only referred to, while the fallback object is owned here.
engine::Ref<LgxSettingsData> s_loaded;
std::unique_ptr<LgxSettingsData> s_created;

const bool s_registered = [] {
    engine::Resources::RegisterSettingsType<LgxSettingsData>([](const nlohmann::json& j, LgxSettingsData& s) {
        // Anything but a JSON object is rejected before a field is touched.
        if (!j.is_object()) {
            return false;
        }
        // A missing key keeps the field's present value: a document with only _isDebugEnabled set
        // to false leaves the other six switches at their defaults.
        s._isConnectionEnabled = j.value("_isConnectionEnabled", s._isConnectionEnabled);
        s._socialScoreRefreshCoolDownEnabled =
            j.value("_socialScoreRefreshCoolDownEnabled", s._socialScoreRefreshCoolDownEnabled);
        s._isDebugEnabled = j.value("_isDebugEnabled", s._isDebugEnabled);
        s._isRewardSystemEnabled = j.value("_isRewardSystemEnabled", s._isRewardSystemEnabled);
        s._isEventSystemEnabled = j.value("_isEventSystemEnabled", s._isEventSystemEnabled);
        s._isCoreLoggerEnabled = j.value("_isCoreLoggerEnabled", s._isCoreLoggerEnabled);
        s._isShowingSessionStartInEditor =
            j.value("_isShowingSessionStartInEditor", s._isShowingSessionStartInEditor);
        return true;
    });
    return true;
}();
} // namespace

LgxSettingsData* LgxSettingsData::Instance() {
    (void)s_registered;
    if (LgxSettingsData* loaded = s_loaded.get()) {
        return loaded;
    }
    // Once the fallback exists the resource is not looked up again until ResetForTests, so callers
    // do not change objects midway.
    if (s_created) {
        return s_created.get();
    }
    if (auto* asset = engine::Resources::Load<LgxSettingsData>("LgxSettingsData")) {
        s_loaded = engine::Ref<LgxSettingsData>(asset);
        return asset;
    }
    s_created = std::make_unique<LgxSettingsData>();
    return s_created.get();
}

void LgxSettingsData::ResetForTests() {
    s_loaded = {};
    s_created.reset();
}

void LgxSettingsData::set_IsCoreLoggerEnabled(bool v) {
    _isCoreLoggerEnabled = v;
    CoreLogger::set_Enabled(v);
}

std::string LgxSettingsData::ToString() const {
    return std::string("isConnectionEnabled:") + (_isConnectionEnabled ? "True" : "False");
}

std::string LgxConstants::StorageServer() {
    return "https://storage.googleapis.com";
}

} // namespace fw
