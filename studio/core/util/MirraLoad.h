#pragma once
// MirraLoad: the studio's standard way to create objects from templates: by template or by path
// (through ResourceManager::Load), under a parent with a TransStayOption, or a new empty object
// when there is no template; and get-or-add of components. It shares ObjectUtil's code; note the
// option numbering differs from TransformUtil::StayOption. Static; main thread only.

#include "studio/core/resources/ResourceManager.h"
#include "studio/core/util/ObjectUtil.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/ObjectRegistry.h"

#include <string>
#include <type_traits>

namespace studio {

class MirraLoad {
public:
    // Non: parent, then local position zero, rotation identity, scale one. Local: keep the local
    // values. World: keep the world pose.
    enum class TransStayOption { Non = 0, Local = 1, World = 2 };

    static TransformUtil::StayOption ToStay(TransStayOption option) {
        switch (option) {
        case TransStayOption::Non:
            return TransformUtil::StayOption::Reset;
        case TransStayOption::World:
            return TransformUtil::StayOption::World;
        default:
            return TransformUtil::StayOption::Local;
        }
    }

    static void SetParent(engine::Transform* t, engine::Transform* parent, TransStayOption option) {
        TransformUtil::SetParent(t, parent, ToStay(option));
    }
    static void SetParent(engine::GameObject* go, engine::Transform* parent, TransStayOption option) {
        if (go != nullptr) {
            SetParent(go->transform(), parent, option);
        }
    }

    static engine::GameObject* Instantiate(const engine::GameObject* original, engine::Transform* parent,
                                           TransStayOption option) {
        return ObjectUtil::Instantiate(original, parent, ToStay(option));
    }
    // None for an empty path (the resource manager is not asked) or a path without template.
    static engine::GameObject* Instantiate(const std::string& path, engine::Transform* parent,
                                           TransStayOption option) {
        return ObjectUtil::InstantiateWith(&LoadTemplate, path, parent, ToStay(option));
    }
    template <class T>
    static T* Instantiate(const std::string& path, engine::Transform* parent, TransStayOption option) {
        engine::GameObject* go = Instantiate(path, parent, option);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static engine::GameObject* InstantiateOrCreate(const std::string& path, engine::Transform* parent,
                                                   TransStayOption option) {
        return ObjectUtil::InstantiateOrCreateWith(&LoadTemplate, path, parent, ToStay(option));
    }
    static engine::GameObject* InstantiateOrCreate(const engine::GameObject* original,
                                                   engine::Transform* parent, TransStayOption option) {
        return ObjectUtil::InstantiateOrCreate(original, parent, ToStay(option));
    }
    template <class T>
    static T* InstantiateOrCreate(const std::string& path, engine::Transform* parent,
                                  TransStayOption option) {
        return GetOrAddComponent<T>(InstantiateOrCreate(path, parent, option));
    }
    static engine::Component* InstantiateOrCreate(const std::string& path, engine::Transform* parent,
                                                  TransStayOption option, std::string_view typeName) {
        return GetOrAddComponent(InstantiateOrCreate(path, parent, option), typeName);
    }
    template <class T>
    static T* InstantiateOrCreateInChildren(const std::string& path, engine::Transform* parent,
                                            TransStayOption option, bool includeInactive) {
        return GetOrAddComponentInChildren<T>(InstantiateOrCreate(path, parent, option), includeInactive);
    }
    // A copy of the asset of type T at the path; none (logged) when there is none.
    template <class T> static T* InstantiateOrCreateAssets(const std::string& path) {
        T* asset = ResourceManager::Load<T>(path);
        if (asset == nullptr) {
            engine::Debug::LogError("path is error or can not find \"" + inject::ShortTypeName<T>() +
                                    "\" target");
            return nullptr;
        }
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return engine::Object::Instantiate(asset);
        } else {
            auto* registry = engine::ObjectRegistry::Current();
            return registry ? registry->Create<T>(*asset) : nullptr;
        }
    }

    template <class T> static T* GetOrAddComponent(engine::GameObject* go) {
        return ObjectUtil::GetOrAddComponent<T>(go);
    }
    static engine::Component* GetOrAddComponent(engine::GameObject* go, std::string_view typeName) {
        return ObjectUtil::GetOrAddComponentAs(go, typeName, "MirraLoad");
    }
    template <class T> static T* GetOrAddComponentInChildren(engine::GameObject* go, bool includeInactive) {
        if (go == nullptr) {
            return nullptr;
        }
        if (T* found = go->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
        return go->AddComponent<T>();
    }
    template <class T> static void RemoveComponent(engine::GameObject* go) {
        ObjectUtil::RemoveComponent<T>(go);
    }

private:
    static engine::GameObject* LoadTemplate(const std::string& path) {
        return ResourceManager::Load<engine::GameObject>(path);
    }
};

} // namespace studio
