/*
 * Decides which tuner codes count as success, turns results into log text and maps scenes to names
 * and back. Both mappings share one table whose index is the enum's numeric value.
 */
#include "platform/services/GoogleAptUtil.h"

#include "runtime/engine/app/Application.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {
// The order must match GoogleAptScene entry by entry, and the array size must grow with it: a
// scene inserted in only one of the two shifts the names after it.
constexpr std::array<const char*, 22> kGoogleAptSceneNames = {
    "Invalid",
    "AssetsGameScenesStartup",
    "AssetsGameScenesInit",
    "AssetsGameScenesStartpage",
    "AssetsGameScenesCoverpage",
    "AssetsGameScenesEmpty",
    "AssetsGameScenesMainscene",
    "AssetsGameScenesPicnic",
    "AssetsGameScenesDress",
    "AssetsGameScenesCompetition",
    "AssetsGameScenesGreenhouse",
    "AssetsGameScenesTraining",
    "AssetsGameScenesTraininggirl",
    "AssetsGameScenesStables",
    "AssetsGameScenesFeeding",
    "AssetsGameScenesCleaning",
    "AssetsGameScenesFreeride",
    "AssetsGameScenesCompetitionenvironment",
    "AssetsGameScenesDressage",
    "AssetsGameScenesDressageDu",
    "AssetsGameScenesContestpreparation",
    "AssetsGameScenesMinigamedemo",
};

bool GoogleAptSameText(const std::string& a, const char* b) {
    // The sizes are compared first, so std::equal never reads past the shorter text. The unsigned
    // char casts matter because std::tolower is undefined for negative char values.
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

bool GoogleAptUtil::IsCodeValid(ErrorCode code) {
    return code == ErrorCode::Ok || engine::Application::isEditor();
}

bool GoogleAptUtil::IsResultValid(const GoogleAptResult& result) {
    // Presence is tested before the code is read; the editor's leniency does not make an absent
    // result valid.
    return result.has_value() && IsCodeValid(result->code);
}

std::string GoogleAptUtil::ToLog(const GoogleAptResult& result) {
    if (!result) {
        return "()";
    }
    return std::to_string(result->handle) + "(" + sdk::PerformanceTunerSdk::ErrorCodeName(result->code) + ")";
}

std::string GoogleAptUtil::SceneName(GoogleAptScene scene) {
    const auto index = static_cast<std::size_t>(scene);
    // A value outside the table is written as its number: 30 gives "30", and -1 turns into a huge
    // index and gives "-1".
    return index < kGoogleAptSceneNames.size() ? kGoogleAptSceneNames[index] : std::to_string(static_cast<int>(scene));
}

GoogleAptScene GoogleAptUtil::SceneFromName(const std::string& name) {
    // Starts at 1 to skip Invalid, which is the fallback anyway. For example,
    // "assetsgamescenesinit" matches index 2, AssetsGameScenesInit.
    for (std::size_t i = 1; i < kGoogleAptSceneNames.size(); ++i) {
        if (GoogleAptSameText(name, kGoogleAptSceneNames[i])) {
            return static_cast<GoogleAptScene>(i);
        }
    }
    return GoogleAptScene::Invalid;
}

void GoogleAptUtil::Log(studio::LogUtil::LogLevel level, const std::string& key, const std::string& message) {
    studio::LogUtil::Log(LOG_TAG, level, key, message);
}

} // namespace platform
