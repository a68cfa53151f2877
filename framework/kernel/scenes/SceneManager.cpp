/*
 * Turns a requested scene name into a running loader task and republishes what loaders and
 * transitions report as the manager's own events. A switch goes through the mapping to
 * GetLoader(), which ties the loader's ending to SceneLoaded; the loader in turn hooks its
 * transition copy here. The handlers hold a handle on the manager instead of a plain pointer,
 * because they can outlive it. The mapping takes effect once Awake() has built the lookup.
 */
#include "framework/kernel/scenes/SceneManager.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/scenes/SceneController.h"
#include "framework/kernel/scenes/SceneLoaderTask.h"
#include "framework/kernel/scenes/ScenePreloading.h"
#include "framework/kernel/scenes/SceneTransition.h"
#include "runtime/base/Format.h"

#include <algorithm>

namespace fw {

namespace {


const PreloadActionList& EmptyTaskList() {
    static const PreloadActionList s_emptyTaskList;
    return s_emptyTaskList;
}

} // namespace

void SceneManager::Awake() {
    BuildSceneMapping();
}

// Clearing first drops pairs that were taken out of sceneMapping. With (Menu, MenuA) followed by
// (Menu, MenuB), a request for Menu gives MenuB.
void SceneManager::BuildSceneMapping() {
    _sceneMapping.clear();
    for (const auto& pair : sceneMapping) {
        _sceneMapping.Set(pair.First, pair.Second);
    }
}

void SceneManager::SwitchScene(const std::string& newScene) {
    SwitchScene(newScene, EmptyTaskList());
}

void SceneManager::SwitchScene(const std::string& newScene, const PreloadActionList& preloadActions) {
    const std::string mapped = _sceneMapping[newScene];
    CoreLogger::LogDebug(SceneManagerLog(), base::Format("requested scene {0} (mapped to {1})", newScene, mapped));
    _sceneRequested.Raise(mapped);
    GetLoader(mapped, defaultSceneTransition.get(), preloadActions)->Start(-1.0f);
}

// The name is used as given, without the mapping, so a caller with a requested name runs it
// through MapScene() first. A null transition falls back to the default, and if that is null too
// the scene closes without an effect.
std::shared_ptr<SceneLoaderTask> SceneManager::GetLoader(const std::string& sceneName,
                                                         SceneTransition* sceneTransition,
                                                         const PreloadActionList& preloadActions) {
    SceneTransition* transition = sceneTransition != nullptr ? sceneTransition : defaultSceneTransition.get();
    auto loader = std::make_shared<SceneLoaderTask>(this, sceneName, transition, preloadActions);
    engine::Ref<SceneManager> self(this);
    loader->SubscribeDone([self, sceneName](TaskEnding ending) {
        SceneManager* manager = self.get();
        // A failed load raises nothing. Two requests that share one engine load each have their
        // own loader, so the event is raised for both.
        if (ending != TaskEnding::Done || manager == nullptr) {
            return;
        }
        CoreLogger::LogDebug(SceneManagerLog(), base::Format("loaded scene {0}", sceneName));
        manager->_sceneLoaded.Raise(sceneName);
    });
    return loader;
}

// The loader is built without GetLoader(), so its ending raises no SceneLoaded. Its transition
// copy is still hooked to the manager, so the transition events do come through.
TaskPtr SceneManager::GetAdditiveLoader(const std::string& sceneName, SceneTransition* sceneTransition,
                                        const std::vector<engine::GameObject*>&) {
    SceneTransition* transition = sceneTransition != nullptr ? sceneTransition : defaultSceneTransition.get();
    CoreLogger::LogWarning(base::Format("loading scene {0} additively is currently an unsupported action - "
                                        "loading it in place of the current scene",
                                        sceneName));
    return std::make_shared<SceneLoaderTask>(this, sceneName, transition, PreloadActionList{});
}

std::optional<std::string> SceneManager::PendingLoad() const {
    // The cast gives null both for an empty place and for a pending task that is not a scene
    // loader, so both return no value.
    if (auto* loader = dynamic_cast<const ISceneLoaderTask*>(_pendingLoad.get())) {
        return loader->SceneName();
    }
    return std::nullopt;
}

engine::Routine SceneManager::PreloadActions(PreloadActionList preloadActions) {
    return ScenePreloading::PreloadActions(std::move(preloadActions));
}

void SceneManager::HandlePreloadActions(const PreloadActionList& preloadActions) {
    ScenePreloading::HandlePreloadActions(preloadActions);
}

std::string SceneManager::CurrentSceneName() {
    // Read when a transition event fires, not at hook time, so the name follows the controller
    // current at that moment.
    ISceneController* current = SceneController::Current();
    return current != nullptr ? current->SceneName() : "<unknown>";
}

void SceneManager::HookTransition(SceneTransition* transition) {
    if (transition == nullptr) {
        return;
    }
    // Hooks normally go at the end of the transition in, so a transition destroyed earlier would
    // otherwise leave its entry behind.
    _hooks.erase(std::remove_if(_hooks.begin(), _hooks.end(),
                                [](const Hook& h) { return h.transition.get() == nullptr; }),
                 _hooks.end());
    engine::Ref<SceneManager> self(this);
    Hook hook;
    hook.transition = engine::Ref<SceneTransition>(transition);
    // Kept for comparing only: UnhookTransition() can still match the entry by it after the handle
    // has turned null.
    hook.raw = transition;
    hook.startOut = transition->StartTransitionOut().Subscribe([self](SceneTransition*) {
        if (SceneManager* m = self.get()) {
            CoreLogger::LogInfo(SceneManagerLog(), "scene manager received start transition out event");
            m->_transitionOutStarted.Raise(CurrentSceneName());
        }
    });
    hook.startIn = transition->StartTransitionIn().Subscribe([self](SceneTransition*) {
        if (SceneManager* m = self.get()) {
            CoreLogger::LogInfo(SceneManagerLog(), "scene manager received start transition in event");
            m->_transitionInStarted.Raise(CurrentSceneName());
        }
    });
    hook.endOut = transition->EndTransitionOut().Subscribe([self](SceneTransition*) {
        if (SceneManager* m = self.get()) {
            CoreLogger::LogInfo(SceneManagerLog(), "scene manager received end transition out event");
            m->_transitionOutEnded.Raise(CurrentSceneName());
        }
    });
    hook.endIn = transition->EndTransitionIn().Subscribe([self](SceneTransition* t) {
        if (SceneManager* m = self.get()) {
            CoreLogger::LogInfo(SceneManagerLog(), "scene manager received end transition in event");
            m->_transitionInEnded.Raise(CurrentSceneName());
            // Comes last because it removes this very handler; the captured handle is not touched
            // afterwards.
            m->UnhookTransition(t);
        }
    });
    _hooks.push_back(hook);
}

void SceneManager::UnhookTransition(SceneTransition* transition) {
    if (transition == nullptr) {
        return;
    }
    // The predicate has side effects, which works because remove_if applies it exactly once to
    // each element. If a transition was hooked twice, both entries are released.
    auto it = std::remove_if(_hooks.begin(), _hooks.end(), [&](const Hook& h) {
        if (h.raw != transition) {
            return false;
        }
        // A transition freed meanwhile took its events with it.
        if (SceneTransition* t = h.transition.get()) {
            t->StartTransitionOut().Unsubscribe(h.startOut);
            t->StartTransitionIn().Unsubscribe(h.startIn);
            t->EndTransitionOut().Unsubscribe(h.endOut);
            t->EndTransitionIn().Unsubscribe(h.endIn);
        }
        return true;
    });
    _hooks.erase(it, _hooks.end());
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SceneManager)
