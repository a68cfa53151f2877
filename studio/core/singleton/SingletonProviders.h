#pragma once
// The stock singleton providers. SingletonUtil::Create builds a fresh provider for every creation
// and asks it once; each answers the instance or null. The resource-backed ones read
// SingletonResourcePath, which a subclass may override (the settings-group providers do).

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/inject/TypeName.h"
#include "studio/core/singleton/SingletonHandlers.h"
#include "studio/core/singleton/SingletonUtil.h"
#include "studio/core/util/ObjectUtil.h"

#include <memory>
#include <string>
#include <type_traits>

namespace studio {

// Constructs a new plain instance.
template <class TSingleton> class GeneralSingletonProvider : public ISingletonProvider<TSingleton> {
public:
    TSingleton* ProvideSingleton() override { return SingletonUtil::Adopt(std::make_unique<TSingleton>()); }
};

// A new empty object "_Singleton_" + class name holding a new component.
template <class TSingleton> class ComponentSingletonProvider : public ISingletonProvider<TSingleton> {
public:
    TSingleton* ProvideSingleton() override {
        if (engine::Engine::Current() == nullptr) {
            return nullptr;
        }
        auto* go = engine::GameObject::Create("_Singleton_" + inject::ShortTypeName<TSingleton>());
        return go->template AddComponent<TSingleton>();
    }
};

// The copy of the template object at the resource path, and its component.
template <class TSingleton>
class ComponentResourceSingletonProvider : public ISingletonProvider<TSingleton>,
                                           public IResourceSingletonProvider {
public:
    TSingleton* ProvideSingleton() override {
        return ObjectUtil::Instantiate<TSingleton>(SingletonResourcePath(), nullptr,
                                                   TransformUtil::StayOption::Local);
    }
    std::string SingletonResourcePath() const override {
        return SingletonUtil::DefaultResourcePath<TSingleton>();
    }
};

// A copy of what the resource path holds (a component's template object, or an asset copied by its
// copy constructor).
template <class TSingleton>
class InstantiateResourceSingletonProvider : public ISingletonProvider<TSingleton>,
                                             public IResourceSingletonProvider {
public:
    TSingleton* ProvideSingleton() override {
        if constexpr (std::is_base_of_v<engine::Component, TSingleton>) {
            return ObjectUtil::Instantiate<TSingleton>(SingletonResourcePath(), nullptr,
                                                       TransformUtil::StayOption::Local);
        } else {
            auto* loaded = engine::Resources::Load<TSingleton>(SingletonResourcePath());
            auto* registry = engine::ObjectRegistry::Current();
            if (loaded == nullptr || registry == nullptr) {
                return nullptr;
            }
            return registry->Create<TSingleton>(*loaded);
        }
    }
    std::string SingletonResourcePath() const override {
        return SingletonUtil::DefaultResourcePath<TSingleton>();
    }
};

// What the resource path holds, itself (no copy).
template <class TSingleton>
class ResourceSingletonProvider : public ISingletonProvider<TSingleton>, public IResourceSingletonProvider {
public:
    TSingleton* ProvideSingleton() override {
        if constexpr (std::is_base_of_v<engine::Component, TSingleton>) {
            auto* go = engine::Resources::Load<engine::GameObject>(SingletonResourcePath());
            return go ? go->template GetComponent<TSingleton>() : nullptr;
        } else {
            return engine::Resources::Load<TSingleton>(SingletonResourcePath());
        }
    }
    std::string SingletonResourcePath() const override {
        return SingletonUtil::DefaultResourcePath<TSingleton>();
    }
};

// A new empty data asset.
template <class TSingleton> class ScriptableSingletonProvider : public ISingletonProvider<TSingleton> {
public:
    TSingleton* ProvideSingleton() override {
        auto* registry = engine::ObjectRegistry::Current();
        if (registry == nullptr) {
            return nullptr;
        }
        TSingleton* asset = registry->Create<TSingleton>();
        asset->set_name(inject::ShortTypeName<TSingleton>());
        return asset;
    }
};

// The data asset at the resource path; a new empty one (with a warning) when there is none.
template <class TSingleton>
class ScriptableResourceSingletonProvider : public ScriptableSingletonProvider<TSingleton>,
                                            public IResourceSingletonProvider {
public:
    TSingleton* ProvideSingleton() override {
        const std::string path = SingletonResourcePath();
        if (auto* loaded = engine::Resources::Load<TSingleton>(path)) {
            return loaded;
        }
        engine::Debug::LogWarning(inject::ShortTypeName(typeid(*this)) +
                                  "->ProvideSingleton: can NOT load from resource path " + path +
                                  ", provide default.");
        return ScriptableSingletonProvider<TSingleton>::ProvideSingleton();
    }
    std::string SingletonResourcePath() const override {
        return SingletonUtil::DefaultResourcePath<TSingleton>();
    }
};

} // namespace studio
