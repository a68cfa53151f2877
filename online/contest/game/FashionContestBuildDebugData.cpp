/*
 * Reads and edits the contest's debug switches held by the studio's debug settings. The readers go
 * through one helper that gives null without an engine or payload, and each then picks its own
 * answer for that case. Editing goes through Editable, which creates the module on demand.
 */
#include "online/contest/game/FashionContestBuildDebugData.h"

#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(online::FashionContestBuildDebugData)

namespace online {

namespace {

const FashionContestBuildDebugSettings* FashionContestBuildDebugDataPayload() {
    return engine::Engine::Current() != nullptr ? FashionContestBuildDebugData::SettingsInstance() : nullptr;
}

} // namespace

bool FashionContestBuildDebugData::UseABTest() {
    const Settings* s = FashionContestBuildDebugDataPayload();
    return !studio::DebugSettings::IsGlobalOn() || s == nullptr || s->ABTest;
}

int FashionContestBuildDebugData::LastContestUpdateSeconds() {
    const Settings* s = FashionContestBuildDebugDataPayload();
    if (s == nullptr) {
        return kDefaultLastContestUpdateSeconds;
    }
    // The global switch is not consulted here, unlike in the two flag readers;
    // FashionContestDebugData::Load checks a debug switch before it asks. A stored -5 is read as
    // 0.
    return s->lastContestUpdateSeconds < 0 ? 0 : s->lastContestUpdateSeconds;
}

void FashionContestBuildDebugData::set_LastContestUpdateSeconds(int seconds) {
    if (Settings* s = Editable()) {
        s->lastContestUpdateSeconds = seconds < 0 ? 0 : seconds;
    }
}

bool FashionContestBuildDebugData::LogEnable() {
    const Settings* s = FashionContestBuildDebugDataPayload();
    return studio::DebugSettings::IsGlobalOn() && s != nullptr && s->logEnable;
}

FashionContestBuildDebugData::Settings* FashionContestBuildDebugData::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    // An existing payload is returned first, so repeated calls do not add a second module.
    if (Settings* s = SettingsInstance()) {
        return s;
    }
    studio::DebugSettings::Instance()->AddModule(std::make_unique<FashionContestBuildDebugData>());
    return SettingsInstance();
}

} // namespace online
