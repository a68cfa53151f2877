#pragma once
// BaasMPServerUtil: the fashion-contest server settings. Init settles them for the run (the server
// name the contest and cloud-save bridges connect to); the name can be chosen before, by the
// start-up scene's server-mode switch. The storage's download base URL turns storage paths into
// picture URLs. State per engine world; main thread only.

#include <string>

namespace online {

class BaasMPServerUtil {
public:
    static constexpr const char* DEFAULT_SERVER_NAME = "production";

    static void Init();
    static const std::string& ServerName();
    static void set_ServerName(std::string name);
    // The prefix of the server functions' names on the chosen server (empty until set).
    static const std::string& RPCVersion();
    static void set_RPCVersion(std::string version);

    // The contest storage's download base URL (empty until the contest layer sets it).
    static const std::string& DownloadBaseUrl();
    static void set_DownloadBaseUrl(std::string url);
    // The base URL, "/", and the storage path, joined as text.
    static std::string GetDownloadPath(const std::string& path);
};

} // namespace online
