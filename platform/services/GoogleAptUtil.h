#pragma once
// GoogleAptUtil: the performance tuner's result checks, result text and tagged logger
// ("[MW GoogleApt]"); the scenes the loading annotations name. Static.

#include "runtime/sdk/PerformanceTunerSdk.h"
#include "studio/core/logging/LogUtil.h"

#include <optional>
#include <string>

namespace platform {

using GoogleAptResult = std::optional<sdk::PerformanceTunerSdk::Result>;

// The annotation's scene: the build's scenes in build order, after Invalid.
enum class GoogleAptScene : int {
    Invalid = 0,
    AssetsGameScenesStartup,
    AssetsGameScenesInit,
    AssetsGameScenesStartpage,
    AssetsGameScenesCoverpage,
    AssetsGameScenesEmpty,
    AssetsGameScenesMainscene,
    AssetsGameScenesPicnic,
    AssetsGameScenesDress,
    AssetsGameScenesCompetition,
    AssetsGameScenesGreenhouse,
    AssetsGameScenesTraining,
    AssetsGameScenesTraininggirl,
    AssetsGameScenesStables,
    AssetsGameScenesFeeding,
    AssetsGameScenesCleaning,
    AssetsGameScenesFreeride,
    AssetsGameScenesCompetitionenvironment,
    AssetsGameScenesDressage,
    AssetsGameScenesDressageDu,
    AssetsGameScenesContestpreparation,
    AssetsGameScenesMinigamedemo,
};

class GoogleAptUtil {
public:
    static constexpr const char* LOG_TAG = "[MW GoogleApt]";
    using ErrorCode = sdk::PerformanceTunerSdk::ErrorCode;

    // Ok; in the editor any code.
    static bool IsCodeValid(ErrorCode code);
    // A present result with a valid code.
    static bool IsResultValid(const GoogleAptResult& result);
    // "<handle>(<code name>)"; "()" without a result.
    static std::string ToLog(const GoogleAptResult& result);
    static std::string SceneName(GoogleAptScene scene);
    // The scene named (case ignored); Invalid when none is.
    static GoogleAptScene SceneFromName(const std::string& name);
    static void Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message);
};

} // namespace platform
