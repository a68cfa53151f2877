/*
 * Times gameplay and scene loads with the performance tuner, recording each load as an event that
 * is started inside a loading group. The public start methods keep the returned event and group
 * handles, and the matching stop methods hand them back to the tuner. Beneath them, one current
 * group and a set of running event handles decide whether a stop still reaches the SDK or is only
 * logged. Handles are dropped after both stops succeed, so a failed stop can be tried again.
 */
#include "platform/services/GoogleAptLoadingTimeRecorder.h"

#include "runtime/base/Format.h"
#include "runtime/engine/scenes/SceneManager.h"

namespace platform {

namespace {
using GoogleAptLevel = studio::LogUtil::LogLevel;

void GoogleAptRecorderLog(GoogleAptLevel level, const std::string& operation, const std::string& message) {
    GoogleAptUtil::Log(level, "GoogleAptLoadingTimeRecorder->" + operation, message);
}

} // namespace

// The two metadata objects are made once and kept, because StartLoadingGroup recognises a running
// group by the metadata pointer and not by its contents. A fresh copy with equal values would
// count as a different group.
GoogleAptLoadingTimeRecorder::GoogleAptLoadingTimeRecorder(sdk::PerformanceTunerSdk& tuner)
    : _tuner(tuner),
      _gameplayMetadata(std::make_shared<Metadata>(
          Metadata{sdk::PerformanceTunerSdk::LoadingState::ColdStart, sdk::PerformanceTunerSdk::LoadingSource::Unknown})),
      _sceneMetadata(std::make_shared<Metadata>(Metadata{sdk::PerformanceTunerSdk::LoadingState::InterLevel,
                                                         sdk::PerformanceTunerSdk::LoadingSource::Unknown})) {}

// A group whose start failed still sits in _runningGroup but doesn't count as running, so the next
// start with the same metadata tries again. StopLoadingGroup reads the result's handle only after
// this check.
bool GoogleAptLoadingTimeRecorder::HasRunningGroup() const {
    return _runningGroup && GoogleAptUtil::IsResultValid(_runningGroup->result);
}

GoogleAptResult GoogleAptLoadingTimeRecorder::StartLoadingGroup(const std::shared_ptr<const Metadata>& metadata) {
    if (HasRunningGroup() && _runningGroup->metadata == metadata) {
        GoogleAptRecorderLog(GoogleAptLevel::Warning, "StartLoadingGroup",
                             "group: " + GoogleAptUtil::ToLog(_runningGroup->result) + ", ALREADY started, skip");
        return _runningGroup->result;
    }
    // Only one group is tracked at a time. Starting one with other metadata replaces the entry,
    // and a later stop with the earlier handle then takes the "NOT started" path.
    _runningGroup = std::make_unique<GroupInfo>();
    _runningGroup->metadata = metadata;
    _runningGroup->result = _tuner.StartLoadingGroup(*metadata, 0);
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StartLoadingGroup",
                         base::Format("group: {0}, start result: {1}", static_cast<int>(metadata->state),
                                      GoogleAptUtil::ToLog(_runningGroup->result)));
    return _runningGroup->result;
}

GoogleAptLoadingTimeRecorder::ErrorCode GoogleAptLoadingTimeRecorder::StopLoadingGroup(const GoogleAptResult& handle) {
    if (!handle) {
        GoogleAptRecorderLog(GoogleAptLevel::Warning, "StopLoadingGroup", "handle is null, skip");
        return ErrorCode::InvalidLoadingHandle;
    }
    if (HasRunningGroup() && _runningGroup->result->handle == handle->handle) {
        const ErrorCode code = _tuner.StopLoadingGroup(handle->handle);
        GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StopLoadingGroup",
                             base::Format("group: {0}, stop result: {1}", GoogleAptUtil::ToLog(handle),
                                          sdk::PerformanceTunerSdk::ErrorCodeName(code)));
        // Cleared whatever code the SDK returned, unlike a running event, which stays listed until
        // its stop returns Ok.
        _runningGroup.reset();
        return code;
    }
    GoogleAptRecorderLog(GoogleAptLevel::Warning, "StopLoadingGroup",
                         "group: " + GoogleAptUtil::ToLog(handle) + ", NOT started, skip");
    // A group that is no longer running counts as stopped, so repeating a stop is harmless to the
    // combined result.
    return ErrorCode::Ok;
}

GoogleAptResult GoogleAptLoadingTimeRecorder::StartLoadingEvent(const Metadata& metadata, GoogleAptScene annotation) {
    GoogleAptResult result = _tuner.StartRecordingLoadingTime(metadata, static_cast<int>(annotation));
    // Only valid results enter the set, so StopLoadingEvent never passes the handle of a failed
    // start to the SDK.
    if (GoogleAptUtil::IsResultValid(result)) {
        _runningEvents.insert(result->handle);
    }
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StartLoadingEvent",
                         base::Format("event: {0}, start result: {1}", GoogleAptUtil::SceneName(annotation),
                                      GoogleAptUtil::ToLog(result)));
    return result;
}

