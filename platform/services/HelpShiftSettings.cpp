/*
 * Gives static access to the support settings and copes with their absence. Each getter looks the
 * record up anew, so an edit made through Editable shows in the next read. Without a record some
 * getters return nullopt, while the API host and the id prefix fall back to defaults.
 */
#include "platform/services/HelpShiftSettings.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Engine.h"
#include "studio/core/logging/DataUtil.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(platform::HelpShiftSettings)

namespace platform {

namespace {
const HelpShiftSettingsPayload* HelpShiftSettingsRecord() {
    // The engine is tested first, so the settings group is not looked up when no engine is
    // current.
    return engine::Engine::Current() ? HelpShiftSettings::SettingsInstance() : nullptr;
}
} // namespace

std::string HelpShiftSettingsPayload::PlatformSettings::ToString() const {
    return base::Format(
        "{0}: {1}, {2}: {3}, {4}: {5}", "name", name, "platform", platform, "platformId",
        studio::DataUtil::EncryptKey(platformId, studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC));
}

std::optional<std::string> HelpShiftSettings::DomainName() {
    const auto* s = HelpShiftSettingsRecord();
    // nullopt means there is no record; a record whose domain is blank gives an empty string.
    // Callers that need a value must rule out both.
    return s ? std::optional<std::string>(s->domain) : std::nullopt;
}

std::optional<std::string> HelpShiftSettings::RestApiKey() {
    const auto* s = HelpShiftSettingsRecord();
    return s ? std::optional<std::string>(s->apiKey) : std::nullopt;
}

std::optional<std::string> HelpShiftSettings::AppPublishId() {
    const auto* s = HelpShiftSettingsRecord();
    return s ? std::optional<std::string>(s->publishId) : std::nullopt;
}

std::string HelpShiftSettings::ApiHost() {
    const auto* s = HelpShiftSettingsRecord();
    // Without a record the host comes from a default-built payload, so the default is written in
    // one place only.
    return s ? s->apiHost : HelpShiftSettingsPayload().apiHost;
}

std::string HelpShiftSettings::EncryptRestApiKey() {
    return studio::DataUtil::EncryptKey(RestApiKey().value_or(""),
                                        studio::DataUtil::CHARACTER_PATTERN_ALPHANUMERIC);
}

std::string HelpShiftSettings::CustomUserIdPrefix() {
    const auto* s = HelpShiftSettingsRecord();
    // Only an absent prefix gets the default. One set to an empty string is returned as it is, and
    // the user id is then the bare device identifier.
    if (s == nullptr || !s->userIdPrefix) {
        return USER_ID_DEFAULT_PREFIX;
    }
    return *s->userIdPrefix;
}

std::optional<HelpShiftSettings::PlatformSettings> HelpShiftSettings::GetPlatformSettings(engine::RuntimePlatform platform) {
    const auto* s = HelpShiftSettingsRecord();
    if (s == nullptr) {
        return std::nullopt;
    }
    // The first entry for the platform wins; later duplicates are ignored. The entry is returned
    // as a copy, so changing it does not alter the settings.
    for (const PlatformSettings& entry : s->platforms) {
        if (entry.platform == static_cast<int>(platform)) {
            return entry;
        }
    }
    return std::nullopt;
}

HelpShiftSettingsPayload* HelpShiftSettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (HelpShiftSettingsPayload* s = SettingsInstance()) {
        return s;
    }
    // Reached only when the group has no such module yet, so repeated calls do not add a second
    // one. The group takes ownership, and the payload is then looked up again through the usual
    // path.
    studio::GameSettings::Instance()->AddModule(std::make_unique<HelpShiftSettings>());
    return SettingsInstance();
}

} // namespace platform
