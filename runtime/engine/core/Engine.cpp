/*
 * Drives the frame and decides when component callbacks run and when objects are freed. Step walks
 * a fixed order of phases, mixing hooks, component callbacks and routines, and flushes the queued
 * destroys near its end. The phase lists and queues hold handles that are resolved just before
 * use, because a callback may destroy objects that are still listed. The flags awoken_,
 * enabledCalled_, started_ and dying_ on a component record which callbacks it has had, and they
 * change before the callback runs so that nested calls see the new state. Component callbacks go
 * through SafeCall, which logs an exception and lets the frame go on.
 */
#include "runtime/engine/core/Engine.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/CurrentStack.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/RoutineRunner.h"
#include "runtime/engine/scenes/SceneSystem.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {
// Destroys queued from OnDestroy are flushed in the same frame, up to this many rounds.
constexpr int kMaxFlushRounds = 64;
constexpr int kDefaultFrameRate = 60;
} // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : realClock_(options.realClock ? std::move(options.realClock) : std::make_shared<SystemClock>()),
      mainThread_(std::make_shared<MainThreadQueue>()), routines_(std::make_unique<RoutineRunner>()) {
    registry_.MakeCurrent();
    time_.MakeCurrent();
    // Real time is counted from here: with a start of 100, a clock reading of 105 gives the frame
    // 5 seconds.
    realStart_ = realClock_->Now();
    time_.SetRealClock(realClock_.get(), realStart_);
    if (options.wallClock) {
        // Kept so that the destructor can put it back; an engine given no wall clock leaves the
        // installed one alone.
        previousWallClock_ = base::WallClock::Current();
        base::WallClock::Set(std::move(options.wallClock));
        installedWallClock_ = true;
    }
    detail::CurrentStack<Engine>::Push(this);
    // Built once the registry, the clock and this engine are current, so a lookup through
    // Current() during its construction finds this engine.
    scenes_ = std::make_unique<SceneSystem>(*this);
    Application::set_isPlaying(true);
}

Engine::~Engine() {
    // Runs while the scenes and routines still exist, because it uses both. The engine also stays
    // on the current stack until they are gone.
    Shutdown();
    mainThread_->Close();
    scenes_.reset();
    routines_.reset();
    if (installedWallClock_) {
        base::WallClock::Set(previousWallClock_);
    }
    detail::CurrentStack<Engine>::Remove(this);
    // Another engine may still be on the stack, so play mode ends with the last one.
    if (Current() == nullptr) {
        Application::set_isPlaying(false);
    }
}

Engine* Engine::Current() {
    return detail::CurrentStack<Engine>::Top();
}

// ---------------------------------------------------------------------------------------------
// The frame.

void Engine::Step(float dt) {
    // The flag is also set during Shutdown, so a callback that runs in the teardown cannot start a
    // frame either.
    if (inFrame_) {
        Debug::LogError("Engine::Step was called from inside a frame; the call is ignored");
        return;
    }
    if (shutDown_) {
        return;
    }
    inFrame_ = true;
    time_.BeginFrame(dt, realClock_->Now() - realStart_);
    routines_->BeginFrame(time_.time(), time_.realtimeSinceStartup());

    // 1. Results other threads handed back (web requests, sockets).
    mainThread_->Drain();
    RunHooks(Phase::FrameStart);

    // 2. Start for components enabled since the last start phase.
    RunStartPhase();

    // 3. Fixed steps owed for this frame's scaled time.
    while (time_.NextFixedStep()) {
        // One pass of this loop is one fixed step: the callbacks, then the routines waiting for a
        // fixed step, then the hooks. A frame may owe no step or several.
        RunPhaseList(kPhaseFixedUpdate, &MonoBehaviour::FixedUpdate);
        routines_->RunFixedStep();
        RunHooks(Phase::FixedStep);
    }

    // 4. Input for this frame; UI pointer dispatch.
    RunHooks(Phase::Input);

    // 5. Update.
    RunPhaseList(kPhaseUpdate, &MonoBehaviour::Update);
    RunHooks(Phase::Update);

    // 6. Routines waiting on frames, seconds, predicates, operations and other routines.
    routines_->RunUpdate(time_.time(), time_.realtimeSinceStartup());

    // 7. Tweens and animators.
    RunHooks(Phase::Animation);

    // 8. LateUpdate.
    RunPhaseList(kPhaseLateUpdate, &MonoBehaviour::LateUpdate);
    RunHooks(Phase::LateUpdate);

    // 9. Render, then OnGUI.
    RunHooks(Phase::Render);
    RunPhaseList(kPhaseOnGUI, &MonoBehaviour::OnGUI);

    // 10. End-of-frame routines.
    routines_->RunEndOfFrame();
    RunHooks(Phase::EndOfFrame);

    // 11. Deferred destroys, then the scene loads queued this frame.
    FlushDestroys();
    // The loads sit between two flushes: destroys queued during the frame are handled before a
    // scene load starts, and those the load itself queues do not wait for the next frame.
    scenes_->ProcessQueued(time_.frameCount());
    FlushDestroys();
    RunHooks(Phase::FrameEnd);

    inFrame_ = false;
    // A quit requested during the frame waits until here, so the remaining phases still run.
    if (Application::quitRequested()) {
        Application::ClearQuitRequest();
        Quit();
    }
}

