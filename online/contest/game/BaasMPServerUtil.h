#pragma once
// BaasMPServerUtil: the fashion-contest server settings of the run. Init, once at game start-up,
// chooses the server environment ("test", "pro" or "staging": the debug tools' saved mode, the
// tester's staging device, or the cloud-save debug data) and its image-store entry; the name also
// selects the cloud save's game server. All empty until Init; a server name without an image-store
// entry is logged as an error and leaves the contest off (HasServerSetting false). State per engine
// world; main thread only.

#include "online/contest/game/BaasMPBridgeSettings.h"

#include <optional>
#include <string>
#include <utility>

namespace online {

class BaasMPServerUtil {
public:
    static constexpr const char* SERVER_NAME_TEST = "test";
    static constexpr const char* SERVER_NAME_PRO = "pro";
    static constexpr const char* SERVER_NAME_STAGING = "staging";
    // The debug panel layer added while the staging server is chosen.
    static constexpr const char* STAGING_DEBUG_LAYER = "layer2_nakama";

    static void Init();
    // The server name Init chooses: the saved mode name, else "staging" for a staging tester, else
    // the cloud-save debug data's server name.
    static std::string GetServerName();

    static const std::string& ServerName();
    static void set_ServerName(std::string name);
    // The prefix of the server functions' names on the chosen server (empty until Init).
    static const std::string& RPCVersion();
    static void set_RPCVersion(std::string version);
    static const std::string& GameName();
    static void set_GameName(std::string name);
    // The chosen image-store entry; none before Init or when the server name has none.
    static const std::optional<TextureServer>& serverSetting();
    static void set_serverSetting(std::optional<TextureServer> setting);
    // True while an image-store entry is chosen; the contest stays off otherwise.
    static bool HasServerSetting() { return serverSetting().has_value(); }

    // The chosen entry's download base (empty without one); set_DownloadBaseUrl puts a base in place
    // of the entry's (tests).
    static const std::string& DownloadBaseUrl();
    static void set_DownloadBaseUrl(std::string url);
    // The download base, "/", and the relative path.
    static std::string GetDownloadPath(const std::string& url);
    // The picture URL of an address read from another player's record: a relative path of
    // [A-Za-z0-9._/-] without ".." joined to the download base, or an absolute address that starts
    // with the download base. Empty (logged) for anything else or without a base.
    static std::string GetSafeDownloadPath(const std::string& url);
    // First the relative path (GameName, "/players/", the account user id, "/", path), second the
    // upload URL (the entry's upload base, "/", the relative path).
    static std::pair<std::string, std::string> GetUploadPath(const std::string& path);

    // True when the debug tools hold a tester's staging device id.
    static bool IsStagingTest();
    // Registers the staging signer (without replacing one) and the staging debug layer.
    static void RegisterStagingTest();
};

} // namespace online
