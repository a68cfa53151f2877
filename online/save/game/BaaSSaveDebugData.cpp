/*
 * Answers the cloud save's debug values, falling back to release values when they do not apply.
 * BaaSSaveDebugDataOn() folds "switch off" and "no payload" into one null, which suits the
 * accessors that have a single fallback. Editable() does not look at the switch, so a payload can
 * be prepared while debugging is off.
 */
#include "online/save/game/BaaSSaveDebugData.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(online::BaaSSaveDebugData)

namespace online {

namespace {

// The payload while the debug switch is on; null while it is off or there is no payload.
const BaaSSaveDebugSettings* BaaSSaveDebugDataOn() {
    return studio::DebugSettings::IsGlobalOn() ? BaaSSaveDebugData::SettingsInstance() : nullptr;
}

} // namespace

std::string BaaSSaveDebugData::SpecifiedServerName() {
    // Tested apart from the payload because the two null cases differ here: switch off gives
    // "pro", switch on without a payload gives "test".
    if (!studio::DebugSettings::IsGlobalOn()) {
        return RELEASE_SERVER_NAME;
    }
    const Settings* s = BaaSSaveDebugDataOn();
    return s != nullptr && !s->serverName.empty() ? s->serverName : std::string(DEBUG_SERVER_NAME);
}

LogLevel BaaSSaveDebugData::LogFilterLevel() {
    const Settings* s = BaaSSaveDebugDataOn();
    return s != nullptr ? s->filterLogLevel : LogLevel::Error;
}

LogLevel BaaSSaveDebugData::LogUpgradeLevel() {
    const Settings* s = BaaSSaveDebugDataOn();
    // For example, an upgrade level of Error in the payload still answers Verbose in the editor
    // until upgradeLogOnEditor is set.
    if (s == nullptr || (engine::Application::isEditor() && !s->upgradeLogOnEditor)) {
        return LogLevel::Verbose;
    }
    return s->upgradeLogLevel;
}

online::EditorPlatformId BaaSSaveDebugData::EditorPlatformId() {
    const Settings* s = BaaSSaveDebugDataOn();
    return s != nullptr ? s->platformId : online::EditorPlatformId::NotSet;
}

float BaaSSaveDebugData::StartDataSyncTimeout() {
    const Settings* s = BaaSSaveDebugDataOn();
    return s != nullptr ? s->startSyncTimeout : DEFAULT_START_SYNC_TIMEOUT;
}

BaaSSaveDebugData::Settings* BaaSSaveDebugData::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (Settings* s = SettingsInstance()) {
        return s;
    }
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    // An engine can be present without the group, and then there is nothing to own a new module.
    if (debug == nullptr) {
        return nullptr;
    }
    debug->AddModule(std::make_unique<BaaSSaveDebugData>());
    return SettingsInstance();
}

} // namespace online
