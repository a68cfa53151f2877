/*
 * Records tuner calls and hands out handles for loading groups and loading events. A successful
 * Start must come first, or the two handle-giving methods return NotInitialized. Each handle stays
 * in its own set until the matching stop removes it.
 */
#include "runtime/sdk/PerformanceTunerSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

const char* PerformanceTunerSdk::ErrorCodeName(ErrorCode code) {
    switch (code) {
    case ErrorCode::Ok: return "Ok";
    case ErrorCode::Error: return "Error";
    case ErrorCode::NotInitialized: return "NotInitialized";
    case ErrorCode::AlreadyInitialized: return "AlreadyInitialized";
    case ErrorCode::InvalidLoadingHandle: return "InvalidLoadingHandle";
    }
    // Reached only by a number cast to ErrorCode that matches no enumerator.
    return "Unknown";
}

PerformanceTunerSdk& PerformanceTunerSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<PerformanceTunerSdk>();
    }
    static PerformanceTunerSdk fallback;
    return fallback;
}

PerformanceTunerSdk::ErrorCode PerformanceTunerSdk::Start() {
    calls_.push_back("Start");
    // A scripted error leaves started_ alone, so a failure after an earlier success doesn't undo
    // that start.
    if (startResult_ == ErrorCode::Ok) {
        started_ = true;
    }
    return startResult_;
}

PerformanceTunerSdk::ErrorCode PerformanceTunerSdk::SetLocalEndpoint() {
    calls_.push_back("SetLocalEndpoint");
    endpoint_ = "http://localhost:9000";
    return ErrorCode::Ok;
}

PerformanceTunerSdk::Result PerformanceTunerSdk::StartLoadingGroup(const LoadingTimeMetadata& metadata, int scene) {
    // The state is written as its number, so WarmStart in scene 7 gives "StartLoadingGroup(3,7)";
    // the source is not recorded. The entry is made even when the call is then refused.
    calls_.push_back("StartLoadingGroup(" + std::to_string(static_cast<int>(metadata.state)) + "," +
                     std::to_string(scene) + ")");
    if (!started_) {
        return {0, ErrorCode::NotInitialized};
    }
    const std::uint64_t handle = nextHandle_++;
    groups_.insert(handle);
    return {handle, ErrorCode::Ok};
}

PerformanceTunerSdk::ErrorCode PerformanceTunerSdk::StopLoadingGroup(std::uint64_t handle) {
    calls_.push_back("StopLoadingGroup");
    // erase returns how many handles it removed, so stopping the same group twice gives Ok, then
    // InvalidLoadingHandle.
    return groups_.erase(handle) ? ErrorCode::Ok : ErrorCode::InvalidLoadingHandle;
}

PerformanceTunerSdk::Result PerformanceTunerSdk::StartRecordingLoadingTime(const LoadingTimeMetadata& metadata,
                                                                           int scene) {
    calls_.push_back("StartRecordingLoadingTime(" + std::to_string(static_cast<int>(metadata.state)) + "," +
                     std::to_string(scene) + ")");
    if (!started_) {
        return {0, ErrorCode::NotInitialized};
    }
    // Groups and events share one counter, so their handles never coincide: a first group gets
    // 1000 and an event after it 1001. Passing a group's handle to StopRecordingLoadingTime
    // therefore fails.
    const std::uint64_t handle = nextHandle_++;
    events_.insert(handle);
    return {handle, ErrorCode::Ok};
}

PerformanceTunerSdk::ErrorCode PerformanceTunerSdk::StopRecordingLoadingTime(std::uint64_t handle) {
    calls_.push_back("StopRecordingLoadingTime");
    return events_.erase(handle) ? ErrorCode::Ok : ErrorCode::InvalidLoadingHandle;
}

} // namespace sdk
