/*
 * Keeps two suffixes for anonymous signing in a settings module, reached through static accessors.
 * Getters read a copy from Current, which falls back to default Settings; setters go through
 * Editable, which adds the module when it is absent. Without a current engine, setters do nothing.
 */
#include "online/client/AnonymousSignSettings.h"

#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(online::AnonymousSignSettings)

namespace online {

AnonymousSignSettings::Settings AnonymousSignSettings::Current() {
    const Settings* s = engine::Engine::Current() ? SettingsInstance() : nullptr;
    return s != nullptr ? *s : Settings{};
}

AnonymousSignSettings::Settings* AnonymousSignSettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (Settings* s = SettingsInstance()) {
        return s;
    }
    // Ownership moves to BaaSSettings, so the settings are looked up again afterwards.
    BaaSSettings::Instance()->AddModule(std::make_unique<AnonymousSignSettings>());
    return SettingsInstance();
}

std::string AnonymousSignSettings::SignIdSuffix() {
    return Current().idSuffix;
}

void AnonymousSignSettings::set_SignIdSuffix(std::string suffix) {
    if (Settings* s = Editable()) {
        s->idSuffix = std::move(suffix);
    }
}

std::string AnonymousSignSettings::SignPrefsKeySuffix() {
    return Current().prefsKeySuffix;
}

void AnonymousSignSettings::set_SignPrefsKeySuffix(std::string suffix) {
    if (Settings* s = Editable()) {
        s->prefsKeySuffix = std::move(suffix);
    }
}

} // namespace online
