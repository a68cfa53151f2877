#pragma once
// BaasMPServerUtil: the fashion-contest server settings. Init settles them for the run (the server
// name the contest and cloud-save bridges connect to); the name can be chosen before, by the
// start-up scene's server-mode switch. State per engine world; main thread only.

#include <string>

namespace online {

class BaasMPServerUtil {
public:
    static constexpr const char* DEFAULT_SERVER_NAME = "production";

    static void Init();
    static const std::string& ServerName();
    static void set_ServerName(std::string name);
};

} // namespace online
