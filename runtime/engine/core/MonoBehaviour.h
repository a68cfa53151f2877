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
// Deactivating the object stops its routines; disabling the behaviour does not. An exception
// escaping a callback is logged with the component and the frame goes on. Owned by the registry.

#include "runtime/engine/core/Behaviour.h"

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
};

} // namespace engine
