#pragma once
// LMKAppsFlyer: the publisher SDK's attribution bridge. LogEvent sends an attribution event through
// the native side; this build has no native side, so events go to a sink the program or a test may
// set (none by default) and to the debug log. Static; the sink is process-wide.
#include <functional>
#include <map>
#include <string>

namespace platform {

class LMKAppsFlyer {
public:
    using Parameters = std::map<std::string, std::string>;
    using Sink = std::function<void(const std::string& eventName, const Parameters& parameters)>;

    static void LogEvent(const std::string& eventName, const Parameters& parameters = {});

    // Receives every event from now on; an empty sink drops them.
    static void set_Sink(Sink sink);
};

} // namespace platform
