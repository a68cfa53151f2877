#pragma once
// Engine: one headless game world, stepped frame by frame. A test or the program creates it; it
// owns the object registry, the scenes, the frame clock, the main-thread queue and the per-engine
// services, and makes itself current (Engine::Current(), Time, SceneManager and Ref resolve
// through it). Destroying it destroys every object (OnDisable/OnDestroy) and then its services.
// Main thread only, apart from MainThread()->Post.
//
// Step(dt) runs one frame; the order is written once in Engine::Step (see Engine.cpp):
//   1 main-thread queue   2 Start          3 fixed steps (FixedUpdate, fixed routines, FixedStep hook)
//   4 Input hook          5 Update         6 routines         7 Animation hook
//   8 LateUpdate          9 Render hook, OnGUI               10 end-of-frame routines
//  11 destroy flush, then scene loads queued this frame.
// Every phase walks a snapshot: what is added during a phase takes part from the next one.

#include "runtime/base/Event.h"
#include "runtime/base/WallClock.h"
#include "runtime/engine/core/MainThreadQueue.h"
#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/time/IClock.h"
#include "runtime/engine/time/TimeState.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class Object;
class RoutineRunner;
class SceneSystem;
class Transform;

class Engine {
public:
    struct Options {
        // Real time (realtimeSinceStartup, real-time waits, Run's pacing); a SystemClock if null.
        std::shared_ptr<IClock> realClock;
        // Installed as base::WallClock for the engine's lifetime (the previous one comes back
        // after); the current one is kept if null.
        std::shared_ptr<base::IWallClock> wallClock;
    };

    // Points of the frame where other modules plug in. A hook runs at its point in every frame,
    // in the order hooks were added.
    enum class Phase {
        FrameStart, // after the main-thread queue was drained, before Start
        FixedStep,  // once per fixed step, after FixedUpdate and fixed-step routines (physics)
        Input,      // input for this frame becomes visible; UI pointer dispatch
        Update,     // after every Update
        Animation,  // after the routines of the frame (tweens, animators)
        LateUpdate, // after every LateUpdate
        Render,     // cameras render, before OnGUI
        EndOfFrame, // after end-of-frame routines, before the destroy flush
        FrameEnd,   // after destroys and scene loads
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine created last that still exists, or null.
    static Engine* Current();

    // --- Frames ---

    // Runs one frame of `dt` unscaled seconds.
    void Step(float dt);
    // Steps n frames of dt each; stops early after Quit.
    void RunFrames(int n, float dt);
    // Paces frames in real time at the target frame rate until Quit.
    void Run();
    // Frames per second Run aims at: Application::targetFrameRate(), 60 when that is 0 or less.
    int targetFrameRate() const;
    // True while Step runs.
    bool inFrame() const { return inFrame_; }

