/*
 * Runs a proxy scene's load as one coroutine: load actions in sequence, a minimum wait, then the
 * additive loader. The coroutine and the loader's ending callback meet in _finished and _progress,
 * which the callback sets and the coroutine polls. Failure to find a scene manager ends in the
 * same state as a completed load, so whoever watches Finished is released either way.
 */
#include "framework/kernel/scenes/SceneLoader.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/scenes/ISceneLoadAction.h"
#include "framework/kernel/scenes/ISceneManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"

namespace fw {

namespace {


// Constructing one takes a snapshot of all three clocks; durations are later differences against
// it.
struct Clocks {
    float real = engine::Time::realtimeSinceStartup();
    float game = engine::Time::time();
    int frame = engine::Time::frameCount();
};

} // namespace

void SceneLoader::Start() {
    StartCoroutine(Load(), "Load");
}

engine::Routine SceneLoader::Load() {
    reactivate = true;
    Deactivate();
    Clocks begin;
    const std::vector<ISceneLoadAction*> actions = GetComponentsInChildren<ISceneLoadAction>(false);
    // The scene load counts as one extra step, which also keeps the divisor above zero. With three
    // actions the total is 4: after the second action progress is 0.5, and a loader at 0.5 gives
    // (0.5 + 3) / 4 = 0.875.
    const int total = static_cast<int>(actions.size()) + 1;
    int done = 0;
    CoreLogger::LogDebug(SceneManagerLog(), base::Format("SceneLoader beginning {0} actions...", actions.size()));
    GameApplication* kernel = GameApplication::Instance();
    for (ISceneLoadAction* action : actions) {
        Clocks step;
        if (kernel != nullptr) {
            co_yield kernel->StartCoroutine(action->Action());
        } else {
            // Without a kernel the factory is called directly and its routine is yielded from this
            // one.
            co_yield action->Action()();
        }
        CoreLogger::LogInfo(SceneManagerLog(),
                            base::Format("performed load action {0} in {1} seconds and {2} frames",
                                         action->Name(), engine::Time::realtimeSinceStartup() - step.real,
                                         engine::Time::frameCount() - step.frame));
        ++done;
        _progress = static_cast<float>(done) / static_cast<float>(total);
        CoreLogger::LogInfo(SceneManagerLog(), base::Format("progress is {0} ({1}/{2})", _progress, done, total));
    }
    CoreLogger::LogDebug(
        SceneManagerLog(),
        base::Format("beginning to proxy-load scene {0}, actions took {1} seconds real time, {2} seconds "
                     "game time, {3} frames",
                     realScene, engine::Time::realtimeSinceStartup() - begin.real,
                     engine::Time::time() - begin.game, engine::Time::frameCount() - begin.frame));
    const Clocks load;
    // The minimum is counted from the end of the actions, so time spent in them does not shorten
    // it. With minimumTime at 0 the wait normally adds no frame.
    while (engine::Time::realtimeSinceStartup() - load.real < minimumTime) {
        co_yield nullptr;
    }

    // Looked up again because the kernel may have gone during the yields above.
    kernel = GameApplication::Instance();
    ISceneManager* manager = kernel != nullptr ? kernel->SceneManager() : nullptr;
    if (manager == nullptr) {
        CoreLogger::LogError(SceneManagerLog(), base::Format("failed to load scene {0}!", realScene));
        _finished = true;
        _progress = 1.0f;
        Reactivate();
        co_return;
    }
    // Stays empty when cleanup is off; otherwise it takes the removals that still exist.
    std::vector<engine::GameObject*> handed;
    if (cleanup) {
        for (const auto& ref : removals) {
            if (engine::GameObject* go = ref.get()) {
                handed.push_back(go);
            }
        }
    }
    TaskPtr loader = manager->GetAdditiveLoader(realScene, sceneTransition.get(), handed);
    CoreLogger::LogDebug(SceneManagerLog(), base::Format("starting additive loader {0}", loader->Name()));
    // The loader may outlive this component (a full switch replaces the proxy scene).
    engine::Ref<SceneLoader> self(this);
    // Copied because the callback may run after this component, and its realScene with it, is
    // gone.
    const std::string scene = realScene;
    loader->Start(
        [self, scene, load](TaskEnding ending) {
            if (ending == TaskEnding::Done) {
                CoreLogger::LogDebug(
                    SceneManagerLog(),
                    base::Format("done proxy-loading of scene {0}: took {1} seconds real-time, {2} game "
                                 "time, {3} frames",
                                 scene, engine::Time::realtimeSinceStartup() - load.real,
                                 engine::Time::time() - load.game, engine::Time::frameCount() - load.frame));
            } else {
                CoreLogger::LogError(SceneManagerLog(), base::Format("failed to load scene {0}!", scene));
            }
            // The component's state is touched only if it still exists; the logging above relies
            // on captured copies alone.
            if (SceneLoader* loaderComponent = self.get()) {
                loaderComponent->_finished = true;
                loaderComponent->_progress = 1.0f;
                loaderComponent->Reactivate();
            }
        },
        loadTimeout);
    // If the loader ends while being started, the callback has already set the flag and the loop
    // is skipped.
    while (!_finished) {
        _progress = (loader->Progress() + static_cast<float>(done)) / static_cast<float>(total);
        CoreLogger::LogDebug(SceneManagerLog(),
                             base::Format("progress is {0} ({1}/{2}); loading progress is {3}; yielding...",
                                          _progress, done, total, loader->Progress()));
        co_yield nullptr;
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SceneLoader)
