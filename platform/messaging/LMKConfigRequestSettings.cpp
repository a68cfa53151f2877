/*
 * Reads the simulation settings, falling back to the default time or an empty string when there is
 * no engine or no module, and adds the module on demand for Editable.
 */
#include "platform/messaging/LMKConfigRequestSettings.h"

#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(platform::LMKConfigRequestSettings)

namespace platform {

namespace {
// The engine is tested first, so SettingsInstance is not asked when no engine is current.
const LMKConfigRequestSettingsPayload* Current() {
    return engine::Engine::Current() ? LMKConfigRequestSettings::SettingsInstance() : nullptr;
}
} // namespace

float LMKConfigRequestSettings::SimulationReadyTimeForRequest() {
    const Settings* s = Current();
    return s ? s->simulationReadyTime : SIMULATION_READY_DEFAULT_TIME;
}

std::string LMKConfigRequestSettings::GetSimulationResponse(const std::string& key) {
    if (const Settings* s = Current()) {
        for (const SimulationResponse& response : s->simulationResponses) {
            if (response.key == key) {
                return response.value;
            }
        }
    }
    return {};
}

LMKConfigRequestSettings::Settings* LMKConfigRequestSettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (Settings* s = SettingsInstance()) {
        return s;
    }
    // The group takes the module over, so the payload has to be fetched again through
    // SettingsInstance.
    studio::GameSettings::Instance()->AddModule(std::make_unique<LMKConfigRequestSettings>());
    return SettingsInstance();
}

} // namespace platform