int Engine::targetFrameRate() const {
    const int fps = Application::targetFrameRate();
    // A rate of 0 or below means 60. The result is always positive, which Run relies on when it
    // divides by it.
    return fps > 0 ? fps : kDefaultFrameRate;
}

void Engine::RunFrames(int n, float dt) {
    // A quit during a step ends the loop early, so fewer than n frames may run.
    for (int i = 0; i < n && !quitRequested_; ++i) {
        Step(dt);
    }
}

void Engine::Run() {
    double last = realClock_->Now();
    bool first = true;
    while (!quitRequested_ && !shutDown_) {
        // Worked out anew each time round, so a changed frame rate takes effect with the next
        // frame.
        const double period = 1.0 / targetFrameRate();
        const double frameStart = realClock_->Now();
        // The step is the distance between two frame starts, so it includes the previous frame's
        // sleep. The first frame has no predecessor and gets one period, 1/60 s at the default
        // rate.
        Step(static_cast<float>(first ? period : frameStart - last));
        first = false;
        last = frameStart;
        // The sleep fills what the step left of its period: at 60 frames per second a step of 10
        // ms leaves about 6.7 ms. After a step longer than the period the next one follows without
        // a pause.
        const double wait = frameStart + period - realClock_->Now();
        if (wait > 0.0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
}

int Engine::AddPhaseHook(Phase phase, std::function<void()> hook) {
    const int id = nextHookId_++;
    hooks_.push_back(Hook{id, phase, std::move(hook)});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
                 hooks_.end());
}

void Engine::RunHooks(Phase phase) {
    // Ids are collected first and looked up again before each call, because a hook may add or
    // remove hooks. One removed meanwhile is skipped, and one added for this phase waits until the
    // phase runs again.
    std::vector<int> ids;
    for (const Hook& h : hooks_) {
        if (h.phase == phase) {
            ids.push_back(h.id);
        }
    }
    for (int id : ids) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) {
            continue;
        }
        auto fn = it->fn; // the hook may remove itself
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            // The log takes a std::exception, so anything else that was thrown is replaced by one
            // that says so.
            Debug::LogException(std::runtime_error("A frame hook threw an exception that is not a std::exception"));
        }
    }
}

void Engine::RunStartPhase() {
    // Swapped out, so a component that another one's Start enables goes into a fresh list and
    // waits for the next start phase.
    auto batch = std::exchange(startPending_, {});
    for (ObjectHandle h : batch) {
        auto* c = static_cast<Component*>(registry_.Resolve(h));
        if (c == nullptr) {
            continue;
        }
        // Cleared before the checks below; otherwise a component skipped here could not be queued
        // again by RefreshComponent.
        c->startQueued_ = false;
        if (c->started_ || !c->enabledCalled_ || c->IsDestroyPending()) {
            continue; // a behaviour disabled before its Start is queued again by its next OnEnable
        }
        c->started_ = true;
        // RefreshComponent queues nothing but MonoBehaviours, which is what makes this unchecked
        // cast valid.
        auto* mb = static_cast<MonoBehaviour*>(c);
        SafeCall(*c, [mb] { mb->Start(); });
    }
}

