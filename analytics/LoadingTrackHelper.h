#pragma once
// LoadingTrackHelper: the start-up tracker. The start road is cut into named steps; switching ends
// one step and starts the next. The remote-configuration fetch and the multiplayer A/B tests are
// tracked the same way under their own kinds. A step is ended (and reported as one
// "gameLoadingTrack" event with its kind, name, wall-clock and since-launch times) at most once per
// process; a step ended without a start counts as started when the process started. State per
// engine world (a new engine is a new process); main thread only.

#include "runtime/json/JsonMapper.h"

#include <optional>
#include <string>

namespace analytics {

class LoadingTrackHelper {
public:
    static constexpr const char* EVENT_NAME = "gameLoadingTrack";
    static constexpr const char* ACTION_TYPE_STARTUP_STEP = "StartupStep";
    static constexpr const char* ACTION_TYPE_REMOTE_CONFIG = "RemoteConfig";
    static constexpr const char* ACTION_TYPE_AB_TEST = "ABTest";
    static constexpr const char* STEP_REMOTE_CONFIG = "RemoteConfig";

    // Ends `endStep` (unless it was ended before in this process) with the result text, then
    // starts `startStep` now when it is not empty and was neither started nor ended yet.
    static void OnSwitchTrackStep(const std::string& endStep, const std::string& startStep,
                                  const std::string& result);
    static bool IsStepEnded(const std::string& step);

    static void OnRemoteConfigTrackStart();
    // The result text is "True" or "False".
    static void OnRemoteConfigTrackEnd(bool fetchSuccess);

    // The step is named "{decisionPoint}_{testName}".
    static void OnMultiplayerABTestTrackStart(const std::string& decisionPoint, const std::string& testName);
    // The result text is {"responseParameters":...} of the response, or empty without one.
    static void OnMultiplayerABTestTrackEnd(const std::string& decisionPoint, const std::string& testName,
                                            const std::optional<json::Tree>& responseParameters);
};

} // namespace analytics
