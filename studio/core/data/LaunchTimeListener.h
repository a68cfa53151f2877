#pragma once
// LaunchTimeListener: measures how long the application took to launch, not counting time spent in
// the background: seconds since start-up (real time) minus every pause. One listener per process,
// on the persistent object "Mirrawood.LaunchTimeListener" (made by Instance when none exists); a
// second one removes itself. Once the instance is being destroyed (the application quits),
// Instance answers none and makes nothing. Owned by the engine; main thread only.

#include "framework/services/ILaunchTimeListener.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace studio {

// What a LaunchTimeListener holds once it runs; a clone of its template starts without it.
struct LaunchTimeListenerHeld {
    float _pauseTotalTime = 0.0f;
    float _pauseStartTime = 0.0f;
    bool _isPaused = false;
};

class LaunchTimeListener : public engine::MonoBehaviour,
                           public fw::ILaunchTimeListener,
                           private base::FreshOnCopyFields<LaunchTimeListenerHeld> {
    HF_COMPONENT(LaunchTimeListener, "studio::LaunchTimeListener")
public:
    static constexpr const char* kObjectName = "Mirrawood.LaunchTimeListener";

    LaunchTimeListener() = default;
    LaunchTimeListener(const LaunchTimeListener&) = default;

    static LaunchTimeListener* Instance();

    // Seconds since start-up minus the pauses (one in progress included), at least 0.
    float LaunchTime() override;
    void PauseLaunch();
    void ResumeLaunch();
    float totalPause() const { return _pauseTotalTime; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace studio
