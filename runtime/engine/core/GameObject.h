#pragma once
// GameObject: a named node of a scene, with a Transform (always its first component), further
// components in the order they were added, a layer, a tag and an active flag. The engine's
// registry owns it; its scene lists it while it is a root. Create one with GameObject::Create
// (never with new); free it with Object::Destroy.
//
// activeSelf is the object's own flag; activeInHierarchy also needs every parent active. Turning
// an object on delivers Awake (first time) and OnEnable to its components and its children's,
// parents first; turning it off delivers OnDisable. Templates (see Templates.h) are game objects
// outside every scene: they are never active in the hierarchy and get no callbacks.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/ComponentClass.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/scenes/Scene.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;

class GameObject final : public Object {
public:
    // Use Create; public for the registry.
    GameObject();
    // A copy for Instantiate: name, flags, layer, tag; components are attached by the copier.
    GameObject(const GameObject& other);
    GameObject& operator=(const GameObject&) = delete;

    // A new active object with a Transform, a root of the active scene (or under `parent`).
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

    std::string GetTypeName() const override { return "engine::GameObject"; }

    Transform* transform() const;
    Scene scene() const { return Scene(sceneHandle_); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    int layer() const { return layer_; }
    // 0-31; out of range is logged and refused.
    void set_layer(int layer);
    const std::string& tag() const { return tag_; }
    // An undefined tag (see Tags.h) is logged as an error and refused.
    void set_tag(const std::string& tag);
    bool CompareTag(std::string_view tag) const;

    // True for a template's objects (outside every scene, no callbacks).
    bool isTemplate() const { return isTemplate_; }

    // --- Components ---

    // Creates and attaches a component; Awake (and OnEnable) run inside the call when the object
    // is active in the hierarchy. T must declare HF_COMPONENT. A second Transform is refused, but
    // a Transform subclass (RectTransform) replaces the plain Transform, keeping pose and hierarchy.
    template <class T> T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(std::is_same_v<typename T::HfSelf, T>,
                      "declare HF_COMPONENT(Class, \"ns::Class\") in the component class");
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    // By registered type name ("game::Spinner" or an unambiguous "Spinner"); null (logged) when
    // no such type is registered.
    Component* AddComponent(std::string_view typeName);

    // The first component of type T (a component class or an interface it implements), or null.
    // A component of another class is passed over by its class's answer, worked out once (a failed
    // dynamic_cast walks the class's bases and compares their names).
    template <class T> T* GetComponent() const {
        for (const auto& ref : components_) {
            if (IsOfClass<T>(*ref)) {
                return dynamic_cast<T*>(ref.get());
            }
        }
        return nullptr;
    }
    // By registered type name, exact or bare; null when none.
    Component* GetComponent(std::string_view typeName) const;
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& ref : components_) {
            if (IsOfClass<T>(*ref)) {
                out.push_back(dynamic_cast<T*>(ref.get()));
            }
        }
        return out;
    }
    // This object and its descendants, depth first; only objects active in the hierarchy unless
    // includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        for (GameObject* go : Descendants(includeInactive)) {
            if (T* t = go->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* go : Descendants(includeInactive)) {
            for (T* t : go->GetComponents<T>()) {
                out.push_back(t);
            }
        }
        return out;
    }
    // This object, then its parents up to the root; only active ones unless includeInactive.
    // Runs every frame for a canvas's root and a collider's body: a class is tested once.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (GameObject* go : Ancestors(includeInactive)) {
            for (const auto& ref : go->components_) {
                if (IsOfClass<T>(*ref)) {
                    return dynamic_cast<T*>(ref.get());
                }
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* go : Ancestors(includeInactive)) {
            for (T* t : go->GetComponents<T>()) {
                out.push_back(t);
            }
        }
        return out;
    }
    // All components in order (the Transform first).
    std::vector<Component*> GetAllComponents() const;
    std::size_t componentCount() const { return components_.size(); }

    // --- Finding ---

    // The first object active in the hierarchy with this name in the loaded scenes, or null. A
    // name with '/' is a path from a root ("Canvas/Popup/Title"; a leading '/' is allowed).
    static GameObject* Find(std::string_view name);
    // The first active object with the tag; an undefined tag is logged and gives null.
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Objects of this hierarchy, depth first, this one first (see GetComponentInChildren).
    std::vector<GameObject*> Descendants(bool includeInactive) const;
    // This object and its parents (see GetComponentInParent).
    std::vector<GameObject*> Ancestors(bool includeInactive) const;

private:
    friend class Engine;
    friend class Transform;
    friend class Object;
    friend class SceneSystem;
    friend class Templates;

    Component* Attach(std::unique_ptr<Component> component);
    Component* ReplaceTransform(std::unique_ptr<Transform> replacement);

    Ref<Transform> transform_;
    std::vector<Ref<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool dying_ = false;
};

// Component's forwarding lookups, defined here where GameObject is complete.
template <class T> T* Component::GetComponent() const {
    GameObject* go = gameObject();
    return go ? go->GetComponent<T>() : nullptr;
}
template <class T> std::vector<T*> Component::GetComponents() const {
    GameObject* go = gameObject();
    return go ? go->GetComponents<T>() : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    GameObject* go = gameObject();
    return go ? go->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    GameObject* go = gameObject();
    return go ? go->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    GameObject* go = gameObject();
    return go ? go->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    GameObject* go = gameObject();
    return go ? go->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

} // namespace engine
