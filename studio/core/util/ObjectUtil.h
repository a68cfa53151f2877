#pragma once
// ObjectUtil: get-or-add and removal of components, and instantiation of template objects (from an
// object or from the engine's resources by path) under a parent with a TransformUtil::StayOption.
// InstantiateOrCreate makes an empty object when there is no template. Static; main thread only.
// The component singleton providers and MirraLoad build on it. Results are raw pointers for the
// current call; keep engine::Ref across frames.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/util/TransformUtil.h"

#include <functional>
#include <string>
#include <string_view>

namespace studio {

class ObjectUtil {
public:
    // Finds the template object of a path (the engine's resources by default).
    using TemplateLoader = std::function<engine::GameObject*(const std::string& path)>;

    template <class T> static T* GetOrAddComponent(engine::GameObject* go) {
        if (go == nullptr) {
            return nullptr;
        }
        if (T* found = go->GetComponent<T>()) {
            return found;
        }
        return go->AddComponent<T>();
    }
    template <class T> static T* GetOrAddComponent(const engine::Component* c) {
        return c ? GetOrAddComponent<T>(c->gameObject()) : nullptr;
    }
    // By registered type name; logs "GameObjectUtil->GetOrAddComponent: component [...] can NOT be
    // added." and answers null when no such component can be added.
    static engine::Component* GetOrAddComponent(engine::GameObject* go, std::string_view typeName) {
        return GetOrAddComponentAs(go, typeName, "GameObjectUtil");
    }
    // The same, the error naming `owner` ("MirraLoad->GetOrAddComponent: ...").
    static engine::Component* GetOrAddComponentAs(engine::GameObject* go, std::string_view typeName,
                                                  std::string_view owner);
    static engine::Component* GetOrAddComponent(const engine::Component* c, std::string_view typeName) {
        return c ? GetOrAddComponent(c->gameObject(), typeName) : nullptr;
    }

    template <class T> static void RemoveComponent(engine::GameObject* go) {
        if (go != nullptr) {
            if (T* found = go->GetComponent<T>()) {
                engine::Object::Destroy(found);
            }
        }
    }
    template <class T> static void RemoveComponent(const engine::Component* c) {
        if (c != nullptr) {
            RemoveComponent<T>(c->gameObject());
        }
    }
    static void RemoveComponent(engine::GameObject* go, std::string_view typeName);

    // A copy of the template placed under the parent; null for no template.
    static engine::GameObject* Instantiate(const engine::GameObject* original, engine::Transform* parent,
                                           TransformUtil::StayOption option);
    static engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent,
                                           TransformUtil::StayOption option);
    // The copy's T: from a component template, the copy of that component; from an object, the
    // copy's T component (null when it has none).
    template <class T>
    static T* Instantiate(const engine::GameObject* original, engine::Transform* parent,
                          TransformUtil::StayOption option) {
        engine::GameObject* copy = Instantiate(original, parent, option);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Instantiate(const T* original, engine::Transform* parent,
                          TransformUtil::StayOption option) requires std::is_base_of_v<engine::Component, T> {
        if (original == nullptr) {
            return nullptr;
        }
        T* copy = engine::Object::Instantiate(original, parent, option == TransformUtil::StayOption::World);
        if (copy != nullptr && option == TransformUtil::StayOption::Reset) {
            TransformUtil::Reset(copy->transform());
        }
        return copy;
    }
    template <class T>
    static T* Instantiate(const std::string& path, engine::Transform* parent,
                          TransformUtil::StayOption option) {
        engine::GameObject* copy = Instantiate(path, parent, option);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // A copy of the template, or a new empty object when there is none, placed under the parent.
    static engine::GameObject* InstantiateOrCreate(const engine::GameObject* original,
                                                   engine::Transform* parent,
                                                   TransformUtil::StayOption option);
    static engine::GameObject* InstantiateOrCreate(const std::string& path, engine::Transform* parent,
                                                   TransformUtil::StayOption option);
    template <class T>
    static T* InstantiateOrCreate(const std::string& path, engine::Transform* parent,
                                  TransformUtil::StayOption option) {
        return GetOrAddComponent<T>(InstantiateOrCreate(path, parent, option));
    }
    template <class T>
    static T* InstantiateOrCreate(const engine::GameObject* original, engine::Transform* parent,
                                  TransformUtil::StayOption option) {
        return GetOrAddComponent<T>(InstantiateOrCreate(original, parent, option));
    }

    // The loader the path forms use; tests and MirraLoad pass their own.
    static engine::GameObject* LoadTemplate(const std::string& path);
    static engine::GameObject* InstantiateWith(const TemplateLoader& loader, const std::string& path,
                                               engine::Transform* parent, TransformUtil::StayOption option);
    static engine::GameObject* InstantiateOrCreateWith(const TemplateLoader& loader, const std::string& path,
                                                       engine::Transform* parent,
                                                       TransformUtil::StayOption option);
    // Creates an empty object placed under the parent with the option.
    static engine::GameObject* CreateEmpty(engine::Transform* parent, TransformUtil::StayOption option);
};

} // namespace studio
