/*
 * Drives a scene cover through its timed stages with two named coroutines that run on the
 * component itself. Activation starts the out routine; HandleSceneLoaded, reached from the
 * engine's load event or by a direct call, stops that routine if it is unfinished and starts the
 * in routine. Both share the same clock fields and turn elapsed time into _progress, rising on the
 * way out and falling on the way in. The flags _outDone and _inDone are what the wait routines
 * poll.
 */
#include "framework/kernel/scenes/SceneTransition.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/time/Time.h"

namespace fw {

namespace {


// Only a root object can move to the persistent scene without taking its parents along; a child
// goes there when the out stage detaches it.
void SurviveSceneLoads(engine::GameObject* go) {
    if (go != nullptr && go->transform()->parent() == nullptr) {
        engine::Object::DontDestroyOnLoad(go);
    }
}

} // namespace

void SceneTransition::Awake() {
    if (transitionName.empty()) {
        transitionName = DefaultTransitionName();
    }
    // The engine's single-mode loads replace the scene; additive loaders call HandleSceneLoaded.
    engine::Ref<SceneTransition> self(this);
    // The handler holds a Ref instead of a raw pointer, so a load reported after this component is
    // gone finds null and does nothing.
    _sceneLoaded = engine::SceneManager::sceneLoaded().SubscribeScoped(
        [self](engine::Scene scene, engine::LoadSceneMode mode) {
            if (mode == engine::LoadSceneMode::Single) {
                if (SceneTransition* t = self.get()) {
                    t->HandleSceneLoaded(scene.buildIndex());
                }
            }
        });
}

void SceneTransition::OnActivate() {
    Debugger::Assert(_stage == Stage::Inactive, "Activated twice!");
    _now = engine::Time::time();
    CoreLogger::LogDebug(SceneManagerLog(), base::Format("{0} activated!", gameObject()->name()));
    SurviveSceneLoads(gameObject());
    _stage = Stage::Out;
    StartCoroutine(TransitionOut(), "TransitionOut");
}

engine::Routine SceneTransition::TransitionOut() {
    CoreLogger::LogInfo(SceneManagerLog(), "starting transition out...");
    _startTransitionOut.Raise(this);
    OnStartTransitionOut();
    _transitionStartTime = engine::Time::time();
    float elapsed = 0.0f;
    // With the default out duration of 0 the body is skipped and the stage passes straight to
    // Limbo; with 2 seconds, 0.5 elapsed gives a _progress of 0.25.
    while (elapsed < transitionOutMinimalDuration && _stage == Stage::Out) {
        HandleOut(elapsed);
        co_yield nullptr;
        _now = engine::Time::time();
        elapsed = _now - _transitionStartTime;
    }
    CoreLogger::LogInfo(SceneManagerLog(), _stage == Stage::Out ? "breaking from transition out - timeout..."
                                                    : "breaking from transition out - stage changed...");
    _stage = Stage::Limbo;
    CoreLogger::LogInfo(SceneManagerLog(), "ending transition out...");
    _endTransitionOut.Raise(this);
    OnEndTransitionOut();
    CoreLogger::LogInfo(SceneManagerLog(), "transition out ended");
    // A child must leave its parent before SurviveSceneLoads will keep it. _outDone is set after
    // that, so a waiter that loads the next scene on seeing it does not take this object down with
    // the old one.
    transform()->SetParent(nullptr);
    SurviveSceneLoads(gameObject());
    _outDone = true;
    co_yield nullptr;
    _done = true;
}

void SceneTransition::HandleSceneLoaded(int) {
    CoreLogger::LogInfo(SceneManagerLog(), "Received Level Loaded event - stopping fade out if still running");
    // The subscription exists from Awake on, so loads also arrive while the transition is idle and
    // has nothing to uncover.
    if (_stage == Stage::Inactive) {
        return;
    }
    _stage = Stage::In;
    // Once _outDone is set the out routine has just its last step left, which may still run and
    // set _done. Otherwise the flag is set here, or WaitForFadeout would go on waiting for a
    // stopped routine.
    if (!_outDone) {
        StopCoroutine("TransitionOut");
        _outDone = true;
    }
    // A further load during the in stage restarts it, so two routines never write _progress at
    // once.
    StopCoroutine("TransitionIn");
    StartCoroutine(TransitionIn(), "TransitionIn");
}

engine::Routine SceneTransition::TransitionIn() {
    CoreLogger::LogInfo(SceneManagerLog(), "staring transition in...");
    _startTransitionIn.Raise(this);
    OnStartTransitionIn();
    CoreLogger::LogInfo(SceneManagerLog(), "transition in started");
    _transitionStartTime = engine::Time::time();
    float elapsed = 0.0f;
    while (elapsed < transitionInMinimalDuration) {
        HandleIn(elapsed);
        co_yield nullptr;
        _now = engine::Time::time();
        elapsed = _now - _transitionStartTime;
    }
    _stage = Stage::Done;
    CoreLogger::LogInfo(SceneManagerLog(), "ending transition in...");
    _endTransitionIn.Raise(this);
    OnEndTransitionIn();
    CoreLogger::LogInfo(SceneManagerLog(), "transition in ended");
    _inDone = true;
    co_yield nullptr;
    engine::Object::Destroy(gameObject());
}

void SceneTransition::HandleOut(float elapsed) {
    _progress = transitionOutMinimalDuration > 0.0f
                    ? engine::Mathf::Clamp01(elapsed / transitionOutMinimalDuration)
                    : 0.0f;
}

void SceneTransition::HandleIn(float elapsed) {
    // Coverage falls here: 0.75 of 3 seconds gives 1 - 0.25 = 0.75. A duration of 0 skips the
    // division.
    _progress = transitionInMinimalDuration > 0.0f
                    ? 1.0f - engine::Mathf::Clamp01(elapsed / transitionInMinimalDuration)
                    : 0.0f;
}

engine::RoutineFactory SceneTransition::WaitForFadeout() {
    engine::Ref<SceneTransition> self(this);
    return [self]() -> engine::Routine {
        // The Ref goes in as a parameter because a coroutine copies its parameters into its own
        // frame, while captures stay in the lambda object, which may be gone when the routine
        // resumes.
        return [](engine::Ref<SceneTransition> t) -> engine::Routine {
            while (t.get() != nullptr && !t.get()->_outDone) {
                co_yield nullptr;
            }
        }(self);
    };
}

engine::RoutineFactory SceneTransition::WaitForFadein() {
    engine::Ref<SceneTransition> self(this);
    return [self]() -> engine::Routine {
        return [](engine::Ref<SceneTransition> t) -> engine::Routine {
            while (t.get() != nullptr && !t.get()->_inDone) {
                co_yield nullptr;
            }
        }(self);
    };
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SceneTransition)
