#pragma once
// GoogleAptLoadingTimeRecorder: records loading times with the performance tuner: the cold start's
// gameplay loading and each scene loading, each a loading event inside a loading group annotated
// with its scene. At most one group runs; starting a group with other loading details replaces
// the running one without stopping it. Owned by the tuner's manager; main thread only.

#include "platform/services/GoogleAptUtil.h"

#include <memory>
#include <set>
#include <string>

namespace platform {

class GoogleAptLoadingTimeRecorder {
public:
    using Metadata = sdk::PerformanceTunerSdk::LoadingTimeMetadata;
    using ErrorCode = sdk::PerformanceTunerSdk::ErrorCode;
    static constexpr const char* SCENE_PREFIX = "AssetsGameScenes";

    struct GroupInfo {
        std::shared_ptr<const Metadata> metadata;
        GoogleAptResult result;
    };
    struct EventWithGroup {
        GoogleAptResult event;
        GoogleAptResult group;
    };

    explicit GoogleAptLoadingTimeRecorder(sdk::PerformanceTunerSdk& tuner);

    GoogleAptResult StartLoadingGroup(const std::shared_ptr<const Metadata>& metadata);
    ErrorCode StopLoadingGroup(const GoogleAptResult& handle);
    GoogleAptResult StartLoadingEvent(const Metadata& metadata, GoogleAptScene annotation);
    ErrorCode StopLoadingEvent(const GoogleAptResult& handle);
    EventWithGroup StartLoadingEventWithGroup(const std::shared_ptr<const Metadata>& metadata, GoogleAptScene annotation);
    bool StopLoadingEventWithGroup(const GoogleAptResult& event, const GoogleAptResult& group);

    void StartLoadingGameplay();
    void StopLoadingGameplay();
    void StartLoadingScene(const std::string& sceneName);
    void StopLoadingScene();

    bool HasRunningGroup() const;
    bool HasGameplayHandles() const { return _gameplayEvent.has_value() || _gameplayGroup.has_value(); }
    bool HasSceneHandles() const { return _sceneEvent.has_value() || _sceneGroup.has_value(); }

private:
    sdk::PerformanceTunerSdk& _tuner;
    std::unique_ptr<GroupInfo> _runningGroup;
    std::set<std::uint64_t> _runningEvents;
    std::shared_ptr<const Metadata> _gameplayMetadata;
    GoogleAptResult _gameplayGroup;
    GoogleAptResult _gameplayEvent;
    std::shared_ptr<const Metadata> _sceneMetadata;
    GoogleAptResult _sceneGroup;
    GoogleAptResult _sceneEvent;
};

} // namespace platform