void Engine::RunPhaseList(unsigned phaseBit, void (MonoBehaviour::*callback)()) {
    std::vector<ObjectHandle>& list = phaseBit == kPhaseUpdate        ? updaters_
                                      : phaseBit == kPhaseLateUpdate  ? lateUpdaters_
                                      : phaseBit == kPhaseFixedUpdate ? fixedUpdaters_
                                                                      : guiCallers_;
    // Components listed during this phase are past the snapshot's end.
    const std::size_t n = list.size();
    // Walked by index because a callback that attaches a component may grow the vector and move
    // its storage, which would invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        Object* o = registry_.Resolve(list[i]);
        if (o == nullptr) {
            // The dead handle stays in place for now, since erasing it would shift the entries
            // still to be visited; FlushDestroys compacts the lists later.
            listsDirty_ = true;
            continue;
        }
        // Only MonoBehaviours have per-frame phase bits (PhaseMaskOf needs HfCallbackRoot).
        auto* mb = static_cast<MonoBehaviour*>(o);
        // Testing started_ guarantees that Start comes before the first per-frame callback. A
        // component enabled in the middle of a frame therefore waits for the next start phase.
        if (!mb->started_ || !mb->enabledCalled_ || mb->IsDestroyPending()) {
            continue;
        }
        SafeCall(*mb, [mb, callback] { (mb->*callback)(); });
    }
}

void Engine::SafeCall(Component& component, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e, &component);
    } catch (...) {
        Debug::LogException(std::runtime_error("A callback of " + component.ToString() +
                                               " threw an exception that is not a std::exception"),
                            &component);
    }
}

// ---------------------------------------------------------------------------------------------
// Lifecycle.

void Engine::OnComponentAttached(Component& component) {
    // Listed once, even if the component is disabled: RunPhaseList tests the flags at each call,
    // so switching a behaviour on or off leaves the lists alone.
    ListForPhases(component);
    RefreshComponent(component);
}

void Engine::ListForPhases(Component& component) {
    const unsigned mask = component.PhaseMask();
    const ObjectHandle h = component.handle();
    if (mask & kPhaseUpdate) {
        updaters_.push_back(h);
    }
    if (mask & kPhaseLateUpdate) {
        lateUpdaters_.push_back(h);
    }
    if (mask & kPhaseFixedUpdate) {
        fixedUpdaters_.push_back(h);
    }
    if (mask & kPhaseOnGUI) {
        guiCallers_.push_back(h);
    }
}

void Engine::RefreshComponent(Component& component) {
    // Shows after each callback whether the component was freed by it, which the plain reference
    // cannot tell.
    const Ref<Component> self(&component);
    GameObject* go = component.gameObject();
    if (go == nullptr || component.dying_) {
        return;
    }
    // Awake runs once, the first time the object is active in the hierarchy, whether or not the
    // component is enabled. A disabled behaviour on an active object thus gets Awake now and
    // OnEnable only when it is switched on.
    if (go->activeInHierarchy_ && !component.awoken_) {
        component.awoken_ = true;
        SafeCall(component, [&component] { component.Awake(); });
        if (!self) {
            return;
        }
    }
    // Worked out after Awake, which may have disabled the component or deactivated its object. The
    // branches below act only when this differs from what was last delivered, so a repeated call
    // with nothing changed does nothing.
    const bool want = component.awoken_ && go->activeInHierarchy_ && component.IsEnabledSelf();
    if (want && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        SafeCall(component, [&component] { component.OnEnable(); });
        // started_ keeps a later enable from queueing Start again, and startQueued_ prevents a
        // second entry when the component is toggled before the start phase. OnEnable may also
        // have freed the component, hence the test of self.
        if (self && !component.started_ && !component.startQueued_ &&
            IsOfClass<MonoBehaviour>(component)) {
            component.startQueued_ = true;
            startPending_.push_back(component.handle());
        }
    } else if (!want && component.enabledCalled_) {
        component.enabledCalled_ = false;
        SafeCall(component, [&component] { component.OnDisable(); });
    }
}