GoogleAptLoadingTimeRecorder::ErrorCode GoogleAptLoadingTimeRecorder::StopLoadingEvent(const GoogleAptResult& handle) {
    if (!handle) {
        GoogleAptRecorderLog(GoogleAptLevel::Warning, "StopLoadingEvent", "handle is null, skip");
        return ErrorCode::InvalidLoadingHandle;
    }
    if (_runningEvents.count(handle->handle) == 0) {
        GoogleAptRecorderLog(GoogleAptLevel::Warning, "StopLoadingEvent",
                             "event: " + GoogleAptUtil::ToLog(handle) + ", NOT started, skip");
        return ErrorCode::Ok;
    }
    const ErrorCode code = _tuner.StopRecordingLoadingTime(handle->handle);
    // After a failed stop the handle stays listed, which lets the next StopLoadingEvent with it
    // reach the SDK again.
    if (code == ErrorCode::Ok) {
        _runningEvents.erase(handle->handle);
    }
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StopLoadingEvent",
                         base::Format("event: {0}, stop result: {1}", GoogleAptUtil::ToLog(handle),
                                      sdk::PerformanceTunerSdk::ErrorCodeName(code)));
    return code;
}

GoogleAptLoadingTimeRecorder::EventWithGroup
GoogleAptLoadingTimeRecorder::StartLoadingEventWithGroup(const std::shared_ptr<const Metadata>& metadata,
                                                        GoogleAptScene annotation) {
    EventWithGroup both;
    both.group = StartLoadingGroup(metadata);
    both.event = StartLoadingEvent(Metadata(*_gameplayMetadata), annotation);
    return both;
}

bool GoogleAptLoadingTimeRecorder::StopLoadingEventWithGroup(const GoogleAptResult& event, const GoogleAptResult& group) {
    // The event is stopped before the group that was started ahead of it. Both calls finish before
    // their codes are combined, so a failing event stop doesn't keep the group from being stopped.
    const ErrorCode eventCode = StopLoadingEvent(event);
    const ErrorCode groupCode = StopLoadingGroup(group);
    return GoogleAptUtil::IsCodeValid(eventCode) && GoogleAptUtil::IsCodeValid(groupCode);
}

void GoogleAptLoadingTimeRecorder::StartLoadingGameplay() {
    // Both handles must be valid to skip. If only the group started, a second call reuses it
    // through StartLoadingGroup and starts just a new event.
    if (GoogleAptUtil::IsResultValid(_gameplayEvent) && GoogleAptUtil::IsResultValid(_gameplayGroup)) {
        GoogleAptRecorderLog(GoogleAptLevel::Warning, "StartLoadingGameplay", "ALREADY started, skip");
        return;
    }
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    // Scene values are shifted by one from the build index: index 0 becomes 1, index 2 becomes 3.
    const auto scene = static_cast<GoogleAptScene>(active.buildIndex() + 1);
    GoogleAptRecorderLog(GoogleAptLevel::Info, "StartLoadingGameplay", base::Format("scene: {0}", active.name()));
    EventWithGroup both = StartLoadingEventWithGroup(_gameplayMetadata, scene);
    _gameplayEvent = both.event;
    _gameplayGroup = both.group;
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StartLoadingGameplay",
                         "result, event: " + GoogleAptUtil::ToLog(_gameplayEvent) +
                             ", in group: " + GoogleAptUtil::ToLog(_gameplayGroup));
}

void GoogleAptLoadingTimeRecorder::StopLoadingGameplay() {
    if (!_gameplayEvent || !_gameplayGroup) {
        GoogleAptRecorderLog(GoogleAptLevel::Warning, "StopLoadingGameplay", "ALREADY stopped, skip");
        return;
    }
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StopLoadingGameplay",
                         "event: " + GoogleAptUtil::ToLog(_gameplayEvent) +
                             ", in group: " + GoogleAptUtil::ToLog(_gameplayGroup));
    const bool stopped = StopLoadingEventWithGroup(_gameplayEvent, _gameplayGroup);
    // Both handles are kept unless both stops succeed. If only the event stop fails, the next call
    // asks the SDK for the event again, while the group, already cleared, returns Ok without an
    // SDK call.
    if (stopped) {
        _gameplayEvent.reset();
        _gameplayGroup.reset();
    }
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StopLoadingGameplay",
                         base::Format("result: {0}", stopped ? "True" : "False"));
}

void GoogleAptLoadingTimeRecorder::StartLoadingScene(const std::string& sceneName) {
    // The annotation is looked up by prefixed name, as the scene being loaded need not be the
    // active one, whose build index StartLoadingGameplay uses.
    const GoogleAptScene scene = GoogleAptUtil::SceneFromName(SCENE_PREFIX + sceneName);
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StartLoadingScene",
                         base::Format("scene name: {0} -> scene: {1}", sceneName, GoogleAptUtil::SceneName(scene)));
    EventWithGroup both = StartLoadingEventWithGroup(_sceneMetadata, scene);
    _sceneEvent = both.event;
    _sceneGroup = both.group;
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StartLoadingScene",
                         "result, event: " + GoogleAptUtil::ToLog(_sceneEvent) +
                             ", in group: " + GoogleAptUtil::ToLog(_sceneGroup));
}

// Has no early return for missing handles: with nothing started, both inner stops log a warning
// and return InvalidLoadingHandle without calling the SDK.
void GoogleAptLoadingTimeRecorder::StopLoadingScene() {
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StopLoadingScene",
                         "event: " + GoogleAptUtil::ToLog(_sceneEvent) + ", in group: " + GoogleAptUtil::ToLog(_sceneGroup));
    const bool stopped = StopLoadingEventWithGroup(_sceneEvent, _sceneGroup);
    if (stopped) {
        _sceneEvent.reset();
        _sceneGroup.reset();
    }
    GoogleAptRecorderLog(GoogleAptLevel::Verbose, "StopLoadingScene", base::Format("result: {0}", stopped ? "True" : "False"));
}

} // namespace platform
