#pragma once
// GoogleAptManager: the performance tuner, which records how long the game-play and scene loadings
// take. Initialize hands the start to the native side and reports its success flag at once (the
// SDK stand-in's answer "GoogleAptManager.Initialize", true unless scripted); only a tuner that
// started counts as initialised. Each call is journalled. One instance per engine world; main
// thread only.

#include "studio/core/singleton/GeneralSingleton.h"

#include <functional>
#include <string>

namespace platform {

class GoogleAptManager : public studio::GeneralDefaultSingleton<GoogleAptManager> {
public:
    bool IsInitialized() const { return _initialized; }
    void Initialize(const std::function<void(bool success)>& onEnd);
    void StartRecordingGameplayLoading();
    void StopRecordingGameplayLoading();
    void StartRecordingSceneLoading(const std::string& sceneName);
    void StopRecordingSceneLoading();

private:
    bool _initialized = false;
};

} // namespace platform