void Engine::RefreshHierarchy(GameObject& root) {
    // Flags first, callbacks after: OnDisable and OnEnable see the hierarchy's final state.
    Transform* rootTransform = root.transform();
    Transform* parent = rootTransform ? rootTransform->parent() : nullptr;
    // An object without a parent depends on its scene: with sceneHandle_ 0 it and everything below
    // it are inactive.
    const bool parentActive =
        parent != nullptr ? parent->gameObject()->activeInHierarchy_ : root.sceneHandle_ != 0;
    std::vector<Ref<GameObject>> changed;
    std::vector<std::pair<GameObject*, bool>> stack{{&root, parentActive}};
    while (!stack.empty()) {
        auto [go, above] = stack.back();
        stack.pop_back();
        // Activity is passed down from above: a child with activeSelf_ true under an inactive
        // parent still gets false. A template and its descendants are inactive too.
        const bool now = above && go->activeSelf_ && !go->isTemplate_;
        if (now != go->activeInHierarchy_) {
            go->activeInHierarchy_ = now;
            changed.emplace_back(go);
        }
        if (Transform* t = go->transform()) {
            // Pushed in reverse so that the first child is popped first. The changed list then has
            // parents before their children and siblings in their order.
            for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) {
                if (Transform* child = it->get()) {
                    stack.push_back({child->gameObject(), now});
                }
            }
        }
    }
    for (const Ref<GameObject>& ref : changed) {
        GameObject* go = ref.get();
        if (go == nullptr) {
            continue;
        }
        // A copy, because the callbacks may add or remove components while the loop runs; the Ref
        // of a freed one yields null and is skipped.
        auto components = go->components_;
        for (const Ref<Component>& cref : components) {
            if (Component* c = cref.get()) {
                RefreshComponent(*c);
                // Deactivating the object stops its routines; disabling only the behaviour does not.
                if (!go->activeInHierarchy_) {
                    routines_->StopAll(c->handle());
                }
            }
        }
    }
}

namespace {
// Templates are assets: destroying one would break every later Instantiate of it.
bool RefuseTemplate(Object& object) {
    GameObject* go = dynamic_cast<GameObject*>(&object);
    if (go == nullptr) {
        // A component counts as part of a template when its owner does; other kinds of object pass
        // this test.
        if (auto* c = dynamic_cast<Component*>(&object)) {
            go = c->gameObject();
        }
    }
    if (go != nullptr && go->isTemplate()) {
        Debug::LogError("Destroying assets is not permitted to avoid data loss: '" + object.name() +
                            "' is part of a template; destroy its instances instead",
                        &object);
        return true;
    }
    return false;
}
} // namespace

void Engine::QueueDestroy(Object& object, float delay) {
    if (RefuseTemplate(object)) {
        return;
    }
    if (delay > 0.0f) {
        // The object is not marked pending yet, so it keeps getting its callbacks until
        // FlushDestroys finds it due and queues it again without a delay.
        delayedDestroys_.push_back(DelayedDestroy{object.handle(), time_.time() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // The set is decided here: every object marked now is queued, so a child moved out of
        // this hierarchy before the flush is still destroyed (the ones still attached go with
        // their parent and are skipped when their turn comes).
        for (GameObject* node : go->Descendants(true)) {
            registry_.MarkDestroyPending(*node);
            for (const auto& c : node->components_) {
                if (c) {
                    // From this mark on the start phase and the phase lists pass over the
                    // component, although it is freed only at the flush.
                    registry_.MarkDestroyPending(*c);
                }
            }
            destroyQueue_.push_back(node->handle()); // the object itself comes first
        }
        return;
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        // Tested before anything is marked, so a refused Transform is not left pending.
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Debug::LogError("Destroying the Transform of '" + c->name() +
                                "' is not allowed; destroy its game object instead",
                            c);
            return;
        }
        registry_.MarkDestroyPending(*c);
    } else {
        registry_.MarkDestroyPending(object);
    }
    destroyQueue_.push_back(object.handle());
}

void Engine::FlushDestroys() {
    if (!delayedDestroys_.empty()) {
        const double now = time_.time();
        // Swapped out so that entries not yet due can go back into the member during the loop. A
        // delay of 2 asked for at time 10 is due at 12: a flush at 11.9 puts it back, and the
        // first one at 12 or later queues it.
        auto delayed = std::exchange(delayedDestroys_, {});
        for (const DelayedDestroy& d : delayed) {
            if (d.dueTime > now) {
                delayedDestroys_.push_back(d);
            } else if (Object* o = registry_.Resolve(d.handle)) {
                // This adds to destroyQueue_, which the rounds below empty, so a due object goes
                // in this same flush.
                QueueDestroy(*o, 0.0f);
            }
        }
    }
    // Each round takes the queue as it stands, and destroys queued by its callbacks form the next
    // round. The cap keeps callbacks that go on queueing destroys from holding up the frame for
    // ever.
    for (int round = 0; round < kMaxFlushRounds && !destroyQueue_.empty(); ++round) {
        auto batch = std::exchange(destroyQueue_, {});
        for (ObjectHandle h : batch) {
            if (Object* o = registry_.Resolve(h)) {
                DestroyNow(*o);
            }
        }
    }
    if (!destroyQueue_.empty()) {
        Debug::LogError("OnDestroy callbacks kept destroying objects; the rest waits for the next frame");
    }
    if (listsDirty_) {
        CompactPhaseLists();
    }
}

void Engine::CompactPhaseLists() {
    for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_, &guiCallers_}) {
        // remove_if keeps the order of the handles that stay, so the callbacks still run in the
        // order the components were listed.
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [this](ObjectHandle h) { return registry_.Resolve(h) == nullptr; }),
                    list->end());
    }
    listsDirty_ = false;
}

