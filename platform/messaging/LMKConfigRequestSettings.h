#pragma once
// LMKConfigRequestSettings: the simulated publisher SDK that the remote-configuration requester
// answers from in the editor: when it becomes ready and the value it holds per key. A module of
// the game's settings group ("platform::LMKConfigRequestSettings"); the group owns it. Without the
// module the simulation is ready after 2 seconds and holds no value.

#include "runtime/json/JsonFields.h"
#include "studio/core/settings/GameSettings.h"

#include <string>
#include <vector>

namespace platform {

struct SimulationResponse {
    std::string key;
    std::string value;

    HF_JSON_FIELDS(SimulationResponse, key, value)
};

struct LMKConfigRequestSettingsPayload : studio::SettingsModule::SettingsBase {
    float simulationReadyTime = 2.0f;
    std::vector<SimulationResponse> simulationResponses;

    HF_JSON_FIELDS(LMKConfigRequestSettingsPayload, simulationReadyTime, simulationResponses)
};

class LMKConfigRequestSettings;

class LMKConfigRequestSettingsProvider : public studio::GameSettingsModuleProvider<LMKConfigRequestSettings> {};

class LMKConfigRequestSettings
    : public studio::SettingsModuleT<LMKConfigRequestSettings, LMKConfigRequestSettingsProvider,
                                     LMKConfigRequestSettingsPayload>,
      public studio::IGameSettingsModule {
    HF_SETTINGS_MODULE_TYPE("platform::LMKConfigRequestSettings")
public:
    using Settings = LMKConfigRequestSettingsPayload;
    static constexpr float SIMULATION_READY_DEFAULT_TIME = 2.0f;

    // Seconds until the simulated SDK is ready; 2 without the module.
    static float SimulationReadyTimeForRequest();
    // The value of the first response with the key (ordinal); "" when none has it.
    static std::string GetSimulationResponse(const std::string& key);
    // The module's payload, added to the group when missing (tools and tests set values here).
    static Settings* Editable();
};

} // namespace platform
