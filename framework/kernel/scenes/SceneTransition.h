#pragma once
// SceneTransition: the base component of the visual effects that cover a scene change. It is a
// scene exit: closing the scene activates it and waits for its out stage. Stages: Out while the old
// scene closes, Limbo while the next one loads, In in the new scene, then Done, and one frame later
// the transition's object is destroyed. Out and in run as routines on the transition itself
// ("TransitionOut", "TransitionIn"); a single-mode scene load (or an additive loader calling
// HandleSceneLoaded) starts the in stage, cutting a running out stage short. The effects derive
// from it and draw from _progress (0 to 1, the effect's coverage of the screen). A copy of a
// template object, owned by the engine; it survives scene loads once detached from the closing
// scene.
#include "framework/core/tasks/AtomicEvent.h"
#include "framework/kernel/scenes/SceneExit.h"
#include "runtime/base/Event.h"

#include <string>

namespace fw {

class SceneTransition : public SceneExit {
    HF_COMPONENT(SceneTransition, "fw::SceneTransition")
public:
    enum class Stage { Inactive = 0, Out = 1, Limbo = 2, In = 3, Done = 4 };

    SceneTransition() = default;
    SceneTransition(const SceneTransition& other)
        : SceneExit(other), transitionOutMinimalDuration(other.transitionOutMinimalDuration),
          transitionInMinimalDuration(other.transitionInMinimalDuration),
          transitionName(other.transitionName) {}

    // Starts the in stage (the level number is not used); before activation it only logs.
    void HandleSceneLoaded(int level);
    // Routine factories waiting frame by frame until the out (in) stage is over.
    engine::RoutineFactory WaitForFadeout();
    engine::RoutineFactory WaitForFadein();

    AtomicEvent<SceneTransition*>& StartTransitionIn() { return _startTransitionIn; }
    AtomicEvent<SceneTransition*>& EndTransitionIn() { return _endTransitionIn; }
    AtomicEvent<SceneTransition*>& StartTransitionOut() { return _startTransitionOut; }
    AtomicEvent<SceneTransition*>& EndTransitionOut() { return _endTransitionOut; }

    Stage stage() const { return _stage; }
    float progress() const { return _progress; }
    bool OutDone() const { return _outDone; }
    bool InDone() const { return _inDone; }

    float transitionOutMinimalDuration = 0.0f;
    float transitionInMinimalDuration = 3.0f;
    std::string transitionName;

protected:
    void Awake() override;
    void OnActivate() override;
    virtual void OnStartTransitionIn() {}
    virtual void OnEndTransitionIn() {}
    virtual void OnStartTransitionOut() {}
    virtual void OnEndTransitionOut() {}
    // The simple class name that an empty transitionName becomes.
    virtual std::string DefaultTransitionName() const { return "SceneTransition"; }

    Stage _stage = Stage::Inactive;
    float _transitionStartTime = 0.0f;
    float _now = 0.0f;
    bool _outDone = false;
    bool _inDone = false;
    float _progress = 0.0f;

private:
    engine::Routine TransitionOut();
    engine::Routine TransitionIn();
    void HandleOut(float elapsed);
    void HandleIn(float elapsed);

    AtomicEvent<SceneTransition*> _startTransitionIn, _endTransitionIn, _startTransitionOut,
        _endTransitionOut;
    base::Subscription _sceneLoaded;
};

} // namespace fw
