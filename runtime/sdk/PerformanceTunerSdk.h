#pragma once
// PerformanceTunerSdk: the stand-in of the platform's performance-tuner service, which records
// loading times in loading groups and uploads them as telemetry. This build uploads nothing: every
// call is recorded, each started group or loading event gets a fresh handle, and a test scripts the
// start's error code, sets the endpoint and raises the telemetry-upload notice. One instance per
// engine world; main thread only.

#include "runtime/base/Event.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace sdk {

class PerformanceTunerSdk {
public:
    enum class ErrorCode : int {
        Ok = 0,
        Error = 1,
        NotInitialized = 2,
        AlreadyInitialized = 3,
        InvalidLoadingHandle = 33,
    };
    // The service's loading-state and loading-source enumerations (the values the game uses).
    enum class LoadingState : int { Unknown = 0, FirstRun = 1, ColdStart = 2, WarmStart = 3, InterLevel = 5 };
    enum class LoadingSource : int { Unknown = 0, Memory = 1, Network = 4 };

    struct LoadingTimeMetadata {
        LoadingState state = LoadingState::Unknown;
        LoadingSource source = LoadingSource::Unknown;
    };
    struct Result {
        std::uint64_t handle = 0;
        ErrorCode code = ErrorCode::Ok;
    };

    static const char* ErrorCodeName(ErrorCode code);

    // The SDK of the current engine's world, or one process-wide fallback without an engine.
    static PerformanceTunerSdk& Current();

    ErrorCode Start();
    ErrorCode SetLocalEndpoint();
    const std::string& EndpointUrl() const { return endpoint_; }
    void SetEndpointUrl(std::string url) { endpoint_ = std::move(url); }
    // The annotation is the game's message: here its one field, the scene number.
    Result StartLoadingGroup(const LoadingTimeMetadata& metadata, int annotationScene);
    ErrorCode StopLoadingGroup(std::uint64_t handle);
    Result StartRecordingLoadingTime(const LoadingTimeMetadata& metadata, int annotationScene);
    ErrorCode StopRecordingLoadingTime(std::uint64_t handle);

    base::Event<const std::string&>& OnTelemetryUploaded() { return uploaded_; }

    // --- What the game asked for ---
    // "Start", "SetLocalEndpoint", "StartLoadingGroup(<state>,<scene>)", "StopLoadingGroup",
    // "StartRecordingLoadingTime(<state>,<scene>)", "StopRecordingLoadingTime", in call order.
    const std::vector<std::string>& Calls() const { return calls_; }
    bool IsStarted() const { return started_; }
    // Loading events started and not stopped.
    const std::set<std::uint64_t>& RunningEvents() const { return events_; }

    // --- Script ---
    void SetStartResult(ErrorCode code) { startResult_ = code; }
    void RaiseTelemetryUploaded(const std::string& requestName) { uploaded_.Invoke(requestName); }

private:
    std::vector<std::string> calls_;
    ErrorCode startResult_ = ErrorCode::Ok;
    bool started_ = false;
    std::string endpoint_ = "https://performanceparameters.googleapis.com/v1/";
    std::uint64_t nextHandle_ = 1000;
    std::set<std::uint64_t> groups_;
    std::set<std::uint64_t> events_;
    base::Event<const std::string&> uploaded_;
};

} // namespace sdk
