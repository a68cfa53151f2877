#pragma once
// MonoBehaviour: the base of game scripts. The engine calls these virtuals at fixed points of the
// frame (see Engine::Step):
//   Awake      once, inside AddComponent/Instantiate when the object is active in the hierarchy,
//              else at its first activation (even when the behaviour itself is disabled);
//   OnEnable   after Awake, and whenever the behaviour becomes active and enabled;
//   Start      once, in the start phase of the first frame after it was first enabled;
//   FixedUpdate / Update / LateUpdate / OnGUI   each frame while active and enabled and started,
//              only for classes that override them (HF_COMPONENT detects that);
//   OnDisable  whenever it stops being active and enabled (also before OnDestroy);
//   OnDestroy  at the end-of-frame flush of Destroy (or in DestroyImmediate), if it had Awake.
// Once Destroy marks a behaviour it gets no more per-frame callbacks (its routines run until the
// flush). Deactivating the object stops its routines; disabling the behaviour does not. An exception
// escaping a callback is logged with the component and the frame goes on. Owned by the registry.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class Collider2D;
class Collision;

class MonoBehaviour : public Behaviour {
public:
    // Lets HF_COMPONENT find which per-frame callbacks a class overrides.
    using HfCallbackRoot = MonoBehaviour;

    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}

    std::string GetTypeName() const override { return "engine::MonoBehaviour"; }

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnGUI() {}

    // Delivered by Engine::SetApplicationPaused / SetApplicationFocus / Quit to every live behaviour.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // After a scene load completes, to every live behaviour (persistent ones included), with the
    // loaded scene's build index.
    virtual void OnLevelWasLoaded(int level) { (void)level; }

    // Physics callbacks, delivered by the physics module.
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

    // --- Routines (see RoutineRunner.h for the frame rules) ---

    // Runs the routine's first step now, then once per frame or when its wait is met, until it
    // ends, is stopped, or this behaviour is destroyed or its object deactivated. On an object not
    // active in the hierarchy it is refused (logged) and the handle reads finished.
    Coroutine StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(const Coroutine& routine);
    // Stops every routine started with that name on this behaviour.
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls `action` after `delay` seconds of scaled time (a routine on this behaviour, so it stops
    // with it). InvokeRepeating calls it again every `repeatRate` seconds until cancelled.
    void Invoke(std::function<void()> action, float delay);
    void InvokeRepeating(std::function<void()> action, float delay, float repeatRate);
    // Cancels every pending Invoke of this behaviour.
    void CancelInvoke();
    bool IsInvoking() const;

private:
    std::vector<Coroutine> invokes_;
};

} // namespace engine