void Engine::DestroyNow(Object& object) {
    if (RefuseTemplate(object)) {
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Debug::LogError("Destroying the Transform of '" + c->name() +
                                "' is not allowed; destroy its game object instead",
                            c);
            return;
        }
        DestroyComponentNow(*c);
    } else {
        // Objects that are neither game objects nor components have no lifecycle callbacks to
        // deliver.
        registry_.Free(object.handle());
    }
}

void Engine::DestroyGameObjectNow(GameObject& root) {
    // Every node is marked dying below before any callback runs, so a callback that destroys this
    // object or one of its children again returns here instead of starting a second teardown.
    if (root.dying_) {
        return;
    }
    std::vector<Ref<GameObject>> nodes;
    for (GameObject* node : root.Descendants(true)) {
        node->dying_ = true;
        registry_.MarkDestroyPending(*node);
        nodes.emplace_back(node);
    }
    // Walks the nodes backwards so that children come before their parents. The Refs and the
    // copied component lists let it skip what an earlier callback freed.
    auto eachComponentChildrenFirst = [&](const std::function<void(Component&)>& fn) {
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            GameObject* node = it->get();
            if (node == nullptr) {
                continue;
            }
            auto components = node->components_;
            for (const Ref<Component>& cref : components) {
                if (Component* c = cref.get()) {
                    fn(*c);
                }
            }
        }
    };
    // OnDisable goes to the whole hierarchy before the first OnDestroy, and nothing is freed by
    // this teardown until both passes are done. An OnDestroy can therefore still reach its parent
    // and siblings here.
    eachComponentChildrenFirst([&](Component& c) {
        registry_.MarkDestroyPending(c);
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            SafeCall(c, [&c] { c.OnDisable(); });
        }
        routines_->StopAll(c.handle());
    });
    eachComponentChildrenFirst([&](Component& c) {
        c.dying_ = true;
        // A component that never had Awake, such as one on an object that was never active, gets
        // no OnDestroy.
        if (c.awoken_) {
            c.awoken_ = false;
            SafeCall(c, [&c] { c.OnDestroy(); });
        }
    });
    if (Transform* t = root.transform()) {
        // The parent outlives this root, so its child list has to lose the entry. Links further
        // down need no such step because both ends are freed.
        t->RemoveFromSiblings();
        t->parent_.Reset();
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        GameObject* node = it->get();
        if (node == nullptr) {
            continue;
        }
        auto components = node->components_;
        // Components are freed before the object that lists them, in reverse order.
        for (auto c = components.rbegin(); c != components.rend(); ++c) {
            registry_.Free(c->handle());
        }
        registry_.Free(node->handle());
    }
    // The handles of the freed components are still in the phase lists; this asks the next flush
    // to remove them.
    listsDirty_ = true;
}

void Engine::DestroyComponentNow(Component& component) {
    if (component.dying_) {
        return;
    }
    const Ref<Component> self(&component);
    // Follows the same order as the teardown of a whole object: mark, OnDisable, stop the
    // routines, OnDestroy, free.
    registry_.MarkDestroyPending(component);
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        SafeCall(component, [&component] { component.OnDisable(); });
    }
    routines_->StopAll(component.handle());
    component.dying_ = true;
    if (component.awoken_) {
        component.awoken_ = false;
        SafeCall(component, [&component] { component.OnDestroy(); });
    }
    // A callback may have freed the component already, for instance by destroying its game object
    // at once; the lines below would then touch a dead object.
    if (!self) {
        return;
    }
    if (GameObject* go = component.gameObject()) {
        const ObjectHandle h = component.handle();
        auto& list = go->components_;
        // Taken out of the owner's list before it is freed, so the list is not left with a dead
        // entry.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [h](const Ref<Component>& r) { return r.handle() == h; }),
                   list.end());
    }
    registry_.Free(component.handle());
    listsDirty_ = true;
}