    // Adds a hook; returns its id (never 0). Removing during a phase takes effect at once.
    int AddPhaseHook(Phase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // --- Application events ---

    // Delivers OnApplicationPause(paused) to every live behaviour, then raises applicationPaused.
    void SetApplicationPaused(bool paused);
    bool isApplicationPaused() const { return paused_; }
    // Delivers OnApplicationFocus(focused), then raises applicationFocusChanged
    // (Application::isFocused follows).
    void SetApplicationFocus(bool focused);
    bool isApplicationFocused() const { return focused_; }
    // Delivers OnApplicationQuit, raises quitting, and ends Run/RunFrames after this frame. Once.
    // Application::Quit() comes here at the end of the frame in which it was called.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    base::Event<bool> applicationPaused;
    base::Event<bool> applicationFocusChanged;
    base::Event<> quitting;

    // --- Owned parts ---

    ObjectRegistry& registry() { return registry_; }
    // Shared so worker threads can post safely even while the engine goes away.
    std::shared_ptr<MainThreadQueue> MainThread() const { return mainThread_; }
    IClock& realClock() const { return *realClock_; }
    TimeState& time() { return time_; }
    SceneSystem& scenes() { return *scenes_; }
    // The routines of this engine's behaviours (MonoBehaviour::StartCoroutine starts them here).
    RoutineRunner& routines() { return *routines_; }

    // A per-engine service, created on first use and destroyed with the engine (after its
    // objects, newest first). T needs a default constructor.
    template <class T> T& Service() {
        auto it = serviceIndex_.find(std::type_index(typeid(T)));
        if (it != serviceIndex_.end()) {
            return *static_cast<T*>(services_[it->second].get());
        }
        auto service = std::make_shared<T>();
        T& ref = *service;
        serviceIndex_.emplace(std::type_index(typeid(T)), services_.size());
        services_.push_back(std::move(service));
        return ref;
    }
    // The service if it was created, else null.
    template <class T> T* FindService() const {
        auto it = serviceIndex_.find(std::type_index(typeid(T)));
        return it == serviceIndex_.end() ? nullptr : static_cast<T*>(services_[it->second].get());
    }

    // Destroys every object of the scenes and templates (OnDisable/OnDestroy), then the services,
    // then frees the remaining assets (Resources' objects). The destructor does it; tests call it
    // first to check for leaks. Idempotent.
    void Shutdown();
    // "name (Type)" of the game objects and components that Shutdown found in no scene and no
    // template (it freed them anyway): the engine lost track of them.
    const std::vector<std::string>& LeakedObjectNames() const { return leaked_; }
    // "name (Type)" of every object still registered.
    std::vector<std::string> LiveObjectNames() const;

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Object;
    friend class SceneSystem;
    friend class Templates;
    friend class Transform;

    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    struct DelayedDestroy {
        ObjectHandle handle;
        double dueTime;
    };

    void RunHooks(Phase phase);
    void RunStartPhase();
    void RunPhaseList(unsigned phaseBit, void (MonoBehaviour::*callback)());
    void FlushDestroys();
    void CompactPhaseLists();

    // --- Lifecycle plumbing for GameObject, Transform, Behaviour, Object ---

    // Lists a freshly attached component for its phases and brings its callbacks up to date.
    void OnComponentAttached(Component& component);
    void ListForPhases(Component& component);
    // Delivers Awake / OnEnable / OnDisable so the component matches its object's state.
    void RefreshComponent(Component& component);
    // Recomputes activeInHierarchy below `root` and refreshes the components whose state changed.
    // Behaviours of objects turned off lose their routines.
    void RefreshHierarchy(GameObject& root);
    void QueueDestroy(Object& object, float delay);
    // OnDisable for all then OnDestroy for all, children first; then frees them.
    void DestroyNow(Object& object);
    void DestroyGameObjectNow(GameObject& go);
    void DestroyComponentNow(Component& component);
    // Runs a callback, logging an exception that escapes it with the component as context.
    void SafeCall(Component& component, const std::function<void()>& fn);
    void ForEachLiveBehaviour(const std::function<void(MonoBehaviour&)>& fn);

    ObjectRegistry registry_;
    TimeState time_;
    std::shared_ptr<IClock> realClock_;
    std::shared_ptr<base::IWallClock> previousWallClock_;
    bool installedWallClock_ = false;
    double realStart_ = 0.0;
    std::shared_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<SceneSystem> scenes_;

    // Components by per-frame phase, in registration order; dead entries are dropped at the flush.
    std::vector<ObjectHandle> fixedUpdaters_, updaters_, lateUpdaters_, guiCallers_;
    std::vector<ObjectHandle> startPending_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool listsDirty_ = false;

    // Templates: objects built while the depth is above 0 are templates (see Templates.h).
    int templateBuildDepth_ = 0;
    std::vector<ObjectHandle> templateRoots_;
    std::unordered_map<std::string, ObjectHandle> templateCache_;

    std::vector<Hook> hooks_;
    int nextHookId_ = 1;

    std::vector<std::shared_ptr<void>> services_;
    std::unordered_map<std::type_index, std::size_t> serviceIndex_;

    bool inFrame_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    std::vector<std::string> leaked_;
};

} // namespace engine
