#pragma once
// GoogleAptManager: the performance tuner, which records how long the cold start's gameplay loading
// and each scene loading take. Initialize starts the tuner once (at the end of the frame, as a
// routine of this component); a call while one runs waits for it, and a failed start is tried
// again by the next call. The recordings are forwarded to the loading-time recorder once it
// exists (a tuner that failed to start answers them with errors). A component singleton; main
// thread only.

#include "platform/services/GoogleAptLoadingTimeRecorder.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

// What a GoogleAptManager holds once it runs; a clone of its template starts without it.
struct GoogleAptManagerHeld {
    sdk::PerformanceTunerSdk::ErrorCode _startErrorCode = sdk::PerformanceTunerSdk::ErrorCode::NotInitialized;
    bool _isInitializing = false;
    bool _isInitialized = false;
    std::unique_ptr<GoogleAptLoadingTimeRecorder> _recorder;
    base::Subscription _uploaded;
};

class GoogleAptManager : public studio::MonoDefaultSingleton<GoogleAptManager>,
                         private base::FreshOnCopyFields<GoogleAptManagerHeld> {
    HF_COMPONENT(GoogleAptManager, "platform::GoogleAptManager")
public:
    GoogleAptManager() = default;
    GoogleAptManager(const GoogleAptManager&) = default;

    bool IsInitialized() const { return _isInitialized; }
    bool IsInitializing() const { return _isInitializing; }
    void Initialize(const std::function<void(bool success)>& endAction);
    void StartRecordingGameplayLoading();
    void StopRecordingGameplayLoading();
    void StartRecordingSceneLoading(const std::string& sceneName);
    void StopRecordingSceneLoading();

    GoogleAptLoadingTimeRecorder* Recorder() const { return _recorder.get(); }
    sdk::PerformanceTunerSdk::ErrorCode StartErrorCode() const { return _startErrorCode; }

private:
    engine::Routine InitializeCoro(std::function<void(bool success)> endAction);

};

} // namespace platform
