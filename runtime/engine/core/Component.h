#pragma once
// Component: a part attached to one GameObject (its Transform, behaviours, colliders...). The
// engine's registry owns every component; its game object lists them in order. Components are
// created only through GameObject::AddComponent (or Instantiate), never with new.
//
// The lifecycle callbacks Awake, OnEnable, OnDisable and OnDestroy are declared here so engine
// components can take part too; game code overrides them on MonoBehaviour. A subclass calls its
// base's callback explicitly when it wants it to run.

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object and has had no callbacks; Instantiate attaches it.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    std::string GetTypeName() const override { return "engine::Component"; }
    // A fresh copy by the class's copy constructor (HF_COMPONENT provides it).
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // The per-frame phases the class overrides (HF_COMPONENT provides it).
    virtual unsigned PhaseMask() const { return kPhaseNone; }

    // The owning object; null only while the component is being built or after it was freed.
    GameObject* gameObject() const;
    Transform* transform() const;
    const std::string& name() const override;
    void set_name(std::string name) override;
    const std::string& tag() const;
    void set_tag(const std::string& tag);
    bool CompareTag(std::string_view tag) const;

    // Forward to the game object (see GameObject.h).
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Lifecycle callbacks (see MonoBehaviour.h for when each runs).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether the component itself is switched on (Behaviour::enabled; always true here).
    virtual bool IsEnabledSelf() const { return true; }

    // Lifecycle state as the engine tracks it.
    bool awakeCalled() const { return awoken_; }
    bool startCalled() const { return started_; }
    // True between OnEnable and OnDisable.
    bool enableCalled() const { return enabledCalled_; }

private:
    friend class Engine;
    friend class GameObject;
    Ref<GameObject> gameObject_;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool startQueued_ = false;
    bool dying_ = false;
};

} // namespace engine

#include "runtime/engine/core/GameObject.h"
