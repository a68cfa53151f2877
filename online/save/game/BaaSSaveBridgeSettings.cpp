/*
 * Reads the settings record afresh on each call, so edits to it show at once and no copy is kept
 * here. The value accessors go through Current() and fall back to fixed answers when it gives
 * null. Editable() is the one path that adds a module to the group.
 */
#include "online/save/game/BaaSSaveBridgeSettings.h"

#include "runtime/engine/core/Engine.h"

#include <limits>
#include <memory>

HF_REGISTER_SETTINGS_MODULE(online::BaaSSaveBridgeSettings)

namespace online {

namespace {
constexpr int kUnreachableLevel = std::numeric_limits<int>::max();
}

const BaaSSaveBridgeSettings::Settings* BaaSSaveBridgeSettings::Current() {
    return engine::Engine::Current() != nullptr ? SettingsInstance() : nullptr;
}

BaaSSaveBridgeSettings::Settings* BaaSSaveBridgeSettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (Settings* s = SettingsInstance()) {
        return s;
    }
    // Ownership moves into the group with the call, so the record is then looked up through
    // SettingsInstance() again.
    BaaSSettings::Instance()->AddModule(std::make_unique<BaaSSaveBridgeSettings>());
    return SettingsInstance();
}

int BaaSSaveBridgeSettings::StartUpLevel() {
    const Settings* s = Current();
    return s != nullptr ? s->createOnLevel : kUnreachableLevel;
}

int BaaSSaveBridgeSettings::LinkPromptStartLevel() {
    const Settings* s = Current();
    return s != nullptr ? s->promptStartLevel : kUnreachableLevel;
}

int BaaSSaveBridgeSettings::LinkPromptIntervalLevel() {
    const Settings* s = Current();
    return s != nullptr ? s->promptIntervalLevel : kUnreachableLevel;
}

std::string BaaSSaveBridgeSettings::LinkRewardContent() {
    const Settings* s = Current();
    // A present but empty text is returned as it is; "{}" stands in only for a missing record or
    // an unset optional.
    return s != nullptr && s->rewardContent ? *s->rewardContent : std::string("{}");
}

std::optional<std::vector<PlatformSetting>> BaaSSaveBridgeSettings::BridgePlatformSettings() {
    const Settings* s = Current();
    // Absent means no record, while a record with no platforms gives a present, empty list, so a
    // caller can tell the two apart.
    if (s == nullptr) {
        return std::nullopt;
    }
    return s->platformSettings;
}

} // namespace online
