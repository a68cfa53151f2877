#pragma once
// SingletonUtil: how every studio singleton comes to exist. Create first looks the type up in the
// InstanceContainer and otherwise asks a fresh provider for the instance, then binds it under its
// runtime type and tells it that it was created. Adopt keeps plain instances a provider made for
// the life of the engine's world. Main thread only.

#include "runtime/engine/core/Debug.h"
#include "runtime/inject/TypeName.h"
#include "studio/core/singleton/InstanceContainer.h"
#include "studio/core/singleton/SingletonHandlers.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace studio {

class SingletonUtil {
public:
    template <class TSingleton, class TProvider> static TSingleton* Create() {
        if (TSingleton* existing = InstanceContainer::Get<TSingleton>()) {
            return existing;
        }
        TProvider provider;
        TSingleton* result = provider.ProvideSingleton();
        if (result == nullptr) {
            engine::Debug::LogError("SingletonUtil->Create: can NOT create singleton [" +
                                    inject::ShortTypeName<TSingleton>() + "] by provider [" +
                                    inject::ShortTypeName<TProvider>() + "]");
            return nullptr;
        }
        Bind(result);
        CallOnCreateIfPossible(result);
        return result;
    }

    template <class TSingleton> static TSingleton* Get() { return InstanceContainer::Get<TSingleton>(); }
    template <class T> static void Bind(T* singleton) { InstanceContainer::Bind(singleton); }
    template <class T> static void Unbind(T* singleton) { InstanceContainer::UnbindAll(singleton); }

    template <class T> static void CallOnCreateIfPossible(T* singleton) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* h = dynamic_cast<ISingletonCreateHandler*>(singleton)) {
                h->OnSingletonCreated();
            }
        }
    }
    template <class T> static void CallOnAwakeIfPossible(T* singleton) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* h = dynamic_cast<IMonoSingletonAwakeHandler*>(singleton)) {
                h->OnSingletonAwake();
            }
        }
    }
    template <class T> static void CallOnDestroyIfPossible(T* singleton) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* h = dynamic_cast<IMonoSingletonDestroyHandler*>(singleton)) {
                h->OnSingletonDestroy();
            }
        }
    }
    template <class T> static void CallOnQuitIfPossible(T* singleton) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* h = dynamic_cast<IMonoSingletonQuitHandler*>(singleton)) {
                h->OnSingletonQuit();
            }
        }
    }

    // "singleton/" followed by the class name without its namespace.
    template <class TSingleton> static std::string DefaultResourcePath() {
        return "singleton/" + inject::ShortTypeName<TSingleton>();
    }

    // Keeps a plain instance a provider made until the engine's world ends; returns it.
    template <class T> static T* Adopt(std::unique_ptr<T> instance) {
        T* raw = instance.get();
        if (raw != nullptr) {
            detail::World<Owned>().items.push_back(std::shared_ptr<void>(std::move(instance)));
        }
        return raw;
    }

private:
    struct Owned {
        std::vector<std::shared_ptr<void>> items;
        ~Owned() {
            // Newest first, like the engine's services.
            while (!items.empty()) {
                items.pop_back();
            }
        }
    };
};

} // namespace studio
