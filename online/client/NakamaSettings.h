#pragma once
// NakamaSettings: the game-server entries of the client's settings group and whether sessions are
// refreshed automatically. An entry's server key has no default: deployments give it in the
// settings override file, or in the environment variable MW_BAAS_SERVER_KEY for entries that leave
// it empty. The key never appears in a text form or a log line.

#include "online/client/BaaSSettings.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

struct NakamaServerEntry {
    std::string serverName = "test";
    std::string scheme = "http";
    std::string host = "127.0.0.1";
    int port = 7350;
    std::string serverKey;

    // "serverName: test, scheme: http, host: 127.0.0.1, port: 7350"; never the key.
    std::string ToString() const;

    HF_JSON_FIELDS(NakamaServerEntry, serverName, scheme, host, port, serverKey)
};

struct NakamaSettingsData : studio::SettingsModule::SettingsBase {
    std::vector<NakamaServerEntry> servers;
    bool autoRefreshSession = false;

    HF_JSON_FIELDS(NakamaSettingsData, servers, autoRefreshSession)
};

class NakamaSettings
    : public studio::SettingsModuleT<NakamaSettings, BaaSSettingsModuleProvider<NakamaSettings>,
                                     NakamaSettingsData>,
      public IBaaSSettingsModule {
    HF_SETTINGS_MODULE_TYPE("online::NakamaSettings")
public:
    using Server = NakamaServerEntry;
    using Settings = NakamaSettingsData;

    static constexpr const char* SERVER_KEY_ENVIRONMENT = "MW_BAAS_SERVER_KEY";

    // The settings in force: the module's, or the defaults (no entries) without one.
    static Settings Current();
    // The module's record, added to the group when missing (tools and tests set entries here).
    static Settings* Editable();

    static std::vector<Server> Servers() { return Current().servers; }
    static bool AutoRefreshSession() { return Current().autoRefreshSession; }
    // The first entry named exactly serverName, its empty key filled from the environment; none
    // when no entry has the name.
    static std::optional<Server> GetServer(const std::string& serverName);
    static bool SessionAutoRefresh() { return AutoRefreshSession(); }
};

} // namespace online
