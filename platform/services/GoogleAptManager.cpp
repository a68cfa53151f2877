/*
 * Starts the tuner from a coroutine and passes the loading recordings on to the recorder which
 * that coroutine creates. Two flags order the start: one is raised while an attempt runs and makes
 * later callers wait frame by frame, the other is raised once a start code has passed the check. A
 * recording call reaches the native bridge first and ends there while no recorder exists, so a
 * recording begun too early is dropped, not queued.
 */
#include "platform/services/GoogleAptManager.h"

#include "platform/services/GoogleAptDebugData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/time/Time.h"
#include "runtime/sdk/NativeSdk.h"

HF_REGISTER_COMPONENT(platform::GoogleAptManager)

namespace platform {

namespace {
void GoogleAptManagerLog(studio::LogUtil::LogLevel level, const std::string& operation, const std::string& message) {
    GoogleAptUtil::Log(level, "GoogleAptManager->" + operation, message);
}
} // namespace

void GoogleAptManager::Initialize(const std::function<void(bool success)>& endAction) {
    StartCoroutine(InitializeCoro(endAction), "GoogleAptManager.Initialize");
}

// Takes endAction by value: the coroutine outlives the call that started it, so a reference could
// dangle after the first co_yield.
engine::Routine GoogleAptManager::InitializeCoro(std::function<void(bool success)> endAction) {
    using Level = studio::LogUtil::LogLevel;
    GoogleAptManagerLog(Level::Info, "Initialize", base::Format("initialize tuner, frame: {0}", engine::Time::frameCount()));
    // When the running attempt ends, a waiter either finds the tuner initialized below or makes
    // its own attempt. Nothing yields between leaving this loop and raising the flag, so two
    // waiters cannot both start one.
    while (_isInitializing) {
        GoogleAptManagerLog(Level::Verbose, "Initialize",
                            base::Format("wait for initializing, frame: {0}", engine::Time::frameCount()));
        co_yield engine::WaitForEndOfFrame{};
    }
    if (_isInitialized) {
        GoogleAptManagerLog(Level::Info, "Initialize", base::Format("already started, frame: {0}", engine::Time::frameCount()));
        if (endAction) {
            endAction(true);
        }
        co_return;
    }
    // Raised before the yield, so a call made during the wait for the frame's end already sees it.
    _isInitializing = true;
    co_yield engine::WaitForEndOfFrame{};
    auto& tuner = sdk::PerformanceTunerSdk::Current();
    sdk::NativeSdk::Current().Call("GoogleAptManager", "Initialize");
    if (GoogleAptDebugData::LocalEndpoint()) {
        const auto code = tuner.SetLocalEndpoint();
        if (GoogleAptDebugData::LocalhostToIP()) {
            GoogleAptManagerLog(Level::Verbose, "Initialize", "replace localhost ip");
            const std::string before = tuner.EndpointUrl();
            std::string after = before;
            if (const auto at = after.find("localhost"); at != std::string::npos) {
                after.replace(at, 9, "127.0.0.1");
            }
            tuner.SetEndpointUrl(after);
            GoogleAptManagerLog(Level::Verbose, "Initialize", before + " -> " + after);
        }
        GoogleAptManagerLog(Level::Verbose, "Initialize",
                            std::string("local endpoint: ") + sdk::PerformanceTunerSdk::ErrorCodeName(code));
    }
    // Created before Start and kept if Start fails, so a recorder alone does not prove a running
    // tuner. A new attempt replaces it along with the handles it held.
    _recorder = std::make_unique<GoogleAptLoadingTimeRecorder>(tuner);
    _startErrorCode = tuner.Start();
    GoogleAptManagerLog(Level::Info, "Initialize",
                        base::Format("start result: {0}, frame: {1}",
                                     sdk::PerformanceTunerSdk::ErrorCodeName(_startErrorCode), engine::Time::frameCount()));
    // Lowered after success and failure alike, and before endAction, so a callback that calls
    // Initialize again does not wait on this attempt.
    _isInitializing = false;
    if (GoogleAptUtil::IsCodeValid(_startErrorCode)) {
        _uploaded = tuner.OnTelemetryUploaded().SubscribeScoped([](const std::string& name) {
            GoogleAptManagerLog(studio::LogUtil::LogLevel::Info, "OnTelemetryUploaded",
                                "Telemetry uploaded with request name: " + name);
        });
        _isInitialized = true;
    }
    if (endAction) {
        endAction(_isInitialized);
    }
}

void GoogleAptManager::StartRecordingGameplayLoading() {
    sdk::NativeSdk::Current().Call("GoogleAptManager", "StartRecordingGameplayLoading");
    if (_recorder) {
        _recorder->StartLoadingGameplay();
    }
}

void GoogleAptManager::StopRecordingGameplayLoading() {
    sdk::NativeSdk::Current().Call("GoogleAptManager", "StopRecordingGameplayLoading");
    if (_recorder) {
        _recorder->StopLoadingGameplay();
    }
}

void GoogleAptManager::StartRecordingSceneLoading(const std::string& sceneName) {
    sdk::NativeSdk::Current().Call("GoogleAptManager", "StartRecordingSceneLoading", sceneName);
    if (_recorder) {
        _recorder->StartLoadingScene(sceneName);
    }
}

void GoogleAptManager::StopRecordingSceneLoading() {
    sdk::NativeSdk::Current().Call("GoogleAptManager", "StopRecordingSceneLoading");
    if (_recorder) {
        _recorder->StopLoadingScene();
    }
}

} // namespace platform
