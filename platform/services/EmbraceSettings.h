#pragma once
// EmbraceSettings: on which engine platforms the performance-monitoring service may run, a module
// of the game's settings group ("platform::EmbraceSettings"); the group owns it. Without the module
// the service does not run.

#include "runtime/engine/app/Application.h"
#include "runtime/json/JsonFields.h"
#include "studio/core/settings/GameSettings.h"

#include <vector>

namespace platform {

class EmbraceSettings;

class EmbraceSettingsProvider : public studio::GameSettingsModuleProvider<EmbraceSettings> {};

struct EmbraceSettingsPayload : studio::SettingsModule::SettingsBase {
    std::vector<int> useOnPlatforms = {static_cast<int>(engine::RuntimePlatform::Android),
                                       static_cast<int>(engine::RuntimePlatform::IPhonePlayer)};

    HF_JSON_FIELDS(EmbraceSettingsPayload, useOnPlatforms)
};

class EmbraceSettings
    : public studio::SettingsModuleT<EmbraceSettings, EmbraceSettingsProvider, EmbraceSettingsPayload>,
      public studio::IGameSettingsModule {
    HF_SETTINGS_MODULE_TYPE("platform::EmbraceSettings")
public:
    // The platform the build is made for.
    static constexpr engine::RuntimePlatform CurrentPlatform = engine::RuntimePlatform::Android;
    // True when the module exists and its list holds CurrentPlatform.
    static bool UseForCurrentPlatform();
    // The module's payload, added to the group when missing (tools and tests set it here).
    static EmbraceSettingsPayload* Editable();
};

} // namespace platform
