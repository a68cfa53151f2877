/*
 * Keeps one launch timer alive and works out real time since start-up less the time spent paused.
 * Instance finds or creates the listener, Awake records it or removes a duplicate, and OnDestroy
 * closes access for good. Application pause events drive PauseLaunch and ResumeLaunch, whose
 * running total LaunchTime subtracts.
 */
#include "studio/core/data/LaunchTimeListener.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

HF_REGISTER_COMPONENT(studio::LaunchTimeListener)

namespace studio {

namespace {
struct ListenerState {
    engine::Ref<LaunchTimeListener> _instance;
    bool _isOnDestroying = false;
};
ListenerState& State() {
    return detail::World<ListenerState>();
}
} // namespace

LaunchTimeListener* LaunchTimeListener::Instance() {
    ListenerState& s = State();
    // Tested first, so that a late caller during shutdown does not create a new object.
    if (s._isOnDestroying) {
        return nullptr;
    }
    if (LaunchTimeListener* kept = s._instance.get()) {
        return kept;
    }
    if (auto* found = engine::Object::FindObjectOfType<LaunchTimeListener>()) {
        s._instance = engine::Ref<LaunchTimeListener>(found);
        return found;
    }
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    auto* go = engine::GameObject::Create(kObjectName);
    auto* listener = go->AddComponent<LaunchTimeListener>();
    engine::Object::DontDestroyOnLoad(go);
    // The new listener is not stored here; its own Awake records it in the shared state.
    return listener;
}

void LaunchTimeListener::Awake() {
    ListenerState& s = State();
    if (!s._instance) {
        s._instance = engine::Ref<LaunchTimeListener>(this);
    } else if (s._instance.get() != this) {
        // Destroys only this component; the object that carries it stays.
        engine::Object::Destroy(this);
    }
}

void LaunchTimeListener::OnDestroy() {
    // Only the instance's end means the application is going away; a removed duplicate does not.
    ListenerState& s = State();
    if (s._instance.get() == this) {
        s._isOnDestroying = true;
    }
}

void LaunchTimeListener::OnApplicationPause(bool paused) {
    if (paused) {
        PauseLaunch();
    } else {
        ResumeLaunch();
    }
}

void LaunchTimeListener::PauseLaunch() {
    // A repeated pause must not move the start time, or the part already elapsed would be lost.
    if (_isPaused) {
        return;
    }
    _isPaused = true;
    _pauseStartTime = engine::Time::realtimeSinceStartup();
    engine::Debug::LogError(
        base::Format("GameLaunchTimeListener->PauseLaunch: pause at time {0}, total  pause{1}",
                     _pauseStartTime, _pauseTotalTime));
}

void LaunchTimeListener::ResumeLaunch() {
    if (!_isPaused) {
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    const float length = now - _pauseStartTime;
    if (length > 0.0f) {
        _pauseTotalTime += length;
    }
    _isPaused = false;
    engine::Debug::LogError(base::Format(
        "GameLaunchTimeListener->ResumeLaunch: resume at time {0}, total pause {1}", now, _pauseTotalTime));
}

// Counts a pause in progress without ending it. With now 12, 2 seconds of earlier pauses and a
// pause begun at 9, the pause total is 2 + 3 = 5 and the result is 7.
float LaunchTimeListener::LaunchTime() {
    const float now = engine::Time::realtimeSinceStartup();
    float pause = _pauseTotalTime;
    if (_isPaused && now > _pauseStartTime) {
        pause += now - _pauseStartTime;
    }
    const float launch = std::max(0.0f, now - pause);
    engine::Debug::LogError(
        base::Format("GameLaunchTimeListener->LaunchTime: launch {0}, total time {1}, total  pause {2}",
                     launch, now, pause));
    return launch;
}

} // namespace studio
