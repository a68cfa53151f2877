/*
 * Answers which game servers are configured. Lookups work on a copy of the settings in force,
 * edits on the module's own record, which Editable adds to the BaaS settings group on first
 * demand.
 */
#include "online/client/NakamaSettings.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Engine.h"

#include <cstdlib>
#include <memory>

HF_REGISTER_SETTINGS_MODULE(online::NakamaSettings)

namespace online {

std::string NakamaServerEntry::ToString() const {
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "serverName", serverName, "scheme", scheme,
                        "host", host, "port", port);
}

NakamaSettings::Settings NakamaSettings::Current() {
    // Without a current engine the module is not asked for; the defaults have no entries, so
    // GetServer then finds nothing.
    const Settings* s = engine::Engine::Current() ? SettingsInstance() : nullptr;
    return s != nullptr ? *s : Settings{};
}

NakamaSettings::Settings* NakamaSettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (Settings* s = SettingsInstance()) {
        return s;
    }
    BaaSSettings::Instance()->AddModule(std::make_unique<NakamaSettings>());
    return SettingsInstance();
}

std::optional<NakamaSettings::Server> NakamaSettings::GetServer(const std::string& serverName) {
    for (const Server& server : Current().servers) {
        if (server.serverName == serverName) {
            Server found = server;
            // A key in the entry wins over the environment. Only the copy is filled, so the
            // settings record never takes up the environment's key.
            if (found.serverKey.empty()) {
                if (const char* key = std::getenv(SERVER_KEY_ENVIRONMENT)) {
                    found.serverKey = key;
                }
            }
            return found;
        }
    }
    return std::nullopt;
}

} // namespace online
