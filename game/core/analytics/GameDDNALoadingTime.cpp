/*
 * Times the stretch between two points of the start-up by watching scene loads. Awake subscribes,
 * each loaded scene goes through OnSceneLoaded, and the first load that ends the stretch leads to
 * Report, which logs once and destroys the component.
 */
#include "game/core/analytics/GameDDNALoadingTime.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "analytics/MirraFlurry.h"
#include "framework/services/ILaunchTimeListener.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

float GameDDNALoadingTime::TimeSinceLaunch() {
    if (auto listener = studio::MirraRoot::TryGetInstance<fw::ILaunchTimeListener>()) {
        return listener->LaunchTime();
    }
    return engine::Time::realtimeSinceStartup();
}

void GameDDNALoadingTime::Awake() {
    // The handler captures this, so the subscription must not outlive the component; OnDestroy
    // resets it.
    _sceneLoaded = engine::SceneManager::sceneLoaded().SubscribeScoped(
        [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void GameDDNALoadingTime::OnDestroy() {
    _sceneLoaded.Reset();
}

void GameDDNALoadingTime::OnSceneLoaded(const engine::Scene& scene) {
    // Later loads are ignored once the report is out.
    if (_reported) {
        return;
    }
    const std::string name = scene.name();
    // A stretch that starts at a scene is measured only once that scene has loaded; an earlier
    // load of the end scene says nothing about it.
    const bool fromLaunch = fromSceneName.empty();
    // The end is tested before the start: if both names are equal, the first load sets the start
    // and the second one reports.
    if (name == toSceneName && (fromLaunch || _fromSeen)) {
        Report(fromLaunch ? 0.0f : _fromTime);
        return;
    }
    if (!fromLaunch && name == fromSceneName) {
        // Another load of the start scene before the end moves the start forward, so the latest
        // one counts.
        _fromTime = TimeSinceLaunch();
        _fromSeen = true;
    }
}

void GameDDNALoadingTime::Report(float fromTime) {
    _reported = true;
    const float elapsed = TimeSinceLaunch() - fromTime;
    // Fractions are cut off, 12.9 becoming 12, and a negative span is reported as 0.
    const int seconds = elapsed > 0.0f ? static_cast<int>(elapsed) : 0;
    // Level 1 stands in while there is no manager.
    const int level = GameDDNAManager::Instance() ? GameDDNAManager::Instance()->PlayerLevel() : 1;
    analytics::MirraFlurry::LogEventDeltaDNA(eventName, {{"clientVersion", engine::Application::version()},
                                              {"loadingTime", seconds},
                                              {"platform", std::string("ANDROID")},
                                              {"userLevel", level}});
    engine::Object::Destroy(this);
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameDDNALoadingTime)
