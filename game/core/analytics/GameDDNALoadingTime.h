#pragma once
// GameDDNALoadingTime: reports how long one stretch of the start-up took, as one analytics event.
// When a scene named fromSceneName loads it notes the time since launch (an empty from-name means
// the launch itself); when the scene named toSceneName loads after that, it sends eventName with the
// seconds in between, the client version, the platform and the player's level, and removes itself.
// The game's start module puts its reporters on its own object; the engine owns them.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/scenes/Scene.h"

#include <string>

namespace game {

// What a GameDDNALoadingTime holds once it runs; a clone of its template starts without it.
struct GameDDNALoadingTimeHeld {
    base::Subscription _sceneLoaded;
    float _fromTime = 0.0f;
    bool _fromSeen = false;
    bool _reported = false;
};

class GameDDNALoadingTime : public engine::MonoBehaviour,
                            private base::FreshOnCopyFields<GameDDNALoadingTimeHeld> {
    HF_COMPONENT(GameDDNALoadingTime, "analytics::GameDDNALoadingTime")
public:
    GameDDNALoadingTime() = default;
    // A copy waits afresh: it has seen no scene yet.
    GameDDNALoadingTime(const GameDDNALoadingTime&) = default;

    std::string eventName;
    std::string fromSceneName;
    std::string toSceneName;

    void Awake() override;
    void OnDestroy() override;

    // Seconds since launch, not counting time in the background when the launch-time listener is
    // bound (real time since start-up otherwise).
    static float TimeSinceLaunch();

private:
    void OnSceneLoaded(const engine::Scene& scene);
    void Report(float fromTime);
};

} // namespace game