void Engine::ForEachLiveBehaviour(const std::function<void(MonoBehaviour&)>& fn) {
    // Collected before the first call because the callbacks may create or destroy objects: new
    // ones are not told, and freed ones are skipped. Disabled behaviours are included, since only
    // awoken_ and dying_ are tested.
    std::vector<Ref<MonoBehaviour>> behaviours;
    for (Object* o : registry_.AllObjects()) {
        // The cached class test comes first and spares every object that is no MonoBehaviour a
        // failed dynamic_cast.
        auto* mb = o != nullptr && IsOfClass<MonoBehaviour>(*o) ? dynamic_cast<MonoBehaviour*>(o) : nullptr;
        if (mb != nullptr && mb->awoken_ && !mb->dying_) {
            behaviours.emplace_back(mb);
        }
    }
    for (const auto& ref : behaviours) {
        if (MonoBehaviour* mb = ref.get()) {
            SafeCall(*mb, [&] { fn(*mb); });
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Application events.

void Engine::SetApplicationPaused(bool paused) {
    // Set before the callbacks, so that code reading the state from one sees the new value.
    // Listeners of the event come after the behaviours.
    paused_ = paused;
    ForEachLiveBehaviour([paused](MonoBehaviour& mb) { mb.OnApplicationPause(paused); });
    applicationPaused.Invoke(paused);
}

void Engine::SetApplicationFocus(bool focused) {
    focused_ = focused;
    Application::set_isFocused(focused);
    ForEachLiveBehaviour([focused](MonoBehaviour& mb) { mb.OnApplicationFocus(focused); });
    applicationFocusChanged.Invoke(focused);
}

void Engine::Quit() {
    if (quitRequested_) {
        return;
    }
    // Set first, so a Quit called from OnApplicationQuit returns at once. The flag also ends Run
    // and RunFrames; the objects live on until Shutdown.
    quitRequested_ = true;
    ForEachLiveBehaviour([](MonoBehaviour& mb) { mb.OnApplicationQuit(); });
    quitting.Invoke();
}

// ---------------------------------------------------------------------------------------------
// Shutdown.

void Engine::Shutdown() {
    if (shutDown_) {
        return;
    }
    const bool wasInFrame = inFrame_;
    // Makes Step refuse to run while objects are being torn down.
    inFrame_ = true;
    // Routines go first: their cleanups may still read the objects.
    routines_->StopEverything();
    scenes_->DestroyAllObjects();
    auto templates = std::exchange(templateRoots_, {});
    for (ObjectHandle h : templates) {
        if (auto* go = dynamic_cast<GameObject*>(registry_.Resolve(h))) {
            // Called directly because DestroyNow refuses templates.
            DestroyGameObjectNow(*go);
        }
    }
    templateCache_.clear();
    // Leftover requests can be dropped, since the sweep at the end frees whatever is still
    // registered.
    destroyQueue_.clear();
    delayedDestroys_.clear();
    // Services go newest first; one may still ask for an older one while it goes.
    while (!services_.empty()) {
        auto service = std::move(services_.back());
        services_.pop_back();
        for (auto it = serviceIndex_.begin(); it != serviceIndex_.end(); ++it) {
            // After pop_back the size equals the index the removed service had: of three services
            // the last has index 2, and the size is now 2. The entry is erased before the service
            // is destroyed, so a lookup made meanwhile does not find a stale index.
            if (it->second == services_.size()) {
                serviceIndex_.erase(it);
                break;
            }
        }
        service.reset();
    }
    // What the services destroyed on their way out.
    FlushDestroys();
    // Game objects and components still here were in no scene: report them. Assets go silently.
    for (Object* o : registry_.AllObjects()) {
        if (dynamic_cast<GameObject*>(o) != nullptr || dynamic_cast<Component*>(o) != nullptr) {
            // Kept as text because the objects themselves are freed just below.
            leaked_.push_back(o->ToString());
        }
    }
    // Handles, not pointers: freeing one object may free others it owns (a controller its clips).
    std::vector<ObjectHandle> remaining;
    for (Object* o : registry_.AllObjects()) {
        remaining.push_back(o->handle());
    }
    for (ObjectHandle h : remaining) {
        registry_.Free(h);
    }
    hooks_.clear();
    // From here on Step and a second Shutdown return at once, and Run does not enter its loop.
    shutDown_ = true;
    inFrame_ = wasInFrame;
}

std::vector<std::string> Engine::LiveObjectNames() const {
    std::vector<std::string> out;
    for (Object* o : registry_.AllObjects()) {
        out.push_back(o->ToString());
    }
    return out;
}

} // namespace engine
