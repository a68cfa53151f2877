#pragma once
// LoadingTrackHelper: the start-up tracker. The start road is cut into named steps; switching ends
// one step and starts the next. A step is ended (and reported as one "gameLoadingTrack" event with
// its wall-clock and since-launch times) at most once per process; a step ended without a start
// counts as started when the process started. State per engine world (a new engine is a new
// process); main thread only.

#include <string>

namespace analytics {

class LoadingTrackHelper {
public:
    static constexpr const char* EVENT_NAME = "gameLoadingTrack";
    static constexpr const char* ACTION_TYPE_STARTUP_STEP = "StartupStep";

    // Ends `endStep` (unless it was ended before in this process) with the result text, then
    // starts `startStep` now when it is not empty and was neither started nor ended yet.
    static void OnSwitchTrackStep(const std::string& endStep, const std::string& startStep,
                                  const std::string& result);
    static bool IsStepEnded(const std::string& step);
};

} // namespace analytics
