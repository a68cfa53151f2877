/*
 * Reads the backend's download settings from the game's settings group. Readers get a copy with
 * defaults to fall back on, while Editable returns the live payload and adds the module when it is
 * missing.
 */
#include "online/liveops/BELinkSettingsData.h"

#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(online::BELinkSettingsData)

namespace online {

BELinkSettings BELinkSettingsData::Current() {
    const BELinkSettings* s = engine::Engine::Current() ? SettingsInstance() : nullptr;
    return s != nullptr ? *s : BELinkSettings{};
}

BELinkSettings* BELinkSettingsData::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (BELinkSettings* s = SettingsInstance()) {
        return s;
    }
    // The group takes ownership, so the payload is looked up again below.
    studio::GameSettings::Instance()->AddModule(std::make_unique<BELinkSettingsData>());
    return SettingsInstance();
}

std::string BELinkSettingsData::LinkFor(BEModeType mode, bool testEnvironment) {
    const BELinkSettings s = Current();
    // The first entry for a mode wins.
    for (const auto& entry : s.links) {
        if (entry.mode == BEModeTypeName(mode)) {
            return testEnvironment ? entry.testLink : entry.productionLink;
        }
    }
    return {};
}

} // namespace online
