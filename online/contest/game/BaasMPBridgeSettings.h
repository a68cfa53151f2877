#pragma once
// BaasMPBridgeSettings: the contest's image-store settings, a module of the game-server client's
// settings group: the game's folder in the image store and one image-store entry per server
// environment ("test", "pro", "staging"), each with its download and upload bases and the prefix of
// the RPC names while it is chosen. Read-only at run time; the accessors read the record in force on
// every call, the defaults when the group has no record.

#include "online/client/BaaSSettings.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

struct TextureServer {
    std::string serverName;
    std::string download;
    std::string upload;
    std::string rpcVersion = "v1";

    HF_JSON_FIELDS(TextureServer, serverName, download, upload, rpcVersion)
};

struct BaasMPBridgeSettingsData : studio::SettingsModule::SettingsBase {
    std::string gameName = "GAME_NAME";
    std::vector<TextureServer> textureServers = {
        {"test", "https://contest-images-dev.horsefarm.invalid", "https://storage.horsefarm.invalid/contest-images-dev", "v1"},
        {"pro", "https://contest-images.horsefarm.invalid", "https://storage.horsefarm.invalid/contest-images", "v1"},
        {"staging", "https://storage.horsefarm.invalid/contest-images-staging",
         "https://storage.horsefarm.invalid/contest-images-staging", "v1"},
    };

    HF_JSON_FIELDS(BaasMPBridgeSettingsData, gameName, textureServers)
};

class BaasMPBridgeSettings;
using BaasMPBridgeSettingsProvider = BaaSSettingsModuleProvider<BaasMPBridgeSettings>;

class BaasMPBridgeSettings
    : public studio::SettingsModuleT<BaasMPBridgeSettings, BaasMPBridgeSettingsProvider, BaasMPBridgeSettingsData>,
      public IBaaSSettingsModule {
    HF_SETTINGS_MODULE_TYPE("online::BaasMPBridgeSettings")
public:
    using Settings = BaasMPBridgeSettingsData;
    using TextureServer = online::TextureServer;

    // The record in force, or the defaults without one.
    static Settings Current();
    // The module's record, added to the group when missing (tools and tests); null without an engine.
    static Settings* Editable();

    // The first entry named exactly serverName; none when no entry has the name.
    static std::optional<TextureServer> GetServer(const std::string& serverName);
};

} // namespace online
