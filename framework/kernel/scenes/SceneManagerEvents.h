#pragma once
// SceneManagerEvents: turns the kernel's scene and application events into injection signals. On
// every engine level load it adds a crash-report breadcrumb, dispatches SceneLoadedSignal with the
// loaded scene's name and drops a copy of "Debug/OnSceneUnloadCrashToolsImpl" into the scene; the
// first SceneLoaded of the scene manager becomes FirstSceneLoadedSignal; the kernel's pause, return
// to the foreground and quit become GamePausedSignal, GameResumedSignal (where bound) and
// GameQuitSignal. One instance, a main-context singleton created
// on its first injection; it unsubscribes from the kernel when it goes.
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/platform/PlatformServices.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/OptionalInject.h"

#include <memory>

namespace fw {

class GameApplication;
class ISceneManager;

class SceneManagerEvents {
    HF_INJECTABLE(SceneManagerEvents);

public:
    static constexpr const char* Tag = "SceneManagerEvents";
    HF_INJECT(std::shared_ptr<SceneLoadedSignal>, sceneLoadedSignal);
    HF_INJECT(std::shared_ptr<FirstSceneLoadedSignal>, firstSceneLoadedSignal);
    HF_INJECT(std::shared_ptr<GamePausedSignal>, gamePausedSignal);
    HF_INJECT(std::shared_ptr<GameQuitSignal>, gameQuitSignal);
    HF_INJECT_OPTIONAL(std::shared_ptr<GameResumedSignal>, gameResumedSignal);
    HF_INJECT(std::shared_ptr<fw::ICrashTools>, crashTools);
    void Init();
    HF_POST_CONSTRUCT(Init);
    ~SceneManagerEvents();

private:
    void OnLevelLoaded();
    engine::Ref<GameApplication> _app;
    std::shared_ptr<ISceneManager> _sceneManager;
    HandlerToken _levelLoaded = 0, _paused = 0, _resumed = 0, _quit = 0, _firstScene = 0;
};

} // namespace fw
