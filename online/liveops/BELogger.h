#pragma once
// BELogger: the live-operations backend's log lines, tagged "[BE]" with the game time and written
// through the studio logger at the level the backend's debug settings choose, so a tester can
// filter them. Static; main thread only.

#include <string>

namespace online {

class BELogger {
public:
    static constexpr const char* kTag = "[BE]";

    // Decides the backend's log overlay (BEDebug), sets the filter it shows the logger's lines by
    // and hands it the logger's lines; called once by the backend's start-up.
    static void Initialize();
    // A backend line at the debug settings' level.
    static void Log(const std::string& message);
    // Failures are always written, as engine errors, whatever the level.
    static void LogError(const std::string& message);
    // Start-up milestones (the document's source), as plain engine lines whatever the level.
    static void LogInfo(const std::string& message);
    // Dropped outside input, as engine warnings whatever the level.
    static void LogWarning(const std::string& message);
    // "[MW]<INFO> [BE]": the prefix an overlay filters the backend's lines by.
    static std::string FilterPrefix();
    // The text of a line as Log writes it.
    static std::string FormatLine(const std::string& message);
};

} // namespace online
