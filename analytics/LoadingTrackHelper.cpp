/*
 * Times named steps and reports each as one event when it ends. A step is keyed by kind and name,
 * and moves from a map of start marks to a set of ended keys; the set is what stops a second
 * report or a restart. The public methods only choose the kind, name, result text and blocking
 * flag, and StartStep and EndStep do the work on state shared within one engine world.
 */
#include "analytics/LoadingTrackHelper.h"

#include "analytics/MirraFlurry.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <map>
#include <set>

namespace analytics {

namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss.fff";

// One moment on two clocks: the wall clock can jump when the device time is changed, while the
// time since launch does not follow it.
struct Mark {
    base::DateTime wall;
    double sinceLaunch = 0;
};

// Steps of different kinds may share a name.
using StepKey = std::pair<std::string, std::string>;

// A key is in at most one of the two: EndStep moves it out of `started`, and nothing here removes
// it from `ended`.
struct TrackState {
    std::map<StepKey, Mark> started;
    std::set<StepKey> ended;
};

Mark Now() {
    return {base::DateTime::Now(), engine::Time::realtimeSinceStartupAsDouble()};
}

// A clock set near the calendar's start holds the launch there.
Mark ProcessStart() {
    const Mark now = Now();
    // At 10:00:05 with 5 seconds since launch this gives 10:00:00 and a since-launch time of 0.
    return {base::AddSaturated(now.wall, -base::TimeSpan::FromSeconds(now.sinceLaunch)), 0};
}

void StartStep(const std::string& kind, const std::string& step) {
    TrackState& state = studio::detail::World<TrackState>();
    const StepKey key{kind, step};
    // The first start wins: starting a running step again keeps its earlier mark.
    if (!step.empty() && state.ended.count(key) == 0 && state.started.count(key) == 0) {
        state.started.emplace(key, Now());
    }
}

void EndStep(const std::string& kind, const std::string& step, const std::string& result, bool blockGame) {
    TrackState& state = studio::detail::World<TrackState>();
    const StepKey key{kind, step};
    if (step.empty() || state.ended.count(key) != 0) {
        return;
    }
    auto it = state.started.find(key);
    // The mark is copied because the erase below destroys the map entry.
    const Mark start = it != state.started.end() ? it->second : ProcessStart();
    const Mark end = Now();
    // Marked as ended before the event goes out, so a listener that ends the same step again
    // during the send returns early.
    state.ended.insert(key);
    state.started.erase(key);
    MirraFlurry::LogEventDeltaDNA(LoadingTrackHelper::EVENT_NAME,
                                  {
                                      {"loadingActionType", kind},
                                      {"loadingStepName", step},
                                      {"appVersion", engine::Application::version()},
                                      {"loadingStartTime", start.wall.ToString(kTimeFormat)},
                                      {"loadingEndTime", end.wall.ToString(kTimeFormat)},
                                      {"loadingStartGameTime", start.sinceLaunch},
                                      {"loadingEndGameTime", end.sinceLaunch},
                                      {"loadingBlockGame", blockGame},
                                      {"loadingResultInfo", result},
                                  });
}

// Start and end must pass the same two texts; otherwise the end finds no mark and counts from the
// process start.
std::string ABTestStep(const std::string& decisionPoint, const std::string& testName) {
    return decisionPoint + "_" + testName;
}

} // namespace

bool LoadingTrackHelper::IsStepEnded(const std::string& step) {
    return studio::detail::World<TrackState>().ended.count({ACTION_TYPE_STARTUP_STEP, step}) != 0;
}

void LoadingTrackHelper::OnSwitchTrackStep(const std::string& endStep, const std::string& startStep,
                                           const std::string& result) {
    // Ending comes first, so passing the same name twice reports the step and does not start it
    // again.
    EndStep(ACTION_TYPE_STARTUP_STEP, endStep, result, true);
    StartStep(ACTION_TYPE_STARTUP_STEP, startStep);
}

void LoadingTrackHelper::OnRemoteConfigTrackStart() {
    StartStep(ACTION_TYPE_REMOTE_CONFIG, STEP_REMOTE_CONFIG);
}

void LoadingTrackHelper::OnRemoteConfigTrackEnd(bool fetchSuccess) {
    EndStep(ACTION_TYPE_REMOTE_CONFIG, STEP_REMOTE_CONFIG, fetchSuccess ? "True" : "False", true);
}

void LoadingTrackHelper::OnMultiplayerABTestTrackStart(const std::string& decisionPoint,
                                                       const std::string& testName) {
    StartStep(ACTION_TYPE_AB_TEST, ABTestStep(decisionPoint, testName));
}

void LoadingTrackHelper::OnMultiplayerABTestTrackEnd(const std::string& decisionPoint, const std::string& testName,
                                                     const std::optional<json::Tree>& responseParameters) {
    const std::string result =
        responseParameters ? json::Dump(json::Tree{{"responseParameters", *responseParameters}}) : std::string();
    // The multiplayer test runs beside the start-up; it does not hold the game.
    EndStep(ACTION_TYPE_AB_TEST, ABTestStep(decisionPoint, testName), result, false);
}

} // namespace analytics
