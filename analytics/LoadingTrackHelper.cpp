#include "analytics/LoadingTrackHelper.h"

#include "analytics/MirraFlurry.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <map>
#include <set>

namespace analytics {

namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss.fff";

struct Mark {
    base::DateTime wall;
    double sinceLaunch = 0;
};

struct TrackState {
    std::map<std::string, Mark> started;
    std::set<std::string> ended;
};

Mark Now() {
    return {base::DateTime::Now(), engine::Time::realtimeSinceStartupAsDouble()};
}

Mark ProcessStart() {
    const Mark now = Now();
    return {now.wall.AddSeconds(-now.sinceLaunch), 0};
}

} // namespace

bool LoadingTrackHelper::IsStepEnded(const std::string& step) {
    return studio::detail::World<TrackState>().ended.count(step) != 0;
}

void LoadingTrackHelper::OnSwitchTrackStep(const std::string& endStep, const std::string& startStep,
                                           const std::string& result) {
    TrackState& state = studio::detail::World<TrackState>();
    if (!endStep.empty() && state.ended.count(endStep) == 0) {
        auto it = state.started.find(endStep);
        const Mark start = it != state.started.end() ? it->second : ProcessStart();
        const Mark end = Now();
        state.ended.insert(endStep);
        state.started.erase(endStep);
        MirraFlurry::LogEventDeltaDNA(EVENT_NAME, {
                                                      {"loadingActionType", std::string(ACTION_TYPE_STARTUP_STEP)},
                                                      {"loadingName", endStep},
                                                      {"appVersion", engine::Application::version()},
                                                      {"loadingStartTime", start.wall.ToString(kTimeFormat)},
                                                      {"loadingEndTime", end.wall.ToString(kTimeFormat)},
                                                      {"loadingStartGameTime", start.sinceLaunch},
                                                      {"loadingEndGameTime", end.sinceLaunch},
                                                      {"loadingBlockGame", true},
                                                      {"loadingResultInfo", result},
                                                  });
    }
    if (!startStep.empty() && state.ended.count(startStep) == 0 && state.started.count(startStep) == 0) {
        state.started.emplace(startStep, Now());
    }
}

} // namespace analytics
